/*
 * Builds the calendar window's wording, each text as a pair with the Russian first and the
 * Ukrainian second. The strings are made anew at each call, and nothing is stored here.
 */
#include "calendar/calendar_texts.h"

namespace {

QString Spaces(int count) {
    return QString(count, QChar(' '));
}
QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

}  // namespace

std::array<TextPair, 12> CalendarCaptionPairs() {
    // Entries are told apart by position alone, so each must keep its place. The space counts are
    // set per language: the spring caption has 1 space after its 9-character Russian word and 3
    // after the 8-character Ukrainian one.
    return {{
        {Spaces(2) + U("учебный год :") + Spaces(38) + U("с") + Spaces(31) + U("до"),
         Spaces(2) + U("навчальний рік :") + Spaces(33) + U("з") + Spaces(30) + U("до")},
        {Spaces(2) + U("каникулы"), Spaces(2) + U("канікули")},
        {U("весенние:") + Spaces(1) + U("с") + Spaces(35) + U("до"),
         U("весняні:") + Spaces(3) + U("з") + Spaces(35) + U("до")},
        {U("зимние:") + Spaces(4) + U("с") + Spaces(35) + U("до"),
         U("зимові:") + Spaces(4) + U("з") + Spaces(35) + U("до")},
        {U("осенние:") + Spaces(3) + U("с") + Spaces(35) + U("до"),
         U("осінні:") + Spaces(6) + U("з") + Spaces(35) + U("до")},
        {Spaces(2) + U("праздничные дни"), Spaces(2) + U("святкові дні")},
        {U("определить дату"), U("визначити дату")},
        {U("ввести название"), U("ввести назву")},
        {U("отменить изменения"), U("скасувати зміни")},
        {U("сохранить"), U("зберегти")},
        {U("сохранить как по умолчанию"), U("зберегти як за замовчуванням")},
        {U("восстановить по умолчанию"), U("відновити за замовчуванням")},
    }};
}

TextPair CalendarListTip() {
    return {U("двойной клик - удаление"), U("подвійний клік - видалення")};
}
