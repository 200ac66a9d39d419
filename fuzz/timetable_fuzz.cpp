// r.bzd: the week's cells and the two palettes read as the timetable window loads them, saved as its
// unload saves them, and read again.
#include "support/fuzz_support.h"
#include "timetable/timetable_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzz::PutFile(QStringLiteral("r.bzd"), data, size);
    const TimetableFile file(path);
    const TimetableContents read = file.Load();
    fuzz::Check(file.Save(read) == RecordStatus::Ok, "a timetable that was read cannot be saved");
    const QByteArray saved = fuzz::FileBytes(path);
    fuzz::Check(saved.size() >= 100 * TimetableFile::RecordLength, "a saved timetable lacks records");
    const TimetableContents again = file.Load();
    fuzz::Check(again == read, "a saved timetable reads back otherwise");
    // Saved once more, nothing changes: the file is the timetable's own now.
    fuzz::Check(file.Save(again) == RecordStatus::Ok && fuzz::FileBytes(path) == saved,
                "a timetable saved twice gives other bytes");
    return 0;
}
