// The help window's design, its load and its buttons.
#include "dailytools/form8.h"

#include <QFileInfo>

#include "dailytools/help_pictures.h"
#include "dailytools/help_text.h"
#include "model/program.h"

Form8::Form8(Program& program) : Form("Form8"), program_(program) {
    SetWindowStyle(platform::FormBorder::None, false);
    Resize(5190, 3585);
    SetBackColor(0x00808080);

    Image111.SetStretch(true);
    Image111.SetPicture(help_pictures::NotebookPage());
    Image111.Place(this, 40, 40, 5085, 3495);

    Label1.SetVisible(false);
    Label1.SetBackStyle(0);
    Label1.SetForeColor(0x000000FF);
    platform::FontSpec noticeFont;
    noticeFont.size = 12;
    noticeFont.italic = true;
    noticeFont.underline = true;
    Label1.SetFont(noticeFont);
    Label1.SetCaption(help_text::DesignNotice);
    Label1.Place(this, 600, 720, 3855, 1575);

    Image1.SetStretch(true);
    Image1.SetPicture(help_pictures::CloseButton());
    Image1.Place(this, 4875, 40, 225, 225);

    Text1.SetVisible(false);
    Text1.SetScrollBars(2);
    Text1.SetLocked(true);
    Text1.SetBackColor(platform::SystemColour::ButtonFace);
    Text1.Place(this, 480, 360, 4455, 3015);

    Image1.Click = [this] { program_.Unload(*this); };
    Image111.MouseDown = [this](const platform::MouseEvent& e) { DragWindow(program_, *this, e.button); };
    // A press on the notice catches the pointer and does nothing: the window does not move.
    Label1.MouseDown = [](const platform::MouseEvent&) {};
}

void Form8::Form_Load() {
    const Module1& m = program_.module();
    const auto& folders = program_.services().folders;
    // The help file is looked for in the current directory and read from the program folder.
    if (m.LanguageFlag == 1) {
        if (QFileInfo::exists(folders.CurrentFile(help_text::RussianFile)))
            LoadHelpText(help_text::RussianFile);
        Label1.SetCaption(help_text::TimeChangeNotice.russian);
        return;
    }
    // Without the Ukrainian help file the notice keeps its design caption.
    if (!QFileInfo::exists(folders.CurrentFile(help_text::UkrainianFile))) return;
    LoadHelpText(help_text::UkrainianFile);
    Label1.SetCaption(help_text::TimeChangeNotice.ukrainian);
}

void Form8::LoadHelpText(const QString& fileName) {
    Text1.SetVisible(true);
    Text1.SetText({});
    // A file that cannot be read leaves the box empty; the load goes on.
    if (const auto text = help_text::ReadHelpFile(program_.services().folders.ProgramFile(fileName)))
        Text1.SetText(*text);
}

void Form8::ShowHelpText() {
    Text1.SetVisible(true);
    Label1.SetVisible(false);
}

void Form8::ShowTimeChangeNotice() {
    Text1.SetVisible(false);
    Label1.SetVisible(true);
}
