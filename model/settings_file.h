#pragma once

#include <QString>
#include <cstdint>

#include "model/record_file.h"

// cl.bzd: four records of 40 bytes, each one typed integer at its start. A missing file or record
// reads 0, which means the design colour, opacity 255, the Russian texts and the background shown.
inline constexpr int SettingsRecordLength = 40;
inline constexpr int ThemeColourRecord = 1;       // 32-bit
inline constexpr int OpacityRecord = 2;           // 16-bit
inline constexpr int StoredLanguageRecord = 3;    // 16-bit: 0 Russian, 1 Ukrainian
inline constexpr int BackgroundHiddenRecord = 4;  // 16-bit: 1 hides the background picture

struct Appearance {
    std::int32_t ThemeColour = 0;
    std::int16_t Opacity = 0;
    std::int16_t BackgroundHidden = 0;

    friend bool operator==(const Appearance&, const Appearance&) = default;
};

// Records 1, 2 and 4, in that order, in one access; a file that cannot be opened or read gives 0s.
RecordResult<Appearance> ReadAppearance(const QString& settingsPath);
// Records 1, 2 and 4, in that order, in one access; record 3 keeps its bytes.
RecordStatus WriteAppearance(const QString& settingsPath, const Appearance& values);

// Record 3; a file that cannot be opened or read counts as missing: 0.
RecordResult<std::int16_t> ReadStoredLanguage(const QString& settingsPath);
// Record 3 alone.
RecordStatus WriteStoredLanguage(const QString& settingsPath, std::int16_t value);

// Whether cl.bzd holds what no version of the program writes: a language other than 0 and 1, an
// opacity outside 0 to 255, or something that is not a file (a pipe, a device) in the file's place.
// A missing file or record is no damage: it reads 0.
bool SettingsFileDamaged(const QString& settingsPath);
