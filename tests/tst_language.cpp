/*
 * Checks that Language::apply switches the program's own texts, Qt's texts and App's Sprache
 * together. The helpers sample and qtSample each look up one text, and Listener counts the change
 * events a window receives. QtTest runs init before each test and data row, so they start in
 * German whatever the one before left. Refused codes must leave all of this untouched, and the
 * last test reaches the language through the settings and the program's start instead of apply.
 */
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "app/App.h"
#include "app/Language.h"
#include "mainwindow/Window1.h"
#include "settings/RaziduzoSettings.h"
#include "startup/Startup.h"
#include "support/TestMain.h"

namespace {

// A window that counts the language changes it hears of.
class Listener : public QWidget
{
public:
    int changes = 0;

protected:
    void changeEvent(QEvent* event) override
    {
        // Counts first, then hands the event on, so the widget still reacts to it as usual.
        if (event->type() == QEvent::LanguageChange)
            ++changes;
        QWidget::changeEvent(event);
    }
};

QString sample()
{
    return QCoreApplication::translate("frmShorterURL", "Abbrechen");
}

// A text of Qt's own, as its file dialog shows it.
QString qtSample()
{
    return QCoreApplication::translate("QFileDialog", "Save As");
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    // The start (as the test program starts) already speaks German in Qt's dialogs.
    void initTestCase() { QCOMPARE(qtSample(), QStringLiteral("Speichern unter")); }

    // initTestCase has already run by then, so its check sees the language the start set, not this
    // one.
    void init() { QVERIFY(Language::apply(QStringLiteral("DE"))); }

    void switchesTheTranslator()
    {
        Listener window;
        QCOMPARE(Language::current(), QStringLiteral("DE"));
        QCOMPARE(sample(), QStringLiteral("Abbrechen"));

        QVERIFY(Language::apply(QStringLiteral("EN")));
        QCOMPARE(Language::current(), QStringLiteral("EN"));
        QCOMPARE(App::instance()->Sprache, QStringLiteral("EN"));
        QCOMPARE(sample(), QStringLiteral("Cancel"));
        QCOMPARE(qtSample(), QStringLiteral("Save As"));
        // Delivered before apply returns, so the caller sees every window switched, once.
        QCOMPARE(window.changes, 1);

        QVERIFY(Language::apply(QStringLiteral("DE")));
        QCOMPARE(Language::current(), QStringLiteral("DE"));
        QCOMPARE(App::instance()->Sprache, QStringLiteral("DE"));
        QCOMPARE(sample(), QStringLiteral("Abbrechen"));
        QCOMPARE(qtSample(), QStringLiteral("Speichern unter"));
        QCOMPARE(window.changes, 2);
    }

    void sameLanguageAgainChangesNothing()
    {
        Listener window;
        QVERIFY(Language::apply(QStringLiteral("EN")));
        // A repeated code still returns true: success means the language is in force, not that
        // something changed. The counter stays at 1.
        QVERIFY(Language::apply(QStringLiteral("EN")));
        QCOMPARE(window.changes, 1);
        QVERIFY(Language::apply(QStringLiteral("DE")));
        QVERIFY(Language::apply(QStringLiteral("DE")));
        QCOMPARE(window.changes, 2);
    }

    void otherCodesChangeNothing_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("code");
        for (const char* from : {"DE", "EN"}) {
            // Case and blanks count, so "en", "De" and " EN" are refused like "FR". Five codes
            // from two languages make ten rows.
            for (const char* code : {"FR", "", "en", "De", " EN"})
                QTest::addRow("%s, then '%s'", from, code) << QString::fromLatin1(from) << QString::fromLatin1(code);
        }
    }
    void otherCodesChangeNothing()
    {
        QFETCH(QString, from);
        QFETCH(QString, code);
        QVERIFY(Language::apply(from));
        const QString text = sample();
        // Made after the switch to the starting language, so 0 below speaks for the refused code
        // alone.
        Listener window;
        QVERIFY(!Language::apply(code));
        QCOMPARE(Language::current(), from);
        QCOMPARE(App::instance()->Sprache, from);
        QCOMPARE(sample(), text);
        QCOMPARE(window.changes, 0);
    }

    // The program starts in the language its settings file holds.
    void startUpAppliesTheStoredLanguage()
    {
        {
            // The inner block destroys the store before the start needs the saved value.
            RaziduzoSettings store;
            store.SetValue(QStringLiteral("settSprache"), QStringLiteral("EN"));
            QVERIFY(store.Save());
        }
        Startup::OpenMainWindow();
        QCOMPARE(App::instance()->Sprache, QStringLiteral("EN"));
        QCOMPARE(Language::current(), QStringLiteral("EN"));
        QCOMPARE(sample(), QStringLiteral("Cancel"));
        Window1* window = Window1::instance();
        window->Timer1->stop();
        QTRY_VERIFY_WITH_TIMEOUT(!window->CheckPending(), 30000);
    }
};

VELTRANO_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
