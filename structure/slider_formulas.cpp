/*
 * Turns a pointer place on a slider into a setting, and a setting into the width and colour of its
 * bar. SliderTakesMove and SliderPointerX hold x above 45 and up to 1600, the range in which the
 * value formulas give their stated limits. The BarValue functions go the other way, from a setting
 * to the twips that SliderBarFor draws.
 */
#include "structure/slider_formulas.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kFirstTakenX = 45;
constexpr float kLastTakenX = 1600;
constexpr double kTwipsPerColourStep = 6.28;
constexpr double kBarExtra = 77;
constexpr double kLargestBarValue = 1540;
constexpr float kTwipsPerPixel = 15;

TaggedValue X(float x) {
    return TaggedValue::Single(x);
}
}  // namespace

bool SliderTakesMove(int button, float x) {
    return button == 1 && x > kFirstTakenX && x <= kLastTakenX;
}

float SliderPointerX(double x) {
    if (x < kFirstTakenX + kTwipsPerPixel) return kFirstTakenX + 1;
    if (x > kLastTakenX - kTwipsPerPixel) return kLastTakenX;
    return static_cast<float>(x);
}

std::int16_t LessonsPerDayAt(float x) {
    return static_cast<std::int16_t>(std::floor(x / 214.0f) + 1);
}

TaggedValue LessonLengthAt(float x) {
    return IntegerPart(X(x) / 28 / 5) * 5 + 5;
}

TaggedValue BreakAt(float x) {
    return IntegerPart(X(x) / 44 / 5) * 5 + 5;
}

StartOfClasses StartAt(float x) {
    // Quarters are counted from 7:00, so the first 50 twips give -1, which must round down to the
    // hour before. x = 800 gives q = 15, 3 whole hours and 10:45.
    const TaggedValue q = IntegerPart(X(x) / 50) - 1;
    const TaggedValue quarters = IntegerPart(q / 4);
    StartOfClasses start{quarters + 7, (q - 4 * quarters) * 15};
    if (start.minute.number() == 0) start.minute = TaggedValue::Text("00");
    return start;
}

platform::Colour SliderColour(double v) {
    const int step = static_cast<int>(std::floor(v / kTwipsPerColourStep));
    return platform::RGB(step, 255 - step, 0);
}

SliderBarLook SliderBarFor(double v) {
    // A NaN would pass through clamp, since its comparisons are all false. The upper limit also
    // keeps the colour step at 245 or less.
    v = std::isnan(v) ? 0.0 : std::clamp(v, 0.0, kLargestBarValue);
    return {v + kBarExtra, SliderColour(v)};
}

double LessonsBarValue(std::int16_t lessonsPerDay) {
    return (lessonsPerDay - 1) * 214.0;
}

double LessonLengthBarValue(const TaggedValue& lessonLength) {
    return (lessonLength.number() - 5) * 28;
}

double StartBarValue(const TaggedValue& startHour) {
    // Hour 8 gives 250, where StartAt reads 8:00 again.
    return ((startHour.number() - 7) * 4 + 1) * 50;
}

double BreakBarValue(const TaggedValue& breakMinutes) {
    return (breakMinutes.number() - 5) * 44;
}
