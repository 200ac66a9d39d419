#pragma once

#include <QString>

#include "model/day_records.h"
#include "model/record_file.h"

// rr.bzd in the program folder: records 1 to 8 each a copy of the bell schedule, record 9 the day
// settings, every element with the tag of the kind it holds.
inline constexpr int DayStructureRecordLength = 450;
inline const QString DayStructureFileName = QStringLiteral("rr.bzd");

// The 49 tagged values of the bell schedule, array after array.
RecordWriter EncodeBellSchedule(const BellScheduleRecord& bells);
// Three tagged values and the lessons per day as a plain 16-bit integer.
RecordWriter EncodeDaySettings(const DaySettingsRecord& day);
BellScheduleRecord DecodeBellSchedule(RecordReader& record);
DaySettingsRecord DecodeDaySettings(RecordReader& record);

struct DayStructureRead {
    DaySettingsRecord settings;
    BellScheduleRecord bells;
    RecordStatus status = RecordStatus::Ok;
    // The file cannot be read as a day structure: something that is not a file stands in its place (a
    // pipe, a device), or the values of a record run past its 450 bytes.
    bool damaged = false;
};

// Reads records 1 to 8 in turn, each into a cleared schedule, so that record 8 is the one that stays,
// then record 9. Records beyond the end of the file read Empty and 0.
DayStructureRead ReadDayStructureFile(const RecordFile& file);

// Whether the structure can always be saved in the records of rr.bzd, however its bell times come out
// when computed and whatever the sliders make of its values: a file may hold short values that the
// computation turns into longer ones, and a structure that could not be saved must not be taken. Every
// structure the program writes fits (its longest record is 410 bytes).
bool FitsDayStructureFile(const DaySettingsRecord& day, const BellScheduleRecord& bells);

// Writes the schedule as records 1 to 8 and the settings as record 9, in one access.
RecordStatus WriteDayStructureFile(const RecordFile& file, const BellScheduleRecord& bells,
                                   const DaySettingsRecord& day);
