/*
 * Passes a box on to the wrapped service, or while quiet writes it as one line and returns an
 * answer at once.
 */
#include "model/quiet_message_boxes.h"

#include <cstdio>

void WriteToStandardError(const QString& title, const QString& text) {
    QString line = text;
    // The pair is replaced first; otherwise its "\r" would stay in the line.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QChar('\n'), QChar(' '));
    const QByteArray bytes = (title + QStringLiteral(": ") + line + QChar('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

int QuietMessageBoxes::Show(const QString& prompt, int flags, const QString& title) {
    if (!quiet) return shown_.Show(prompt, flags, title);
    WriteToStandardError(title, prompt);
    // Only the low three bits choose the answer; higher flags are ignored. YesNo has no Cancel, so
    // it gets No.
    switch (flags & 0x7) {
        case platform::MsgBox::YesNo:
            return platform::MsgBox::No;
        case platform::MsgBox::YesNoCancel:
        case platform::MsgBox::OkCancel:
            return platform::MsgBox::Cancel;
        default:
            return platform::MsgBox::Ok;
    }
}
