#pragma once

#include <QLockFile>
#include <map>
#include <memory>

#include "platform/local_times.h"
#include "platform/services.h"
#include "platform/wave_player.h"

namespace platform {

class SystemClock : public Clock {
public:
    QDateTime Now() const override;

private:
    mutable LocalTimes local_;
};

class SystemRegional : public Regional {
public:
    Qt::DayOfWeek FirstDayOfWeek() const override;
    QString WeekdayName(const QDate& date) const override;
    QChar DateSeparator() const override;
};

class DialogMessageBoxes : public MessageBoxes {
public:
    int Show(const QString& prompt, int flags, const QString& title) override;
};

// Plays through the wave player plugin, loaded at the first sound; without the plugin every sound is the
// desktop's beep.
class WaveSound : public Sound {
public:
    // The plugin in the program folder, unless another file is named.
    explicit WaveSound(QString pluginPath = {});
    ~WaveSound() override;
    bool Play(const QString& path, unsigned flags) override;
    // Whether the plugin was loaded (it is tried once, at the first sound of a file that exists).
    bool PlayerLoaded() const { return player_ != nullptr; }

private:
    WavePlayer* Player();
    QString pluginPath_;
    bool triedPlugin_ = false;
    std::unique_ptr<WavePlayer> player_;
};

class PrimaryScreen : public Screen {
public:
    double WidthTwips() const override;
    double HeightTwips() const override;
};

// Holds a lock file in the user's runtime folder for the life of the process.
class LockFileInstanceGuard : public InstanceGuard {
public:
    LockFileInstanceGuard();
    bool PreviousInstance() const override { return previous_; }

private:
    std::unique_ptr<QLockFile> lock_;
    bool previous_ = false;
};

class ProcessFolders : public Folders {
public:
    QString ProgramFolder() const override;
    QString CurrentDirectory() const override;
};

class DesktopWindowSystem : public WindowSystem {
public:
    void SetTopmost(QWidget& window) override;
    bool SetLayeredAlpha(QWidget& window, int alpha) override;
    void BeginMove(QWidget& window) override;
    void SetCapture(QWidget& widget) override;
    void ReleaseCapture() override;
    Colour PixelColour(QWidget& widget, const QPoint& pixel) override;
};

}  // namespace platform
