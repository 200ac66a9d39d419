#include "timetable/form1.h"
#include "timetable_fixture.h"

namespace {

using TimetableBytesKept = TimetableTest;

// Windows-1251 leaves 0x98 undefined: a timetable whose texts hold it (a hand-made or foreign file) is
// written back byte for byte, as is a no-break space.
TEST_F(TimetableBytesKept, AnUndefinedByteAndANoBreakSpaceInTheTextsComeBackAsTheSameBytes) {
    const QByteArray file = TimetableBytes({{1, QByteArray("7-\x98", 3)},
                                            {41, QByteArray("\xEC\xE0\xF2\x98", 4)},
                                            {81, QByteArray("\x98", 1)},
                                            {91, QByteArray("a\xA0z", 3)}});
    WriteProgramFile("r.bzd", file);
    Timetable();
    program().unload<Form1>();
    EXPECT_EQ(ReadProgramFile("r.bzd").toHex(' '), file.toHex(' '));
}

}  // namespace
