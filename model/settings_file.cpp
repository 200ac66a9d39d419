/*
 * Reads and writes the settings as numbered fixed-length records, through a RecordFile built
 * afresh in each call, so no state is kept here between calls. Appearance and language have
 * separate pairs of functions, and saving one leaves the other's records out of the write.
 * SettingsFileDamaged judges the stored values themselves, which the read functions pass on
 * unchecked.
 */
#include "model/settings_file.h"

#include "model/safe_file.h"

RecordResult<Appearance> ReadAppearance(const QString& settingsPath) {
    const RecordFile file(settingsPath, SettingsRecordLength);
    // The results come back in the order of this list, so the indexes below must change with it.
    auto records = file.read({ThemeColourRecord, OpacityRecord, BackgroundHiddenRecord});
    RecordResult<Appearance> result;
    result.value.ThemeColour = records[0].int32();
    result.value.Opacity = records[1].int16();
    result.value.BackgroundHidden = records[2].int16();
    // The colour record's status stands for the whole read.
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

bool SettingsFileDamaged(const QString& settingsPath) {
    if (KindOfPath(settingsPath) == PathKind::Other) return true;
    // A missing path or a folder ends here as undamaged.
    if (!IsRegularFile(settingsPath)) return false;
    const RecordFile file(settingsPath, SettingsRecordLength);
    auto records = file.read({OpacityRecord, StoredLanguageRecord});
    if (!records[0].ok()) return false;
    const std::int16_t opacity = records[0].int16();
    const std::int16_t language = records[1].int16();
    // Opacity 255 passes while 256 or -1 counts as damage; so does a language of 2.
    return opacity < 0 || opacity > 255 || (language != 0 && language != 1);
}
