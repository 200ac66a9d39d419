#include "mainwindow/main_window_theme.h"

#include "mainwindow/form5.h"
#include "model/program.h"

void ApplyMainWindowTheme(Program& program, std::initializer_list<platform::Shape*> colourLayers,
                          std::initializer_list<platform::Image*> backgrounds) {
    // The main window is loaded first and unloaded last; a window shown without it keeps its design look.
    Form5* main = program.loaded<Form5>();
    if (!main) return;
    for (platform::Shape* layer : colourLayers) layer->SetBackColor(main->Shape3.BackColor());
    for (platform::Image* picture : backgrounds) picture->SetVisible(main->Image2[3].Visible());
}
