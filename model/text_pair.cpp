/*
 * Defines the bilingual refusal message for dates, Russian first, then Ukrainian.
 */
#include "model/text_pair.h"

const TextPair InvalidDateMessage{
    QStringLiteral("попытка выбрать некорректную дату"),
    QStringLiteral("спроба вибрати некоректну дату"),
};
