// The main window's shell: its buttons, menu, language and sound switches, the about panel and today's
// note, wired with the drag areas and the pointer-over effects.
#include <initializer_list>

#include "calendar/form9.h"
#include "dailytools/form10.h"
#include "dailytools/form2.h"
#include "dailytools/form7.h"
#include "dailytools/form8.h"
#include "mainwindow/form5.h"
#include "model/program.h"
#include "model/save_failure.h"
#include "model/settings_file.h"
#include "reports/form3.h"
#include "structure/form4.h"
#include "timetable/form1.h"

void Form5::WireShell() {
    Label15.Click = [this](int i) { Label15_Click(i); };
    Image12.Click = [this] { OpenDockedWindow(program_.form<Form9>()); };
    Image13.Click = [this] { OpenDockedWindow(program_.form<Form10>()); };
    Image6.Click = [this] {
        UndockMainWindow();
        Form7& notes = program_.show<Form7>();
        PlaceBesideMainWindow(notes, Companion::Notes);
    };
    Image3.Click = [this] { Image3_Click(); };
    Image1.Click = [this] { OpenHelpWindow().ShowHelpText(); };
    Image20.Click = [this] { OpenHelpWindow().ShowTimeChangeNotice(); };
    Image5.Click = [this] { ExitProgram(); };
    Image10.Click = [this] { ToggleSound(); };
    Label18.Click = [this] { SwitchLanguage(); };
    Label13.Click = [this] { RefreshMainWindow(); };
    Image4.Click = [this] { ToggleAboutPanel(); };
    Picture1.Click = [this] { Picture1.SetVisible(false); };
    Text1.Click = [this] { Text1_Click(); };

    // The strip, the three transparent areas, the lesson panel and the lesson bar toggle the docking.
    Image2.DblClick = [this](int i) {
        if (i == 0) ToggleDocked();
    };
    for (platform::Control* area :
         std::initializer_list<platform::Control*>{&Label14, &Label2, &Label16, &Picture2, &Picture4}) {
        area->DblClick = [this] { ToggleDocked(); };
    }
    // The strip and the middle area drag the window and re-place every companion window.
    const CompanionSet allCompanions{.notes = true, .appearance = true, .help = true};
    Image2.MouseDown = [this, allCompanions](int i, const platform::MouseEvent& e) {
        if (i == 0) DragAndPlace(e, allCompanions);
    };
    Label2.MouseDown = [this, allCompanions](const platform::MouseEvent& e) {
        DragAndPlace(e, allCompanions);
    };
    // After a drag by the top band the help window stays where it was.
    Label14.MouseDown = [this](const platform::MouseEvent& e) {
        DragAndPlace(e, {.notes = true, .appearance = true});
    };
    // The lesson bar only drags.
    Picture4.MouseDown = [this](const platform::MouseEvent& e) { DragWindow(program_, *this, e.button); };

    for (platform::Image* button : {&Image1, &Image3, &Image5, &Image6, &Image12, &Image20}) {
        button->MouseMove = [this, button](const platform::MouseEvent&) { TopRowButton_MouseMove(*button); };
    }
    Label13.MouseMove = [this](const platform::MouseEvent&) { Label13_MouseMove(); };
    Label14.MouseMove = [this](const platform::MouseEvent&) { Label14_MouseMove(); };
    Label15.MouseMove = [this](int i, const platform::MouseEvent&) { Label15_MouseMove(i); };
    Label16.MouseMove = [this](const platform::MouseEvent&) { Label16_MouseMove(); };
    Image4.MouseMove = [this](const platform::MouseEvent&) { Image4_MouseMove(); };
    Label2.MouseMove = [this](const platform::MouseEvent&) { Label2_MouseMove(); };
}

void Form5::Label15_Click(int index) {
    switch (index) {
        case 1:
            OpenDockedWindow(program_.form<Form3>());
            return;
        case 2:
            OpenDockedWindow(program_.form<Form4>());
            return;
        default:
            OpenDockedWindow(program_.form<Form1>());
            return;
    }
}

void Form5::Image3_Click() {
    UndockMainWindow();
    // Placing it loads it hidden when needed; its activation places it once more.
    Form2& appearance = program_.form<Form2>();
    PlaceBesideMainWindow(appearance, Companion::Appearance);
    program_.Show(appearance);
}

Form8& Form5::OpenHelpWindow() {
    SetLeft(program_.module().OpenLeft + HelpMainWindowShift);
    Form8& help = program_.show<Form8>();
    PlaceBesideMainWindow(help, Companion::Help);
    return help;
}

void Form5::Text1_Click() {
    Text1.SetVisible(false);
    DockMainWindow();
}

void Form5::RefreshMainWindow() {
    Form_Load();
    UndockMainWindow();
}

void Form5::SwitchLanguage() {
    Module1& m = program_.module();
    // Stored languages count the other way round (0 Russian, 1 Ukrainian): the flag in use, stored,
    // names the other language.
    const std::int16_t other = m.LanguageFlag != 0 ? 1 : 0;
    if (WriteStoredLanguage(program_.services().folders.ProgramFile("cl.bzd"), other) != RecordStatus::Ok) {
        // The language is read back from the file: unwritten, it would stay as it is without a word.
        ReportSaveFailure(program_, "cl.bzd");
        return;
    }
    LoadLanguageFlag(program_);
    RefreshMainWindow();
}

void Form5::ToggleSound() {
    // The switch shows which state it is in: the very picture of the sound-on holder means on.
    const bool on = Image10.Picture().cacheKey() == Image11[0].Picture().cacheKey();
    Image10.SetPicture(Image11[on ? 1 : 0].Picture());
    SoundMuted = on ? 1 : 0;
}

void Form5::ToggleAboutPanel() {
    Picture1.SetVisible(!Picture1.Visible());
}
