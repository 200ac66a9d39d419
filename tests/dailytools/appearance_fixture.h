#pragma once

#include <QImage>

#include "dailytools/appearance_pictures.h"
#include "dailytools/form2.h"
#include "dailytools/form8.h"
#include "mainwindow/main_window_shell_fixture.h"
#include "mainwindow/theme_colour.h"

namespace daily_tools_testing {

// The main window started on a school day, with the appearance window opened from its button.
class AppearanceTest : public main_window_testing::MainWindowShellTest {
protected:
    Form2& OpenAppearance(Form5& main) {
        Click(main, main_window_points::AppearanceButton);
        Form2& form = program().form<Form2>();
        platform::testing::ShowForTest(form);
        return form;
    }
    Form2& StartWithAppearance() { return OpenAppearance(StartSchoolDay()); }
    Form5& Main() { return program().form<Form5>(); }
    platform::Colour Theme() { return Main().Shape3.BackColor(); }

    // The colour of the spectrum at a pixel, as drawn.
    static platform::Colour SpectrumAt(int x, int y) {
        return platform::FromQColor(appearance_pictures::Spectrum().pixelColor(x, y));
    }
    // A point of the palette, given in its pixels, in twips from the window's corner.
    static double PaletteX(int x) { return x * 15.0; }
    static double PaletteY(int y) { return 270 + y * 15.0; }

    // The typed integer at the start of a record of cl.bzd.
    std::int32_t Record32(int record) { return RecordAt(record, 4); }
    std::int32_t Record16(int record) { return std::int16_t(RecordAt(record, 2)); }

private:
    std::int32_t RecordAt(int record, int width) {
        const QByteArray bytes = ReadProgramFile("cl.bzd");
        std::uint32_t value = 0;
        for (int k = width - 1; k >= 0; --k) {
            const int at = (record - 1) * SettingsRecordLength + k;
            value = (value << 8) | (at < bytes.size() ? std::uint8_t(bytes[at]) : 0);
        }
        return std::int32_t(value);
    }
};

}  // namespace daily_tools_testing
