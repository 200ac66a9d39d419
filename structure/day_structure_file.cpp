/*
 * Turns the day structure into records of tagged values and back. A record holds no field names,
 * so encoder and decoder must go through the same arrays in the same order. Reading returns the
 * values with a status and a damaged flag, which the caller must check before using them; writing
 * builds all nine records first and hands them over in one call.
 */
#include "structure/day_structure_file.h"

#include "model/safe_file.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Element 0 is written too, so an array of N elements takes N tagged values whatever the number of
// lessons.
template <std::size_t N>
void EncodeArray(RecordWriter& out, const std::array<TaggedValue, N>& values) {
    for (const TaggedValue& value : values) out.tagged(value);
}

template <std::size_t N>
void DecodeArray(RecordReader& in, std::array<TaggedValue, N>& values) {
    for (TaggedValue& value : values) value = in.tagged();
}

}  // namespace

RecordWriter EncodeBellSchedule(const BellScheduleRecord& bells) {
    RecordWriter out;
    EncodeArray(out, bells.LessonStartHour);
    EncodeArray(out, bells.LessonStartMinute);
    EncodeArray(out, bells.LessonEndHour);
    EncodeArray(out, bells.LessonEndMinute);
    EncodeArray(out, bells.BreakAfter);
    EncodeArray(out, bells.PartMinutes);
    return out;
}

RecordWriter EncodeDaySettings(const DaySettingsRecord& day) {
    RecordWriter out;
    // The lessons per day go out without a tag, so the decoder must read them with int16 at this
    // same place.
    out.tagged(day.StartHour).tagged(day.StartMinute).tagged(day.LessonLength).int16(day.LessonsPerDay);
    return out;
}

BellScheduleRecord DecodeBellSchedule(RecordReader& record) {
    BellScheduleRecord bells;
    DecodeArray(record, bells.LessonStartHour);
    DecodeArray(record, bells.LessonStartMinute);
    DecodeArray(record, bells.LessonEndHour);
    DecodeArray(record, bells.LessonEndMinute);
    DecodeArray(record, bells.BreakAfter);
    DecodeArray(record, bells.PartMinutes);
    return bells;
}

DaySettingsRecord DecodeDaySettings(RecordReader& record) {
    DaySettingsRecord day;
    day.StartHour = record.tagged();
    day.StartMinute = record.tagged();
    day.LessonLength = record.tagged();
    day.LessonsPerDay = record.int16();
    return day;
}

DayStructureRead ReadDayStructureFile(const RecordFile& file) {
    DayStructureRead result;
    // Runs after every record. A failed status survives later good reads, and values running past
    // the record length mark the whole file as damaged, even in a record whose schedule the next
    // one replaces.
    const auto past = [&](const RecordReader& reader) {
        if (!reader.ok()) result.status = reader.status();
        if (reader.position() > file.recordLength()) result.damaged = true;
    };
    for (int record = 1; record <= MaxLessonsPerDay; ++record) {
        RecordReader reader = file.read(record);
        result.bells = DecodeBellSchedule(reader);
        past(reader);
    }
    RecordReader reader = file.read(MaxLessonsPerDay + 1);
    result.settings = DecodeDaySettings(reader);
    past(reader);
    if (KindOfPath(file.path()) == PathKind::Other) result.damaged = true;
    return result;
}

bool FitsDayStructureFile(const DaySettingsRecord& day, const BellScheduleRecord& bells) {
    // The longest each value can become while the window runs: every lesson time is computed anew and
    // may come out as a double (10 bytes), and a slider or the part bar may turn a break, a part or a
    // setting into a number of at most 10 bytes; a longer text read from the file stays as it is.
    static constexpr qsizetype kLongestNumber = 10;
    const auto longest = [](const TaggedValue& value) {
        return std::max(value.encode().size(), kLongestNumber);
    };
    // The lesson times take 4 * 8 * 10 = 320 bytes, and 8 breaks and 3 parts at least 10 each, so
    // 430 of the 450 bytes are always counted. The remaining 20 must hold the six elements at
    // index 0 and whatever longer texts need.
    qsizetype schedule = 4 * TaggedValue().encode().size() + 4 * MaxLessonsPerDay * kLongestNumber;
    schedule += bells.BreakAfter[0].encode().size() + bells.PartMinutes[0].encode().size();
    for (int i = 1; i <= MaxLessonsPerDay; ++i) schedule += longest(bells.BreakAfter[i]);
    for (int i = 1; i <= 3; ++i) schedule += longest(bells.PartMinutes[i]);
    // The final 2 bytes are the lessons per day, the untagged 16-bit integer.
    const qsizetype settings =
        longest(day.StartHour) + longest(day.StartMinute) + longest(day.LessonLength) + 2;
    return schedule <= DayStructureRecordLength && settings <= DayStructureRecordLength;
}

RecordStatus WriteDayStructureFile(const RecordFile& file, const BellScheduleRecord& bells,
                                   const DaySettingsRecord& day) {
    const RecordWriter schedule = EncodeBellSchedule(bells);
    std::vector<RecordWrite> records;
    for (int record = 1; record <= MaxLessonsPerDay; ++record) records.push_back({record, schedule});
    records.push_back({MaxLessonsPerDay + 1, EncodeDaySettings(day)});
    return file.write(records);
}
