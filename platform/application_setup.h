#pragma once

namespace platform {

// What the program and its tests set up once on the application before the first window: the classic
// face as every widget's default, and the fill threads Qt may start.
void SetUpApplication();

}  // namespace platform
