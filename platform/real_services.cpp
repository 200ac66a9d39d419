#include "platform/real_services.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>

#include "platform/control.h"

namespace platform {

QDateTime SystemClock::Now() const {
    // To the whole second: local offsets are whole seconds, so the instant's whole seconds are the local
    // time's.
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    return local_.At(FloorDivide(ms, 1000));
}

Qt::DayOfWeek SystemRegional::FirstDayOfWeek() const {
    return QLocale::system().firstDayOfWeek();
}

QString SystemRegional::WeekdayName(const QDate& date) const {
    return QLocale::system().toString(date, QStringLiteral("dddd"));
}

QChar SystemRegional::DateSeparator() const {
    return DateSeparatorOfPattern(QLocale::system().dateFormat(QLocale::ShortFormat));
}

int DialogMessageBoxes::Show(const QString& prompt, int flags, const QString& title) {
    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(prompt);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    switch (flags & 0x70) {
        case MsgBox::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgBox::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case MsgBox::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgBox::Information:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            box.setIcon(QMessageBox::NoIcon);
            break;
    }
    const int buttons = flags & 0x7;
    const bool second = flags & MsgBox::DefaultButton2;
    std::vector<std::pair<QAbstractButton*, int>> answers;
    auto add = [&](QMessageBox::StandardButton b, int answer) {
        answers.emplace_back(box.addButton(b), answer);
    };
    if (buttons == MsgBox::YesNo || buttons == MsgBox::YesNoCancel) {
        add(QMessageBox::Yes, MsgBox::Yes);
        add(QMessageBox::No, MsgBox::No);
        if (buttons == MsgBox::YesNoCancel) add(QMessageBox::Cancel, MsgBox::Cancel);
    } else {
        add(QMessageBox::Ok, MsgBox::Ok);
        if (buttons == MsgBox::OkCancel) add(QMessageBox::Cancel, MsgBox::Cancel);
    }
    box.setDefaultButton(qobject_cast<QPushButton*>(answers[second && answers.size() > 1 ? 1 : 0].first));
    box.exec();
    for (const auto& [button, answer] : answers) {
        if (box.clickedButton() == button) return answer;
    }
    return buttons == MsgBox::YesNo ? MsgBox::No : buttons == MsgBox::OkOnly ? MsgBox::Ok : MsgBox::Cancel;
}

WaveSound::WaveSound(QString pluginPath) : pluginPath_(std::move(pluginPath)) {
    if (pluginPath_.isEmpty()) {
        pluginPath_ =
            QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kWavePlayerPluginFile));
    }
}

WaveSound::~WaveSound() = default;

WavePlayer* WaveSound::Player() {
    if (triedPlugin_) return player_.get();
    triedPlugin_ = true;
    // The library stays loaded for the rest of the run: the player's code lives in it.
    QLibrary plugin(pluginPath_);
    if (const auto create = reinterpret_cast<CreateWavePlayer>(plugin.resolve(kCreateWavePlayerEntry))) {
        player_.reset(create());
    }
    return player_.get();
}

bool WaveSound::Play(const QString& path, unsigned flags) {
    // A sound still playing is not cut off by the next one.
    if ((flags & SoundFlags::NoStop) && player_ && player_->IsPlaying()) return false;
    WavePlayer* player = QFileInfo(path).isFile() ? Player() : nullptr;
    if (!player) {
        QApplication::beep();
        return true;
    }
    player->Play(path);
    return true;
}

double PrimaryScreen::WidthTwips() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() * kTwipsPerPixel : 12000.0;
}

double PrimaryScreen::HeightTwips() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() * kTwipsPerPixel : 9000.0;
}

LockFileInstanceGuard::LockFileInstanceGuard() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    lock_ = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("qm.lock")));
    lock_->setStaleLockTime(0);
    previous_ = !lock_->tryLock(0);
}

QString ProcessFolders::ProgramFolder() const {
    return QCoreApplication::applicationDirPath();
}
QString ProcessFolders::CurrentDirectory() const {
    return QDir::currentPath();
}

void DesktopWindowSystem::SetTopmost(QWidget& window) {
    if (window.windowFlags() & Qt::WindowStaysOnTopHint) return;
    const bool visible = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (visible) window.show();
}

bool DesktopWindowSystem::SetLayeredAlpha(QWidget& window, int alpha) {
    window.setWindowOpacity(alpha / 255.0);
    return true;
}

namespace {
// Moves a window with the pointer until the button is released, where the window system has no move of
// its own to offer.
class PointerMove : public QObject {
public:
    PointerMove(QWidget& window, QPoint start)
        : QObject(&window), window_(window), offset_(start - window.pos()) {
        window.grabMouse();
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            window_.move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - offset_);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            window_.releaseMouse();
            qApp->removeEventFilter(this);
            deleteLater();
            return false;
        }
        return false;
    }

private:
    QWidget& window_;
    QPoint offset_;
};

// Waits for the pointer to travel with the left button held before the move begins, so that a press
// that only clicks or double clicks reaches its control as usual.
class PendingMove : public QObject {
public:
    PendingMove(QWidget& window, QPoint start) : QObject(&window), window_(window), start_(start) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick) {
            Finish();
        } else if (event->type() == QEvent::MouseMove) {
            auto* move = static_cast<QMouseEvent*>(event);
            if (!(move->buttons() & Qt::LeftButton)) {
                Finish();
            } else if ((move->globalPosition().toPoint() - start_).manhattanLength() >=
                       QApplication::startDragDistance()) {
                Finish();
                if (!window_.windowHandle() || !window_.windowHandle()->startSystemMove()) {
                    new PointerMove(window_, start_);  // a child of the window; deletes itself on release
                }
                return true;
            }
        }
        return false;
    }

private:
    void Finish() {
        qApp->removeEventFilter(this);
        deleteLater();
    }
    QWidget& window_;
    QPoint start_;
};
}  // namespace

void DesktopWindowSystem::BeginMove(QWidget& window) {
    new PendingMove(*window.window(), QCursor::pos());  // a child of the window; deletes itself when done
}

void DesktopWindowSystem::SetCapture(QWidget& widget) {
    widget.grabMouse();
}

void DesktopWindowSystem::ReleaseCapture() {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

Colour DesktopWindowSystem::PixelColour(QWidget& widget, const QPoint& pixel) {
    // The widget's own drawing, read where the window shows it: exact whatever the compositor or the
    // windows in front of it do, and readable where the screen cannot be grabbed.
    if (!widget.isVisible()) return InvalidColour;
    return RenderedPixel(widget, pixel);
}

}  // namespace platform
