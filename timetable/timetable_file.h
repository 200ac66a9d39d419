#pragma once

#include <QString>

#include "model/record_file.h"
#include "timetable/timetable_cell.h"

// r.bzd: 30-byte records, each one tagged text. Records 1..40 hold the class texts of cells 0..39,
// 41..80 their subject texts, 81..90 the class palette and 91..100 the subject palette.
class TimetableFile {
public:
    static constexpr int RecordLength = 30;
    // The most characters a record holds: its text's tag and length take four bytes.
    static constexpr int TextLength = RecordLength - 4;
    static constexpr int ClassRecord(int cell) { return cell + 1; }
    static constexpr int SubjectRecord(int cell) { return cell + 41; }
    static constexpr int ClassSlotRecord(int slot) { return 80 + slot; }
    static constexpr int SubjectSlotRecord(int slot) { return 90 + slot; }

    explicit TimetableFile(QString path) : file_(std::move(path), RecordLength) {}

    // Writes all 100 records, pair after pair (a cell's two texts, then a slot of each palette), into
    // one new file that replaces the old one whole. A pair that does not fit its records keeps its old
    // bytes and does not stop the others; the result is the first failure, or Ok.
    RecordStatus Save(const TimetableContents& contents) const;
    // Reads the same pairs in the same order. A record that cannot be read, or lies beyond the end,
    // gives the empty text, as does a value that runs past its record; a value of another kind gives its
    // text, cut to TextLength characters. `damaged` tells whether anything could not be read so: a value past
    // its record, a tag that does not exist, or something that is not a file (a pipe, a device) in the file's
    // place.
    TimetableContents Load(bool* damaged = nullptr) const;

private:
    RecordFile file_;
};
