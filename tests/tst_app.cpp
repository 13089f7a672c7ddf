#include <QAction>
#include <QMenu>
#include <QTest>

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/Startup.h"
#include "mainwindow/MenuBar1.h"
#include "support/TestMain.h"

class TestApp : public QObject
{
    Q_OBJECT

private slots:
    void startupOrder()
    {
        QCOMPARE(Startup::Trace(), QStringList({"FileTypes", "App", "MenuHandlers"}));
        QVERIFY(App::instance() != nullptr);
        QCOMPARE(App::instance()->MenuBar(), MenuBar1::instance());
    }

    void defaults()
    {
        // A fresh application object, not the registered one whose state tests may change.
        const App& app = *App::instance();
        QCOMPARE(app.Sprache, QStringLiteral("DE"));
        QCOMPARE(app.Scalefaktor, 7);
        QCOMPARE(app.QRfehlerkorrektur, 0);
        QCOMPARE(app.Bewertung, 0.0);
        QVERIFY(app.settAutoUpdate);
        QVERIFY(app.settToolTippQR);
        QVERIFY(app.settScaleUeberschreiben);
        QVERIFY(!app.settBewertungszufall);
        QVERIFY(!app.settLoeschen);
        QVERIFY(!app.settLetztePosition);
        QVERIFY(!app.settNotifiFull);
        QVERIFY(!app.CheckerQRuebernehmen);
        QVERIFY(app.Werbetext1.isEmpty());
        QVERIFY(app.QRinfo.isEmpty());
        QVERIFY(app.Zuletzt.isEmpty());
        QVERIFY(!app.p);
        QCOMPARE(app.ShortVersion, QStringLiteral("7.8.1.1"));
        QCOMPARE(app.MajorVersion, 7);
        QCOMPARE(app.MinorVersion, 8);
        QCOMPARE(app.BugVersion, 1);
        QCOMPARE(app.NonReleaseVersion, 1);
        QCOMPARE(app.StageCode, 3);
        QCOMPARE(app.PackageInfo, QStringLiteral("Erstellen Sie QR-Codes."));
    }

    void buildMoment()
    {
        const App& app = *App::instance();
        QDateTime a = app.Erstellungsdatum();
        const QDateTime b = app.Erstellungsdatum();
        QCOMPARE(a, QDateTime(QDate(2026, 9, 19), QTime(17, 16, 6)));
        a = a.addDays(3); // a caller's change does not reach the next call
        QCOMPARE(app.Erstellungsdatum(), b);
    }

    void menuBindings_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("bound");
        QTest::newRow("export") << "ExportQRPNG" << true;
        QTest::newRow("pdf only code") << "PDFPDFnurQR" << true;
        QTest::newRow("hidden twin") << "ExportQRCodePDFnurQR" << true;
        QTest::newRow("maps") << "MapsOrtungundNavigation" << true;
        QTest::newRow("indexed") << "QRVorlagenTOTPCode" << true;
        QTest::newRow("umlaut") << "DateiÖffnen" << true;
        QTest::newRow("beta note") << "BetaWarumBeta" << true;
        QTest::newRow("edit menu") << "EditCopy" << false;
        QTest::newRow("separator") << "UntitledSeparator" << false;
        QTest::newRow("sub-menu") << "DateiExportQR" << false;
    }
    void menuBindings()
    {
        QFETCH(QString, item);
        QFETCH(bool, bound);
        QCOMPARE(App::instance()->HasMenuHandler(item), bound);
    }

    void everyCommandItemHasAHandler()
    {
        MenuBar1* bar = MenuBar1::instance();
        int commands = 0;
        for (QAction* action : bar->findChildren<QAction*>()) {
            if (action->isSeparator() || action->menu() || action->objectName().isEmpty())
                continue;
            if (action->objectName().startsWith(QLatin1String("Edit")))
                continue;
            ++commands;
            QVERIFY2(App::instance()->HasMenuHandler(action->objectName()),
                     qPrintable(action->objectName()));
        }
        QVERIFY(commands > 0);
    }

    void fileMenuShape()
    {
        QMenu* file = MenuBar1::instance()->Menu(QStringLiteral("Datei"));
        QVERIFY(file);
        QCOMPARE(file->actions().size(), 15);
        QMenu* exports = MenuBar1::instance()->Menu(QStringLiteral("DateiExportQR"));
        QCOMPARE(exports->actions().size(), 19);
        QCOMPARE(MenuBar1::instance()->Item(QStringLiteral("DateiBeenden"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+Q")));
        QStringList tops;
        for (QAction* a : MenuBar1::instance()->actions())
            tops << a->text();
        QCOMPARE(tops, QStringList({"&Datei", "&Bearbeiten", "QR-&Vorlagen", "&Ansicht",
                                    "&Einstellungen", "&?"}));
    }
};

VELTRANO_TEST_MAIN(TestApp)
#include "tst_app.moc"
