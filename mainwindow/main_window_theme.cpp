#include "mainwindow/main_window_theme.h"

#include "mainwindow/form5.h"
#include "model/program.h"

void ApplyMainWindowTheme(Program& program, std::initializer_list<platform::Shape*> colourLayers,
                          std::initializer_list<platform::Image*> backgrounds) {
    Form5& main = program.form<Form5>();
    for (platform::Shape* layer : colourLayers) layer->SetBackColor(main.Shape3.BackColor());
    for (platform::Image* picture : backgrounds) picture->SetVisible(main.Image2[3].Visible());
}
