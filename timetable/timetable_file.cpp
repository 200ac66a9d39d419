#include "timetable/timetable_file.h"

#include <vector>

#include "model/safe_file.h"

namespace {
RecordWriter TextRecord(const QString& text) {
    RecordWriter fields;
    fields.tagged(TaggedValue::Text(text));
    return fields;
}

bool KnownTag(std::uint16_t tag) {
    switch (static_cast<TaggedValue::Kind>(tag)) {
        case TaggedValue::Kind::Empty:
        case TaggedValue::Kind::Integer:
        case TaggedValue::Kind::Long:
        case TaggedValue::Kind::Single:
        case TaggedValue::Kind::Double:
        case TaggedValue::Kind::Date:
        case TaggedValue::Kind::Text:
        case TaggedValue::Kind::Boolean:
            return true;
    }
    return false;
}

// A record that cannot be read, or whose value runs past its 30 bytes or has a tag that does not exist
// (a damaged file), shows nothing. A number or a date shows its text as far as a record can hold it, so
// that the next save can write it.
QString TextOf(RecordReader& reader, bool& damaged) {
    if (!reader.ok()) return {};
    RecordReader tag = reader;
    if (!KnownTag(std::uint16_t(tag.int16()))) {
        damaged = true;
        return {};
    }
    const TaggedValue value = reader.tagged();
    if (reader.position() <= TimetableFile::RecordLength) {
        return value.kind() == TaggedValue::Kind::Text ? value.text()
                                                       : value.text().left(TimetableFile::TextLength);
    }
    damaged = true;
    return {};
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

TimetableContents TimetableFile::Load(bool* damaged) const {
    TimetableContents contents;
    bool bad = KindOfPath(file_.path()) == PathKind::Other;
    for (int c = 0; c < CellCount; ++c) {
        auto pair = file_.read({ClassRecord(c), SubjectRecord(c)});
        QString classText = TextOf(pair[0], bad);
        contents.Cells[c] = {classText, TextOf(pair[1], bad)};
    }
    for (int k = 1; k <= PaletteSlotCount; ++k) {
        auto pair = file_.read({ClassSlotRecord(k), SubjectSlotRecord(k)});
        contents.ClassPalette[k - 1] = TextOf(pair[0], bad);
        contents.SubjectPalette[k - 1] = TextOf(pair[1], bad);
    }
    if (damaged != nullptr) *damaged = bad;
    return contents;
}
