#pragma once

#include <cstdint>

#include "model/tagged_value.h"
#include "platform/colour.h"

// The sliders of the structure window: a box 1645 twips wide whose bar grows from its left edge. x is the
// pointer's place in twips from the box's left edge, in single precision.

// A move sets a value only with the left button alone down and 45 < x <= 1600.
bool SliderTakesMove(int button, float x);

// The x that a pointer at x stands for. The pointer moves in whole pixels of 15 twips, so the values at
// the slider's ends (x just above 45, x exactly 1600) lie between the places it can take: the leftmost
// places, up to the first pixel above 45, give the first value, and the last pixel before 1600 gives the
// last. While the button is held the pointer may leave the box: left of it is the first value, right of
// it the last.
float SliderPointerX(double x);

// ⌊x / 214⌋ + 1: 1 below 214, 8 from 1498.
std::int16_t LessonsPerDayAt(float x);
// ⌊x / 28 / 5⌋ × 5 + 5, single precision: 5 to 60 minutes, a step every 140 twips.
TaggedValue LessonLengthAt(float x);
// ⌊x / 44 / 5⌋ × 5 + 5, single precision: 5 to 40 minutes, a step every 220 twips.
TaggedValue BreakAt(float x);

// A quarter of an hour every 50 twips, 6:45 below 50 and 14:45 at 1600; a minute of 0 is the text "00".
struct StartOfClasses {
    TaggedValue hour;
    TaggedValue minute;
};
StartOfClasses StartAt(float x);

// The colour of a bar v twips long: red ⌊v / 6.28⌋, green 255 − ⌊v / 6.28⌋, no blue.
platform::Colour SliderColour(double v);

// A bar shown for a value of v twips: v + 77 twips wide, coloured as above. v is taken within 0 to 1540,
// the values that settings within their ranges give, so that a start before 7:00 (v = −150) still draws
// a bar inside its box.
struct SliderBarLook {
    double width = 0;
    platform::Colour colour = 0;
};
SliderBarLook SliderBarFor(double v);

// The bar values of the loaded settings, by their numeric values.
double LessonsBarValue(std::int16_t lessonsPerDay);
double LessonLengthBarValue(const TaggedValue& lessonLength);
double StartBarValue(const TaggedValue& startHour);  // the minute plays no part
double BreakBarValue(const TaggedValue& breakMinutes);
