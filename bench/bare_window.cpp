// The yardstick for start-up time and memory: a bare main window of the program's size with
// one menu, and nothing else. bench_startup runs it beside the program.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("Datei"));
    file->addAction(QStringLiteral("Beenden"), &app, &QApplication::quit);
    window.resize(850, 698);
    window.show();
    return app.exec();
}
