// The main window's places: docked at the right screen edge, open, or wherever a drag left it; and the
// companion windows that stand beside it.
#include "dailytools/form2.h"
#include "dailytools/form7.h"
#include "dailytools/form8.h"
#include "mainwindow/form5.h"
#include "model/program.h"

void Form5::DockMainWindow() {
    SetLeft(program_.module().DockedLeft);
}

void Form5::UndockMainWindow() {
    SetLeft(program_.module().OpenLeft);
}

void Form5::ToggleDocked() {
    const Module1& m = program_.module();
    SetLeft(Left() == m.DockedLeft ? m.OpenLeft : m.DockedLeft);
}

void Form5::OpenDockedWindow(platform::Form& window) {
    program_.Show(window);
    DockMainWindow();
}

void Form5::PlaceBesideMainWindow(platform::Form& window, Companion which) {
    const CompanionPlace place = PlaceBeside(which, Left(), Top(), Width(), window.Width());
    window.SetLeft(place.left);
    window.SetTop(place.top);
}

void Form5::PlaceCompanionWindows(CompanionSet windows) {
    // In the order notes, appearance, help; a reference to a window that is not loaded loads it hidden,
    // and it stays loaded.
    if (windows.notes) PlaceBesideMainWindow(program_.form<Form7>(), Companion::Notes);
    if (windows.appearance) PlaceBesideMainWindow(program_.form<Form2>(), Companion::Appearance);
    if (windows.help) PlaceBesideMainWindow(program_.form<Form8>(), Companion::Help);
}

void Form5::DragAndPlace(const platform::MouseEvent& e, CompanionSet companions) {
    // Only the left button moves the window; the move ends with its release, so the companions are
    // placed beside the window where it now stands.
    DragWindow(program_, *this, e.button);
    PlaceCompanionWindows(companions);
}
