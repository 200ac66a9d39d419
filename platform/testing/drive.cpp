/*
 * Drives a window in tests with pointer and key events, and reads back what it shows. Points come
 * in twips and pass through Pixel. The pointer functions all go through Send, which shows the
 * window first if it has no native handle yet.
 */
#include "platform/testing/drive.h"

#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace platform::testing {

namespace {
QPoint Pixel(double x, double y) {
    // 15 twips make a pixel and the fraction is cut off: 100 twips give pixel 6.
    return QPoint(int(x / 15.0), int(y / 15.0));
}

QWindow* Handle(QWidget& window) {
    if (!window.windowHandle()) ShowForTest(window);
    return window.windowHandle();
}
}  // namespace

void ShowForTest(QWidget& window) {
    if (!window.isVisible()) window.show();
    (void)QTest::qWaitForWindowExposed(&window, 1000);
}

namespace {
// Sent to the window, whose routing finds the topmost control under the point, as for the window
// system's own events; the double click is sent as such, free of timing.
void Send(QWidget& window, QEvent::Type type, double x, double y, Qt::MouseButton button,
          Qt::MouseButtons held) {
    QWindow* handle = Handle(window);
    const QPointF local = Pixel(x, y);
    QMouseEvent event(type, local, handle->mapToGlobal(local), button, held, Qt::NoModifier);
    // Delivered before the call returns, so the event can live on the stack and a test can check
    // the effect at once.
    QGuiApplication::sendEvent(handle, &event);
}
}  // namespace

void PressAt(QWidget& window, double x, double y, Qt::MouseButton button) {
    Send(window, QEvent::MouseButtonPress, x, y, button, button);
}

void ReleaseAt(QWidget& window, double x, double y, Qt::MouseButton button) {
    // Qt's held buttons describe the state after the event: a press includes its own button, a
    // release no longer does.
    Send(window, QEvent::MouseButtonRelease, x, y, button, Qt::NoButton);
}

void ClickAt(QWidget& window, double x, double y, Qt::MouseButton button) {
    PressAt(window, x, y, button);
    ReleaseAt(window, x, y, button);
}

void DoubleClickAt(QWidget& window, double x, double y) {
    // The full sequence is press, release, double click, release; the second press arrives as the
    // double click itself.
    ClickAt(window, x, y);
    Send(window, QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, Qt::LeftButton);
    ReleaseAt(window, x, y);
}

void MoveTo(QWidget& window, double x, double y, Qt::MouseButtons held) {
    Send(window, QEvent::MouseMove, x, y, Qt::NoButton, held);
}

void TypeText(QWidget& widget, const QString& text) {
    for (const QChar c : text) {
        // ASCII letters map to the key of their capital, so 'a' gives Qt::Key_A; other characters
        // have no key here and arrive by the event's text alone.
        const auto key = c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, &widget, key, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, &widget, key, QString(c), Qt::NoModifier);
    }
}

QString ControlAt(QWidget& window, double x, double y) {
    // Null where no child lies, which gives the empty name. An underscore marks an inner part, as
    // in the "_bar" that a VScrollBar appends, so the climb ends at the first name without one.
    QWidget* hit = window.childAt(Pixel(x, y));
    // Inner parts of compound controls answer with the control that holds them.
    while (hit && hit->objectName().contains('_')) hit = hit->parentWidget();
    return hit ? hit->objectName() : QString();
}

QString SaveSnapshot(QWidget& window, const QString& scene) {
    QString folder = qEnvironmentVariable("QM_SNAPSHOT_DIR");
    if (folder.isEmpty()) folder = QStringLiteral(QM_DEFAULT_SNAPSHOT_DIR);
    // Saving an image does not create missing folders.
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(scene + ".png");
    window.grab().save(path);
    return path;
}

}  // namespace platform::testing
