#pragma once

#include "platform/services.h"

// The program's message boxes. While the program is quiet (it is being ended by a signal or by the end
// of the desktop session, or a session manager's save request runs) no box is shown: nobody would
// answer it and the end must not wait. What it would say goes to standard error, and it is answered as
// its Cancel or No would be, which changes nothing.
class QuietMessageBoxes : public platform::MessageBoxes {
public:
    explicit QuietMessageBoxes(platform::MessageBoxes& shown) : shown_(shown) {}
    int Show(const QString& prompt, int flags, const QString& title) override;

    bool quiet = false;

private:
    platform::MessageBoxes& shown_;
};

// Writes one message on its own line to standard error, in UTF-8.
void WriteToStandardError(const QString& title, const QString& text);
