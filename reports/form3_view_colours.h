#pragma once

#include "platform/colour.h"

// The view's back colour while the user may edit it (system colour 9) and while it is locked (10).
constexpr platform::Colour kEditableBack = 0x80000009;
constexpr platform::Colour kLockedBack = 0x8000000A;
