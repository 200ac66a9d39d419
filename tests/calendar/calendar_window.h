#pragma once

#include <QAbstractItemView>
#include <QListWidget>

#include "calendar/form9.h"
#include "support/controls.h"
#include "support/qm_test.h"

// A program whose settings file holds the chosen interface language.
class CalendarWindowTest : public QmTest {
protected:
    explicit CalendarWindowTest(bool separateFolders = false) : QmTest(separateFolders) {}

    // cl.bzd with record 3 (the stored language: 1 Ukrainian, 0 Russian).
    void StoreLanguage(int stored) const {
        QByteArray settings(120, '\0');
        settings[80] = char(stored);
        WriteProgramFile("cl.bzd", settings);
    }
    Form9& Calendar() { return program().form<Form9>(); }
    Form9& ShownCalendar() {
        Form9& window = program().show<Form9>();
        platform::testing::ShowForTest(window);
        return window;
    }
};
