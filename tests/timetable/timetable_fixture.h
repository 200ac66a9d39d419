#pragma once

#include <QString>
#include <map>

#include "support/qm_test.h"
#include "timetable/form1.h"
#include "timetable/grid_layout.h"

// One 30-byte record, and the whole of r.bzd, built by hand.
// A record holding a tagged text in Windows-1251.
inline QByteArray TextRecord(const QByteArray& ansi) {
    QByteArray record("\x08\x00", 2);
    record.append(char(ansi.size() & 0xFF)).append(char(ansi.size() >> 8)).append(ansi);
    record.append(30 - record.size(), '\0');
    return record;
}
// Texts for records 1..100 (empty where not given), as r.bzd holds them after a save.
inline QByteArray TimetableBytes(const std::map<int, QByteArray>& texts) {
    QByteArray bytes;
    for (int n = 1; n <= 100; ++n) {
        const auto it = texts.find(n);
        bytes.append(TextRecord(it == texts.end() ? QByteArray() : it->second));
    }
    return bytes;
}

// A program whose day has eight lessons, with helpers to write r.bzd and cl.bzd by hand.
class TimetableTest : public QmTest {
protected:
    TimetableTest() { module().DaySettings.LessonsPerDay = 8; }

    // cl.bzd with the stored language: 1 Ukrainian, 0 Russian.
    void SetLanguage(bool ukrainian) {
        QByteArray settings(120, '\0');
        settings[80] = ukrainian ? 1 : 0;
        WriteProgramFile("cl.bzd", settings);
    }
    Form1& Timetable() { return program().form<Form1>(); }
    Form1& Shown() {
        Form1& form = program().show<Form1>();
        platform::testing::ShowForTest(form);
        return form;
    }
    // The middle of a cell part in window twips.
    static double ClassX(int c) { return timetable::ClassPartLeft[c / 8] + 150; }
    static double SubjectX(int c) { return timetable::SubjectPartLeft[c / 8] + 365; }
    static double RowY(int c) { return timetable::CellRowTop(c) + 105; }
};
