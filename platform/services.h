#pragma once

#include <QDate>
#include <QDateTime>
#include <QPoint>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

#include "platform/colour.h"

class QWidget;

namespace platform {

// The present local date and time, to the second.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime Now() const = 0;
    QDate Today() const { return Now().date(); }
};

// The user's regional settings.
class Regional {
public:
    virtual ~Regional() = default;
    // The first day of the week of the user's settings.
    virtual Qt::DayOfWeek FirstDayOfWeek() const = 0;
    // The weekday of a date, 1 to 7 counted from the first day of the week.
    int Weekday(const QDate& date) const;
    // The short date text (dd.MM.yyyy).
    virtual QString ShortDate(const QDate& date) const;
    // The time as the system shows it (H:mm:ss).
    virtual QString TimeText(const QTime& time) const;
    // The full name of the weekday in the system's language ("dddd").
    virtual QString WeekdayName(const QDate& date) const = 0;
    // The separator of the system's short date ("/" in a date pattern stands for it).
    virtual QChar DateSeparator() const;
};

// The separator of a date pattern such as "dd.MM.yy" or "M/d/yy": its first character that is neither a
// pattern letter nor quoted text; "." when it has none.
QChar DateSeparatorOfPattern(const QString& pattern);

// Message boxes: the buttons and the icon are combined flags; the answer is the button pressed.
namespace MsgBox {
constexpr int OkOnly = 0;
constexpr int OkCancel = 1;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int DefaultButton2 = 256;
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace MsgBox

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual int Show(const QString& prompt, int flags, const QString& title) = 0;
};

// Plays a wave file. Flags: asynchronous, and no restart while a sound is playing; a missing file plays
// the desktop's default sound. Failures are silent.
namespace SoundFlags {
constexpr unsigned Async = 0x1;
constexpr unsigned NoStop = 0x10;
}  // namespace SoundFlags

class Sound {
public:
    virtual ~Sound() = default;
    virtual bool Play(const QString& path, unsigned flags) = 0;
};

// The screen's size in twips.
class Screen {
public:
    virtual ~Screen() = default;
    virtual double WidthTwips() const = 0;
    virtual double HeightTwips() const = 0;
};

// Whether another instance of the program was already running when this one started.
class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;
    virtual bool PreviousInstance() const = 0;
};

// An object of an office application driven by automation: members are called and properties set
// by name, as the exports need them. Names are not case-sensitive.
//
// The desktop's office runs an export as one batch: its objects record the calls, and the batch is
// played on the office when the last reference to the application object and to every object reached
// from it is gone, so an export holds its objects while it runs and lets them all go at its end.
// Each step that fails there is skipped and the next one runs, in order. Nothing is read back: Call and
// Get give an empty value, and Object always gives an object (whose steps fail when the office could not
// make it). An application that cannot start at all gives a null object from CreateObject.
class AutomationObject {
public:
    virtual ~AutomationObject() = default;
    virtual QVariant Call(const QString& member, const QVariantList& arguments = {}) = 0;
    virtual QVariant Get(const QString& property) = 0;
    virtual void Set(const QString& property, const QVariant& value) = 0;
    // A child object reached through a property or a call with arguments ("Workbooks", "Cells(1, 2)").
    virtual std::shared_ptr<AutomationObject> Object(const QString& member,
                                                     const QVariantList& arguments = {}) = 0;
};

class Automation {
public:
    virtual ~Automation() = default;
    // The application object of a class ("Word.Basic", "Excel.Application"); null when it cannot start.
    virtual std::shared_ptr<AutomationObject> CreateObject(const QString& className) = 0;
};

// Where files are: files are opened under the program folder; existence tests, listings, folder creation
// and deletion use the current directory.
class Folders {
public:
    virtual ~Folders() = default;
    virtual QString ProgramFolder() const = 0;
    virtual QString CurrentDirectory() const = 0;
    QString ProgramFile(const QString& name) const;
    QString CurrentFile(const QString& name) const;
};

// The result of a pixel read that found no colour; no colour value of the toolkit has these bits.
inline constexpr Colour InvalidColour = 0xFFFFFFFF;
// The colour that the widget paints at a pixel from its corner, as its window shows it.
Colour RenderedPixel(QWidget& widget, const QPoint& pixel);

// Window-system calls: stay on top, layered opacity, moving a borderless window with the mouse,
// the pointer capture and the colour of a screen pixel.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    virtual void SetTopmost(QWidget& window) = 0;
    // Makes the window layered with the given alpha (0..255); false when the platform refused.
    virtual bool SetLayeredAlpha(QWidget& window, int alpha) = 0;
    // Starts the window system's move of the window with the pointer, as a drag of its caption.
    virtual void BeginMove(QWidget& window) = 0;
    virtual void SetCapture(QWidget& widget) = 0;
    virtual void ReleaseCapture() = 0;
    // The colour of a pixel of what the widget shows, at a point in pixels from its corner; InvalidColour
    // when it cannot be read (outside the widget, or the widget not shown).
    virtual Colour PixelColour(QWidget& widget, const QPoint& pixel) = 0;
};

// Every outside effect the program has, handed to it as one set.
struct Services {
    Clock& clock;
    Regional& regional;
    MessageBoxes& messages;
    Sound& sound;
    Screen& screen;
    InstanceGuard& instance;
    Automation& automation;
    Folders& folders;
    WindowSystem& windows;
};

}  // namespace platform
