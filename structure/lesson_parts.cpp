/*
 * Keeps the lesson's split in two forms, minutes in the record and segment widths on the bar, and
 * converts either way. Dragging changes the bar alone; the minutes follow when UpdateLessonParts
 * is called with it. The indices cross over: PartMinutes 1, 2 and 3 are parts I, III and II, while
 * the bar's 0, 1 and 2 run left to right.
 */
#include "structure/lesson_parts.h"

#include "structure/day_structure.h"

namespace {
constexpr float kBarWidth = LessonBarLength;
// The boundaries are taken from 145 twips inside the bar's ends to 1900 twips inside them.
constexpr float kZoneNear = 145;
constexpr float kZoneFar = 1900;
constexpr float kOverlap = 45;

float Twips(const TaggedValue& value) {
    return static_cast<float>(value.number());
}
}  // namespace

PartBar PartBarFromMinutes(const BellScheduleRecord& bells, const TaggedValue& minuteScale) {
    PartBar bar;
    bar.width[0] = Twips(minuteScale * bells.PartMinutes[1]);
    bar.width[1] = Twips(minuteScale * bells.PartMinutes[3]);
    bar.left[1] = bar.width[0];
    bar.width[2] = Twips(minuteScale * bells.PartMinutes[2]);
    bar.left[2] = bar.width[1] + bar.width[0];
    return bar;
}

void UpdateLessonParts(BellScheduleRecord& bells, const TaggedValue& lessonLength, const PartBar& bar,
                       const TaggedValue& minuteScale) {
    bells.PartMinutes[1] = IntegerPart(TaggedValue::Single(bar.width[0]) / minuteScale);
    bells.PartMinutes[2] = IntegerPart(TaggedValue::Single(bar.width[2]) / minuteScale);
    // Part II takes what the whole-minute rounding leaves, so the three parts add up to the
    // lesson: 45 with parts of 10 and 5 gives 30.
    bells.PartMinutes[3] = lessonLength - bells.PartMinutes[1] - bells.PartMinutes[2];
}

PartBarZone PartBarZoneAt(float x) {
    if (x > kZoneNear && x <= kZoneFar) return PartBarZone::FirstBoundary;
    if (x > kBarWidth - kZoneFar && x <= kBarWidth - kZoneNear) return PartBarZone::SecondBoundary;
    return PartBarZone::Elsewhere;
}

void DragPartBar(PartBar& bar, PartBarZone zone, float x) {
    if (zone == PartBarZone::FirstBoundary) {
        bar.width[0] = x;
        bar.left[1] = bar.width[0];
        // Part III keeps its place and width; part II absorbs the move.
        bar.width[1] = kBarWidth - bar.width[0] - bar.width[2] + kOverlap;
    } else if (zone == PartBarZone::SecondBoundary) {
        bar.width[1] = x - bar.width[0];
        bar.left[2] = bar.width[1] + bar.width[0];
        bar.width[2] = kBarWidth - bar.width[0] - bar.width[1] + kOverlap;
    }
}
