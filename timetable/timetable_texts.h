#pragma once

#include "model/text_pair.h"

namespace timetable {

// The texts that the timetable window puts on screen, Russian first.
// The hint of data entry.
extern const TextPair EntryHint1;
// The hint of timetable entry.
extern const TextPair EntryHint2;
// The captions of the three tabs.
extern const TextPair DataEntryTab;
extern const TextPair TimetableEntryTab;
extern const TextPair StatisticsTab;
// Shown in the statistics line until a cell is clicked.
extern const TextPair StatisticsHint;
// The question of the delete-all button.
extern const TextPair DeleteAllQuestion;
// A palette keeps each text once.
extern const TextPair DuplicateSlotMessage;
// The closing and the opening words of the statistics line.
extern const TextPair CountClosingWords;
extern const TextPair CountOpeningWords;

// The caption of the window and the tooltip of the undo button exist in one language only.
inline constexpr char16_t TimetableCaption[] = u"Розклад";
inline constexpr char16_t UndoToolTip[] = u"скасувати зміни";
// Between the total and the clicked pair in the statistics line.
inline constexpr char16_t CountBars[] = u"           |||||           ";

}  // namespace timetable
