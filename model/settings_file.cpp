#include "model/settings_file.h"

RecordResult<Appearance> ReadAppearance(const QString& settingsPath) {
    const RecordFile file(settingsPath, SettingsRecordLength);
    auto records = file.read({ThemeColourRecord, OpacityRecord, BackgroundHiddenRecord});
    RecordResult<Appearance> result;
    result.value.ThemeColour = records[0].int32();
    result.value.Opacity = records[1].int16();
    result.value.BackgroundHidden = records[2].int16();
    result.status = records[0].status();
    return result;
}

RecordStatus WriteAppearance(const QString& settingsPath, const Appearance& values) {
    const RecordFile file(settingsPath, SettingsRecordLength);
    return file.write({
        {ThemeColourRecord, RecordWriter().int32(values.ThemeColour)},
        {OpacityRecord, RecordWriter().int16(values.Opacity)},
        {BackgroundHiddenRecord, RecordWriter().int16(values.BackgroundHidden)},
    });
}

RecordResult<std::int16_t> ReadStoredLanguage(const QString& settingsPath) {
    return RecordFile(settingsPath, SettingsRecordLength).readInt16(StoredLanguageRecord);
}

RecordStatus WriteStoredLanguage(const QString& settingsPath, std::int16_t value) {
    return RecordFile(settingsPath, SettingsRecordLength).writeInt16(StoredLanguageRecord, value);
}
