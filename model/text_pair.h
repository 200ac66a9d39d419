#pragma once

#include <QString>
#include <cstdint>

// A text that code puts on screen, in both interface languages.
struct TextPair {
    QString russian;
    QString ukrainian;

    // The Russian text when the language flag is 1, else the Ukrainian one.
    const QString& pick(std::int16_t languageFlag) const { return languageFlag == 1 ? russian : ukrainian; }
    // The Russian text whenever the flag is not 0 (the rule of the windows that test for 0).
    const QString& pickNonZero(std::int16_t languageFlag) const {
        return languageFlag != 0 ? russian : ukrainian;
    }
};

// Shown when a date picked by the user is refused.
extern const TextPair InvalidDateMessage;
