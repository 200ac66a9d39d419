#pragma once

#include <QString>

#include "model/text_pair.h"

// The main window's own texts, Russian first. The design texts of the window are the Ukrainian ones.
namespace main_window_texts {

// Menu, refresh command and language switch, applied at every load.
inline const TextPair RefreshCommand{QStringLiteral("обновить"), QStringLiteral("обновити")};
inline const TextPair TimetableMenu{QStringLiteral("расписание"), QStringLiteral("розклад")};
inline const TextPair ReportMenu{QStringLiteral("отчет"), QStringLiteral("звіт")};
inline const QString StructureMenu = QStringLiteral("структура");
inline const TextPair LanguageSwitch{QStringLiteral("Ru"), QStringLiteral("Uk")};

// The lesson panel's caption templates and minute captions, applied on a school day.
inline const QString LessonNumberTemplate = QStringLiteral("урок №_________");
inline const TextPair LessonLengthTemplate{QStringLiteral("время урока ___________ мин."),
                                           QStringLiteral("тривалість уроку _________ хв.")};
inline const TextPair BreakAfterTemplate{QStringLiteral("перемена после ____  урока "),
                                         QStringLiteral("перерва після _____   уроку ")};
inline const TextPair BreakLengthTemplate{QStringLiteral("время перемены _______ мин."),
                                          QStringLiteral("тривалість перерви  ______ хв.")};
inline const TextPair ElapsedCaption{QStringLiteral("прошло  _ _ _ _  мин."),
                                     QStringLiteral("пройшло _ _ _ _   хв.")};
inline const TextPair RemainingCaption{QStringLiteral("           осталось _ _ _ _  мин."),
                                       QStringLiteral("         залишилось _ _ _ _   хв.")};
inline const TextPair FromPrefix{QStringLiteral("с  "), QStringLiteral("з  ")};
inline const QString ToPrefix = QStringLiteral("до  ");

// The day's status.
// (0) Ukrainian, (1) Russian: picked at index LanguageFlag.
inline const QString HolidayCaptions[2] = {QStringLiteral("КАНІКУЛИ"), QStringLiteral("КАНИКУЛЫ")};
inline const TextPair DayOffMessage{QStringLiteral("Выходной. Программа не отслеживает расписание."),
                                    QStringLiteral("Вихідний. Програма не відстежує розклад.")};
inline const TextPair DayOffStatus{QStringLiteral("Выходной."), QStringLiteral("Вихідний.")};
// The Russian word begins with a Latin "o", as the stored plan names of free lessons do.
inline const TextPair FreeLessonStatus{QStringLiteral("oкно"), QStringLiteral("вікно")};
inline const TextPair ClassesAhead{QStringLiteral("занятия впереди"), QStringLiteral("заняття попереду")};
inline const TextPair ClassesOver{QStringLiteral("занятия закончились"),
                                  QStringLiteral("заняття закінчились")};

// Tooltips, applied at every load.
inline const TextPair LanguageSwitchTip{QStringLiteral("выбрать язык"), QStringLiteral("вибрати мову")};
inline const TextPair CalendarTip{QStringLiteral("определение дат"), QStringLiteral("визначення дат")};
inline const TextPair NoticeTip{QStringLiteral("важно"), QStringLiteral("важливо")};
inline const TextPair NotesTip{QStringLiteral("создать заметку"), QStringLiteral("створити замітку")};
inline const TextPair PlansTip{QStringLiteral("календарные планы"), QStringLiteral("календарні плани")};
inline const TextPair TodaysLessonsTip{QStringLiteral("расписание на сегодня"),
                                       QStringLiteral("розклад на сьогодні")};
// Design tooltips, one text in both languages.
inline const QString AppearanceTip = QStringLiteral("вид");
inline const QString SoundTip = QStringLiteral("звук");

// Today's lesson list: the heading's indent and the parts of an item.
inline const QString ListHeadingIndent = QStringLiteral("       ");
inline const QString ListItemLessonMark = QStringLiteral("ур. |    ");

}  // namespace main_window_texts
