#pragma once

#include <initializer_list>

class Program;
namespace platform {
class Shape;
class Image;
}  // namespace platform

// An editor window takes the main window's theme colour into its colour layers and shows its background
// pictures as the main window shows its own.
void ApplyMainWindowTheme(Program& program, std::initializer_list<platform::Shape*> colourLayers,
                          std::initializer_list<platform::Image*> backgrounds);
