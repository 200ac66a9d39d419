// cl.bzd: the appearance and the language read at the start, written back as the appearance window and
// the language switch write them, and read again.
#include "model/settings_file.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray contents(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = fuzz::PutFile(QStringLiteral("cl.bzd"), contents);

    const RecordResult<Appearance> appearance = ReadAppearance(path);
    const RecordResult<std::int16_t> language = ReadStoredLanguage(path);
    fuzz::Check(appearance.ok() && language.ok(), "a regular cl.bzd cannot be read");

    fuzz::Check(WriteAppearance(path, appearance.value) == RecordStatus::Ok,
                "the appearance cannot be written back");
    const QByteArray afterAppearance = fuzz::FileBytes(path);
    // Record 3 and whatever follows record 4 keep their bytes.
    const auto record = [](const QByteArray& bytes, int n) {
        QByteArray own = bytes.mid(qsizetype(n - 1) * SettingsRecordLength, SettingsRecordLength);
        own.append(SettingsRecordLength - own.size(), '\0');  // a gap reads as zeros
        return own;
    };
    fuzz::Check(record(afterAppearance, StoredLanguageRecord) == record(contents, StoredLanguageRecord),
                "writing the appearance changed the stored language's record");
    fuzz::Check(afterAppearance.mid(4 * SettingsRecordLength) == contents.mid(4 * SettingsRecordLength),
                "writing the appearance changed bytes after its records");

    // The language switch twice: the other language, then this one again.
    const std::int16_t other = language.value == 1 ? 0 : 1;
    fuzz::Check(WriteStoredLanguage(path, other) == RecordStatus::Ok, "the language cannot be written");
    fuzz::Check(ReadStoredLanguage(path).value == other, "the language written reads back otherwise");
    fuzz::Check(WriteStoredLanguage(path, language.value) == RecordStatus::Ok,
                "the language cannot be written back");

    const RecordResult<Appearance> again = ReadAppearance(path);
    fuzz::Check(again.ok() && again.value == appearance.value, "the appearance written back reads otherwise");
    fuzz::Check(ReadStoredLanguage(path).value == language.value,
                "the language written back reads otherwise");
    return 0;
}
