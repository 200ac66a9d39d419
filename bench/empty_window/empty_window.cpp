// The baseline of the desktop benchmark: an empty Qt Widgets window of the main window's size, built with
// the same flags as qm and linking QtWidgets only.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(249, 400);
    window.show();
    return app.exec();
}
