/*
 * Defines the window's wording as constant pairs, from which a caller such as WeeklyCountLine
 * picks one half by language flag. The header must stay included: its extern declarations give
 * these objects external linkage, which a const at namespace scope otherwise lacks, so other files
 * could not link to them.
 */
#include "timetable/timetable_texts.h"

namespace timetable {

const TextPair EntryHint1{QStringLiteral("введите  необходимый  текст  и укажите  ячейку предназначения"),
                          QStringLiteral("наберіть  потрібний  текст  та  клікніть  комірку  призначення")};
const TextPair EntryHint2{
    QStringLiteral(
        "кликните  ячейку (ячейки: 1лівая + 1правая) с нужным текстом и укажите  ячейку предназначения"),
    QStringLiteral(
        "клікніть комірку (комірки: 1ліва + 1права) з потрібним написом, а потім комірку призначення")};
const TextPair DataEntryTab{QStringLiteral("запись данных"), QStringLiteral("запис даних")};
const TextPair TimetableEntryTab{QStringLiteral("запись расписания"), QStringLiteral("запис розкладу")};
// Both halves are the same word, spelled alike in the two languages.
const TextPair StatisticsTab{QStringLiteral("статистика"), QStringLiteral("статистика")};
const TextPair StatisticsHint{QStringLiteral("кликните нужную ячейку"),
                              QStringLiteral("клікніть потрібну комірку")};
const TextPair DeleteAllQuestion{QStringLiteral("удалить все записи ?"),
                                 QStringLiteral("видалити усі записи ?")};
const TextPair DuplicateSlotMessage{QStringLiteral("такая запись уже есть"),
                                    QStringLiteral("такий запис уже є")};
const TextPair CountClosingWords{QStringLiteral("в неделю"), QStringLiteral("на тиждень")};
// The trailing spaces belong to the text: WeeklyCountLine appends the total directly, so 25 reads
// "--- 25" in Russian.
const TextPair CountOpeningWords{QStringLiteral("итого уроков в неделю --- "),
                                 QStringLiteral("разом уроків на тиждень ---  ")};

}  // namespace timetable
