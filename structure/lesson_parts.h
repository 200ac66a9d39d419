#pragma once

#include <array>

#include "model/day_records.h"

// The part bar: the segments of part I, part II and part III left to right, in twips (single
// precision, as the window's shapes hold them). Their widths are the lesson's split.
struct PartBar {
    std::array<float, 3> left{};
    std::array<float, 3> width{};
};

// The segments built from the part minutes: MinuteScale twips per minute, laid end to end from 0.
PartBar PartBarFromMinutes(const BellScheduleRecord& bells, const TaggedValue& minuteScale);

// The minutes of parts I and III from their segments' widths (whole minutes); part II takes the rest of
// the lesson.
void UpdateLessonParts(BellScheduleRecord& bells, const TaggedValue& lessonLength, const PartBar& bar,
                       const TaggedValue& minuteScale);

// Where the pointer is over the part bar: near the boundary between parts I and II, near the one
// between parts II and III, or elsewhere.
enum class PartBarZone { Elsewhere, FirstBoundary, SecondBoundary };
PartBarZone PartBarZoneAt(float x);

// Moves the boundary of the zone to x; the last segment of the move reaches 45 twips past the bar's end.
void DragPartBar(PartBar& bar, PartBarZone zone, float x);
