#pragma once

#include <QTemporaryDir>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "platform/services.h"

namespace platform::testing {

class FakeClock : public Clock {
public:
    QDateTime Now() const override { return now_; }
    void Set(const QDateTime& now) { now_ = now; }
    void Set(const QDate& date, const QTime& time) { now_ = QDateTime(date, time); }
    void Advance(int seconds) { now_ = now_.addSecs(seconds); }

private:
    QDateTime now_{QDate(2026, 12, 21), QTime(10, 0, 0)};
};

class FakeRegional : public Regional {
public:
    Qt::DayOfWeek FirstDayOfWeek() const override { return firstDay; }
    QString WeekdayName(const QDate& date) const override;
    QChar DateSeparator() const override { return dateSeparator; }
    Qt::DayOfWeek firstDay = Qt::Monday;
    QChar dateSeparator = QLatin1Char('.');
};

// Records every box and answers from a script; without a script it answers the default button.
class FakeMessageBoxes : public MessageBoxes {
public:
    struct Box {
        QString prompt;
        int flags;
        QString title;
    };
    int Show(const QString& prompt, int flags, const QString& title) override;
    void Answer(int answer) { answers.push_back(answer); }
    std::vector<Box> shown;
    std::deque<int> answers;
};

class FakeSound : public Sound {
public:
    struct Played {
        QString path;
        unsigned flags;
    };
    bool Play(const QString& path, unsigned flags) override;
    std::vector<Played> played;
    // While true, a play that must not cut off a sound is dropped, as a sound still playing does.
    bool busy = false;
};

class FakeScreen : public Screen {
public:
    double WidthTwips() const override { return width; }
    double HeightTwips() const override { return height; }
    double width = 15360;
    double height = 11520;
};

class FakeInstanceGuard : public InstanceGuard {
public:
    bool PreviousInstance() const override { return previous; }
    bool previous = false;
};

// Records every member call, property read and write as a line "Object.Member(args)".
class RecordingAutomation : public Automation {
public:
    std::shared_ptr<AutomationObject> CreateObject(const QString& className) override;
    std::vector<QString> calls;
    // Classes that fail to start, as an office suite that is not installed.
    std::vector<QString> unavailable;
    // Answers of property reads and calls, by "Object.Member".
    std::map<QString, QVariant> answers;
};

// Two temporary folders: the program folder and the current directory (the same one unless split).
class TempFolders : public Folders {
public:
    explicit TempFolders(bool separate = false);
    QString ProgramFolder() const override { return program_.path(); }
    QString CurrentDirectory() const override { return separate_ ? current_.path() : program_.path(); }

private:
    QTemporaryDir program_;
    QTemporaryDir current_;
    bool separate_;
};

class FakeWindowSystem : public WindowSystem {
public:
    void SetTopmost(QWidget& window) override;
    bool SetLayeredAlpha(QWidget& window, int alpha) override;
    void BeginMove(QWidget& window) override;
    void SetCapture(QWidget& widget) override { captured = &widget; }
    void ReleaseCapture() override { captured = nullptr; }
    // What the widget paints there, unless the pixel is named unreadable.
    Colour PixelColour(QWidget& widget, const QPoint& pixel) override;

    std::vector<const QWidget*> topmost;
    std::map<const QWidget*, int> alpha;
    std::vector<const QWidget*> moves;
    QWidget* captured = nullptr;
    bool layeredFails = false;
    // Pixels (from the widget's corner) that read as InvalidColour, as where another window covers it.
    std::set<std::pair<int, int>> unreadablePixels;
    std::vector<QPoint> pixelReads;
};

// Every fake, handed to a program under test as one set of services.
struct FakeServices {
    explicit FakeServices(bool separateFolders = false) : folders(separateFolders) {}
    FakeClock clock;
    FakeRegional regional;
    FakeMessageBoxes messages;
    FakeSound sound;
    FakeScreen screen;
    FakeInstanceGuard instance;
    RecordingAutomation automation;
    TempFolders folders;
    FakeWindowSystem windows;

    Services services() {
        return Services{clock, regional, messages, sound, screen, instance, automation, folders, windows};
    }
};

}  // namespace platform::testing
