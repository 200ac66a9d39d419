#pragma once

#include "platform/colour.h"

class Program;

// The main window's theme colour: the back colour of its colour layer Form5.Shape3, which the other
// windows copy when they are activated.
void SetThemeColour(Program& program, platform::Colour colour);
