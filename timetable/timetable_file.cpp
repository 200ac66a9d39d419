#include "timetable/timetable_file.h"

namespace {
RecordWriter TextRecord(const QString& text) {
    RecordWriter fields;
    fields.tagged(TaggedValue::Text(text));
    return fields;
}

// A record that cannot be read, or whose value runs past its 30 bytes (a damaged file), shows nothing.
// A number or a date shows its text as far as a record can hold it, so that the next save can write it.
QString TextOf(RecordReader& reader) {
    if (!reader.ok()) return {};
    const TaggedValue value = reader.tagged();
    if (reader.position() > TimetableFile::RecordLength) return {};
    return value.kind() == TaggedValue::Kind::Text ? value.text()
                                                   : value.text().left(TimetableFile::TextLength);
}
}  // namespace

RecordStatus TimetableFile::Save(const TimetableContents& contents) const {
    RecordStatus first = RecordStatus::Ok;
    const auto keep = [&first](RecordStatus status) {
        if (first == RecordStatus::Ok) first = status;
    };
    for (int c = 0; c < CellCount; ++c) {
        const TimetableCell& cell = contents.Cells[c];
        keep(file_.write({RecordWrite{ClassRecord(c), TextRecord(cell.ClassText)},
                          RecordWrite{SubjectRecord(c), TextRecord(cell.SubjectText)}}));
    }
    for (int k = 1; k <= PaletteSlotCount; ++k) {
        keep(file_.write({RecordWrite{ClassSlotRecord(k), TextRecord(contents.ClassPalette[k - 1])},
                          RecordWrite{SubjectSlotRecord(k), TextRecord(contents.SubjectPalette[k - 1])}}));
    }
    return first;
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
