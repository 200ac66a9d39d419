#pragma once

#include <QString>
#include <array>

#include "model/text_pair.h"

// The texts of the reports and of the report window; each is picked in the language of the moment it
// is written.
namespace report_texts {

// The caption before the start picker and the edit toggle, set by every build.
extern const TextPair From;
extern const TextPair EditToggle;
// A timetable without an occupied cell.
extern const TextPair NoData;
// A click on the filter strip while its lists are disabled.
extern const TextPair EnableFilter;
// The report kinds, in the order of the kind list.
extern const std::array<TextPair, 5> Kinds;
// Part of the analysis and summary lines.
extern const TextPair LessonsPerWeek;
extern const TextPair WeeklyTotal;
extern const TextPair LessonsGivenHeading;
extern const TextPair GivenTotal;
// The report help: Label6(0) holds the Russian text, Label6(1) the Ukrainian one.
extern const TextPair ReportHelp;

// The first item of both filter lists, in every language.
inline constexpr const char* kAll = "all";

}  // namespace report_texts
