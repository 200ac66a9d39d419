/*
 * Turns the stored language into the flag the windows share, and hands opacity, dragging and text
 * box lines on to the platform services and the text helpers.
 */
#include "model/module1.h"

#include "model/program.h"
#include "model/safe_file.h"
#include "model/save_failure.h"
#include "model/settings_file.h"
#include "model/text_lines.h"
#include "platform/text_box.h"

void LoadLanguageFlag(Program& program) {
    Module1& m = program.module();
    const QString path = program.services().folders.ProgramFile("cl.bzd");
    std::int16_t stored = ReadStoredLanguage(path).value;
    if (SettingsFileDamaged(path)) ReportDamagedFile(program, path, ReadRegularFile(path));
    // A language that was never written names no language: the default, Russian, as when none is stored.
    if (stored != 0 && stored != 1) stored = 0;
    // The file and the flag count in opposite directions: stored 0 gives 1, stored 1 gives 0. A
    // stored 7 has become 0 above, so the flag is 1.
    m.LanguageFlag = std::int16_t(1 - stored);
}

std::int16_t SetWindowOpacity(Program& program, QWidget& window, int alpha) {
    if (alpha < 0 || alpha > 255) return 1;
    return program.services().windows.SetLayeredAlpha(window, alpha) ? 0 : 2;
}

QString GetTextBoxLine(const platform::TextBox& box, int n) {
    return TextLine(box.Text(), n);
}

QStringList GetTextBoxLines(const platform::TextBox& box) {
    return TypedLines(box.Text());
}

void DragWindow(Program& program, QWidget& window, int button) {
    if (button != platform::LeftButton) return;
    // The capture is let go before the move begins, so the press no longer holds the mouse.
    program.services().windows.ReleaseCapture();
    program.services().windows.BeginMove(window);
}
