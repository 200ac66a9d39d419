#include "timetable/timetable_file.h"

#include <vector>

namespace {
RecordWriter TextRecord(const QString& text) {
    RecordWriter fields;
    fields.tagged(TaggedValue::Text(text));
    return fields;
}

// A record that cannot be read, or whose value runs past its 30 bytes (a damaged file), shows nothing.
QString TextOf(RecordReader& reader) {
    if (!reader.ok()) return {};
    const TaggedValue value = reader.tagged();
    return reader.position() <= TimetableFile::RecordLength ? value.text() : QString();
}
}  // namespace

RecordStatus TimetableFile::Save(const TimetableContents& contents) const {
    // The records go in the order of the pairs, all in one access: the finished file is what counts,
    // and it replaces the old one whole or not at all. A pair that does not fit keeps its old bytes.
    std::vector<RecordWrite> records;
    RecordStatus first = RecordStatus::Ok;
    const auto add = [&](int classRecord, const QString& classText, int subjectRecord,
                         const QString& subjectText) {
        const RecordWriter classFields = TextRecord(classText);
        const RecordWriter subjectFields = TextRecord(subjectText);
        if (classFields.bytes().size() > RecordLength || subjectFields.bytes().size() > RecordLength) {
            if (first == RecordStatus::Ok) first = RecordStatus::TooLong;
            return;
        }
        records.push_back({classRecord, classFields});
        records.push_back({subjectRecord, subjectFields});
    };
    for (int c = 0; c < CellCount; ++c) {
        const TimetableCell& cell = contents.Cells[c];
        add(ClassRecord(c), cell.ClassText, SubjectRecord(c), cell.SubjectText);
    }
    for (int k = 1; k <= PaletteSlotCount; ++k) {
        add(ClassSlotRecord(k), contents.ClassPalette[k - 1], SubjectSlotRecord(k),
            contents.SubjectPalette[k - 1]);
    }
    const RecordStatus written = file_.write(records);
    return written != RecordStatus::Ok ? written : first;
}

TimetableContents TimetableFile::Load() const {
    TimetableContents contents;
    for (int c = 0; c < CellCount; ++c) {
        auto pair = file_.read({ClassRecord(c), SubjectRecord(c)});
        contents.Cells[c] = {TextOf(pair[0]), TextOf(pair[1])};
    }
    for (int k = 1; k <= PaletteSlotCount; ++k) {
        auto pair = file_.read({ClassSlotRecord(k), SubjectSlotRecord(k)});
        contents.ClassPalette[k - 1] = TextOf(pair[0]);
        contents.SubjectPalette[k - 1] = TextOf(pair[1]);
    }
    return contents;
}
