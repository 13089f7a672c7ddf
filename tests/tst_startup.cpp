#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include "app/App.h"
#include "generation/QrCodeModel.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/Window1.h"
#include "settings/RaziduzoSettings.h"
#include "startup/Startup.h"
#include "support/TestMain.h"

// The main window's opening and every way out of it.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void opening()
    {
        Window1* window = Window1::instance();
        QCOMPARE(Window1::instance(), window); // one main window, however often asked
        QCOMPARE(window->windowTitle(), QStringLiteral("Veltrano V7.8.1.1  (Linux)"));
        QCOMPARE(window->palette().color(QPalette::Window), QColor(208, 215, 226));
        QCOMPARE(window->menuBar(), static_cast<QMenuBar*>(MenuBar1::instance()));
        // The program's one settings store, which every window gets from the start-up.
        QVERIFY(window->mySettings);
        QCOMPARE(window->mySettings, App::instance()->Services().settings);
        QCOMPARE(window->mySettings->GetValue(QStringLiteral("Name")).toString(), QStringLiteral("VLNR"));
        // First start: the defaults stay in force.
        QCOMPARE(App::instance()->Sprache, QStringLiteral("DE"));
        QCOMPARE(App::instance()->Code().style().scale, 7);
    }

    void closingSavesTheSettings()
    {
        Window1* window = Window1::instance();
        const QString file = window->mySettings->FilePath();
        App::instance()->settNotifiFull = true;
        window->close();
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray xml = f.readAll();
        QVERIFY2(xml.contains("namestring=\"settNotifiFull\" valuestring=\"True\""), xml.constData());
    }
};

VELTRANO_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
