/*
 * Stores the theme colour in Shape3, where ApplyMainWindowTheme reads it.
 */
#include "mainwindow/theme_colour.h"

#include "mainwindow/form5.h"
#include "model/program.h"

void SetThemeColour(Program& program, platform::Colour colour) {
    program.form<Form5>().Shape3.SetBackColor(colour);
}
