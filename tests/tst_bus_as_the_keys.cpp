// What a screen reader changes over the accessibility bus, it changes as the keys would. A
// text set or inserted into a field keeps to the field's own rule (its validator, its length,
// its page's limit): what the keys could not type is refused or cut as typing cuts it, a text
// they could type is taken, and the output carries what the field shows. The date and time
// pickers step over the bus as Up and Down step them, in the section of the caret, and read
// as what they show.

#include <QAbstractButton>
#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include "app/App.h"
#include "export/embed/frmBase64.h"
#include "mainwindow/Window1.h"
#include "support/AccessibilityBus.h"
#include "support/BusRequests.h"
#include "support/FormKit.h"
#include "support/PickerClicks.h"
#include "support/QuietWindow.h"
#include "support/TestMain.h"
#include "support/TestPlatform.h"
#include "tools/contactfields/frmMehrFelder.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PictureButton.h"
#include "widgets/TabPanel.h"

using namespace FormKit;

namespace {

const QString Editable = QStringLiteral("org.a11y.atspi.EditableText");
const QString Action = QStringLiteral("org.a11y.atspi.Action");
const QString Text = QStringLiteral("org.a11y.atspi.Text");
const QString Accessible = QStringLiteral("org.a11y.atspi.Accessible");

// The pages of the input tab, from 0.
constexpr int TerminPage = 4;
constexpr int BankPage = 10;
constexpr int EpcPage = 11;
constexpr int TweetPage = 13;

// Where a field lies: a page of the main window's input tab, the tab of the line of text
// (switched on), or a window of its own.
const QString Main = QStringLiteral("main");
const QString TextLine = QStringLiteral("text line");
constexpr int TextLineTab = 3;

// What carries the field's text out of the program, read after the field was changed.
enum Output { NoOutput, Base64Size, EpcNotice, TweetText };

QString textOf(const QWidget* field)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return line->text();
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(field))
        return area->toPlainText();
    return {};
}

void setTextOf(QWidget* field, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->setText(text);
    else if (auto* area = qobject_cast<QPlainTextEdit*>(field))
        area->setPlainText(text);
}

QString x(int n, char c = 'x')
{
    return QString(n, QLatin1Char(c));
}

QDateTime valueOf(const QDateTimeEdit* picker)
{
    return picker->dateTime();
}

} // namespace

class TestBusAsTheKeys : public QObject
{
    Q_OBJECT

private:
    TestPlatform fake = formPlatform();
    std::unique_ptr<AccessibilityBus::Presser> presser;
    QPointer<QWidget> m_window; // the window of its own the row opened

    // A request over the bus and its answer, once it came.
    QDBusMessage sent(QWidget* target, const QString& interface, const QString& member,
                      const QVariantList& arguments = {})
    {
        QDBusPendingCall call = presser->call(QAccessible::queryAccessibleInterface(target), interface, member,
                                              arguments);
        if (!QTest::qWaitFor([&call] { return call.isFinished(); }, 30000))
            return {};
        return call.reply();
    }

    // The actions the bridge offers, in its order: the object's own, and a step up and down
    // wherever it offers a value.
    static QStringList actionsOf(QWidget* target)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(target);
        QStringList names = iface->actionInterface() ? iface->actionInterface()->actionNames() : QStringList();
        if (iface->valueInterface()) {
            for (const QString& step :
                 {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()}) {
                if (!names.contains(step))
                    names << step;
            }
        }
        return names;
    }

    bool pressed(QWidget* target, const QString& action)
    {
        const int index = int(actionsOf(target).indexOf(action));
        if (index < 0)
            return false;
        const QDBusMessage answer = sent(target, Action, QStringLiteral("DoAction"), {index});
        return answer.type() == QDBusMessage::ReplyMessage && answer.arguments().value(0).toBool();
    }

    // Switches the line of text in the code on or off as a user does, by its box on its tab.
    static void switchLine(bool on)
    {
        window()->TabPanel1->setSelectedPanelIndex(TextLineTab);
        auto* box = window()->findChild<QAbstractButton*>(QStringLiteral("CheckBox1"));
        QVERIFY(box);
        QTRY_VERIFY(box->isVisible());
        if (box->isChecked() != on)
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QTRY_COMPARE(box->isChecked(), on);
        settle();
    }

    // Opens the window a row names (the page of the main window on show for the others).
    QWidget* openWindow(const QString& name, int page)
    {
        if (name == Main) {
            showPage(page);
            return window();
        }
        if (name == TextLine) {
            switchLine(true);
            return window();
        }
        if (name == QLatin1String("frmMehrFelder")) {
            m_window = frmMehrFelder::open(window(), ContactForm{}, false);
        } else {
            App::OpenWindow(name);
            m_window = QApplication::activeModalWidget();
        }
        if (m_window && !QTest::qWaitForWindowExposed(m_window))
            return nullptr;
        return m_window;
    }

    // The field's text as the output carries it, after the field was changed.
    QString output(QWidget* top, int kind)
    {
        switch (kind) {
        case NoOutput:
            return {};
        case Base64Size: {
            auto* base64 = qobject_cast<frmBase64*>(top);
            if (!base64)
                return QStringLiteral("no Base64 window");
            QTest::mouseClick(base64->Button2, Qt::LeftButton, {}, base64->Button2->rect().center());
            const QString html = base64->TextArea2()->toPlainText();
            const qsizetype at = html.indexOf(QLatin1String("width:"));
            return at < 0 ? QStringLiteral("no size in the code") : html.mid(at + 6).section(QLatin1String("px"), 0, 0);
        }
        case EpcNotice:
            find<QLineEdit>("txtKtoInhaberGC")->setText(QStringLiteral("Max Muster"));
            find<QLineEdit>("txtIBANGC")->setText(QStringLiteral("DE89 3704 0044 0532 0130 00"));
            find<QLineEdit>("txtIBANbetragGC")->setText(QStringLiteral("12"));
            press("pbGiroCodeGEN");
            return payload().split(QLatin1Char('\n')).constLast();
        case TweetText:
            press("pbTweetGEN");
            return QUrl::fromPercentEncoding(payload().section(QLatin1String("text="), 1).toUtf8());
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        const QString missing = BusRequests::showOnTheBus(presser, &fake);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void cleanupTestCase() { Platform::setInstance(nullptr); }

    void init()
    {
        window()->TabPanel1->setSelectedPanelIndex(0);
        window()->inputPanel()->showPage(0);
        payloadArea()->setPlainText(QStringLiteral("https://example.org/wie-mit-den-tasten"));
        settle();
        fake.forget();
    }

    void cleanup()
    {
        switchLine(false);
        if (m_window)
            m_window->close();
        QTRY_VERIFY(!m_window || !m_window->isVisible());
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    void aTextOverTheBusKeepsTheFieldsRule_data()
    {
        QTest::addColumn<QString>("where"); // Main, or the window's name
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("output");

        const QString set = QStringLiteral("SetTextContents");
        const QString insert = QStringLiteral("InsertText");
        const QString remove = QStringLiteral("DeleteText");
        // "Pixel" takes a whole number of pixels, 1 to 32000.
        QTest::newRow("Pixel: letters") << "frmBase64" << 0 << "TextField1"
                                        << "640" << set << QVariantList{"abc"} << "640" << int(Base64Size);
        QTest::newRow("Pixel: too many digits") << "frmBase64" << 0 << "TextField1"
                                                << "640" << set << QVariantList{"99999999"} << "640" << int(Base64Size);
        QTest::newRow("Pixel: a letter inserted")
            << "frmBase64" << 0 << "TextField1"
            << "640" << insert << QVariantList{1, "x", 1} << "640" << int(Base64Size);
        QTest::newRow("Pixel: a digit deleted") << "frmBase64" << 0 << "TextField1"
                                                << "640" << remove << QVariantList{0, 1} << "40" << int(Base64Size);
        QTest::newRow("Pixel: a size the keys type")
            << "frmBase64" << 0 << "TextField1"
            << "640" << set << QVariantList{"1200"} << "1200" << int(Base64Size);
        // The PDF page's sides take 1 to 9999 points.
        QTest::newRow("PDF width: letters") << "frmPDF" << 0 << "txtBreite"
                                            << "300" << set << QVariantList{"abc"} << "300" << int(NoOutput);
        QTest::newRow("PDF width: too many digits") << "frmPDF" << 0 << "txtBreite"
                                                    << "300" << set << QVariantList{"12345"} << "300" << int(NoOutput);
        // IBANs: letters and digits in groups, capitals.
        QTest::newRow("IBAN: umlauts") << Main << BankPage << "txtIBAN"
                                       << "" << set << QVariantList{"DE89 ÄÖÜ"} << "" << int(NoOutput);
        QTest::newRow("IBAN: as the keys type it, grouped")
            << Main << BankPage << "txtIBAN"
            << "" << set << QVariantList{"de89370400440532013000"} << "DE89 3704 0044 0532 0130 00" << int(NoOutput);
        // The check digits are digits: deleting them would put letters in their place.
        QTest::newRow("IBAN: the check digits deleted")
            << Main << BankPage << "txtIBAN"
            << "DE89 AB12" << remove << QVariantList{2, 4} << "DE89 AB12" << int(NoOutput);
        QTest::newRow("GiroCode IBAN: a sign")
            << Main << EpcPage << "txtIBANGC"
            << "DE89" << insert << QVariantList{2, "?", 1} << "DE89" << int(NoOutput);
        QTest::newRow("GiroCode reference: a sign") << Main << EpcPage << "txtKtoReferenzGC"
                                                    << "" << set << QVariantList{"RF18 #"} << "" << int(NoOutput);
        // BICs: eleven characters.
        QTest::newRow("BIC: too long") << Main << BankPage << "txtBIC"
                                       << "" << set << QVariantList{"ABCDEFGHIJKLMN"} << "ABCDEFGHIJK" << int(NoOutput);
        QTest::newRow("GiroCode BIC: inserted, cut where it was put in")
            << Main << EpcPage << "txtBICGC"
            << "ABCDEFGH" << insert << QVariantList{4, "WXYZ", 4} << "ABCDWXYEFGH" << int(NoOutput);
        // The notice: 70 characters, the code carries exactly what the field shows.
        QTest::newRow("notice: too long") << Main << EpcPage << "txtHinweisGC"
                                          << "" << set << QVariantList{x(75, 'n')} << x(70, 'n') << int(EpcNotice);
        QTest::newRow("notice: inserted, cut where it was put in")
            << Main << EpcPage << "txtHinweisGC" << x(68) + "|" << insert << QVariantList{68, "yyy", 3} << x(68) + "y|"
            << int(EpcNotice);
        QTest::newRow("notice: what the keys type")
            << Main << EpcPage << "txtHinweisGC"
            << "" << set << QVariantList{"Danke!"} << "Danke!" << int(EpcNotice);
        // The line of text in the code: 32767 characters.
        QTest::newRow("text line: inserted, cut where it was put in")
            << TextLine << 0 << "txtText"
            << "ab" << insert << QVariantList{1, x(32767), 32767} << "a" + x(32765) + "b" << int(NoOutput);
        // The tweet: 280 characters.
        QTest::newRow("tweet: too long") << Main << TweetPage << "txtTweet"
                                         << "" << set << QVariantList{x(300)} << x(280) << int(TweetText);
        QTest::newRow("tweet: inserted, cut where it was put in")
            << Main << TweetPage << "txtTweet" << x(275, 'a') << insert << QVariantList{270, x(10, 'b'), 10}
            << x(270, 'a') + x(5, 'b') + x(5, 'a') << int(TweetText);
        QTest::newRow("tweet: what the keys type")
            << Main << TweetPage << "txtTweet"
            << "alt" << set << QVariantList{"Hallo Welt"} << "Hallo Welt" << int(TweetText);
    }

    void aTextOverTheBusKeepsTheFieldsRule()
    {
        QFETCH(QString, where);
        QFETCH(int, page);
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, request);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, shown);
        QFETCH(int, output);

        QWidget* top = openWindow(where, page);
        QVERIFY(top);
        QWidget* target = top->findChild<QWidget*>(field);
        QVERIFY(target);
        if (auto* base64 = qobject_cast<frmBase64*>(top)) {
            // The size field takes input once the page and own size are ticked.
            for (QAbstractButton* box :
                 {static_cast<QAbstractButton*>(base64->CheckBox1), static_cast<QAbstractButton*>(base64->CheckBox2)}) {
                QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
                QTRY_VERIFY(box->isChecked());
            }
        }
        QTRY_VERIFY(target->isVisible() && target->isEnabled());
        setTextOf(target, before);
        QCOMPARE(textOf(target), before);

        const QDBusMessage answer = sent(target, Editable, request, arguments);
        QCOMPARE(answer.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(textOf(target), shown);
        // A change the field refused whole is answered as no success, whatever its kind.
        QCOMPARE(answer.arguments().value(0).toBool(), shown != before);
        if (output != NoOutput)
            QCOMPARE(this->output(top, output), shown);
    }

    // Up and Down over the bus, against Up and Down on the keyboard from the same value and
    // section; a picker offers a step only where the key makes one.
    void aPickerStepsAsItsKeys_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("caret"); // a place in the shown text; -1: the focus given over the bus
        QTest::addColumn<bool>("up");

        const QDateTime morning(QDate(2024, 3, 5), QTime(9, 30));
        QTest::newRow("Beginn Uhrzeit, focused over the bus") << Main << "TimeStart" << morning << -1 << true;
        QTest::newRow("Beginn Uhrzeit, hours up") << Main << "TimeStart" << morning << 1 << true;
        QTest::newRow("Beginn Uhrzeit, minutes down") << Main << "TimeStart" << morning << 4 << false;
        QTest::newRow("Ende Uhrzeit, minutes up") << Main << "TimeEnde" << morning << 4 << true;
        QTest::newRow("Ende Uhrzeit, the last hour up")
            << Main << "TimeEnde" << QDateTime(QDate(2024, 3, 5), QTime(23, 10)) << 1 << true;
        QTest::newRow("Beginn, focused over the bus") << Main << "DateStart" << morning << -1 << false;
        QTest::newRow("Beginn, day up") << Main << "DateStart" << morning << 1 << true;
        QTest::newRow("Beginn, month down") << Main << "DateStart" << morning << 4 << false;
        QTest::newRow("Ende, year up") << Main << "DateEnde" << morning << 8 << true;
        QTest::newRow("Geburtstag, day down") << "frmMehrFelder"
                                              << "DateControl1" << QDateTime(QDate(1990, 3, 21), QTime()) << 1 << false;
    }

    void aPickerStepsAsItsKeys()
    {
        QFETCH(QString, where);
        QFETCH(QString, picker);
        QFETCH(QDateTime, start);
        QFETCH(int, caret);
        QFETCH(bool, up);

        QWidget* top = openWindow(where, TerminPage);
        QVERIFY(top);
        QVERIFY(activateWindow(top));
        auto* edit = top->findChild<QDateTimeEdit*>(picker);
        QVERIFY(edit);
        QTRY_VERIFY(edit->isVisible() && edit->isEnabled());
        const auto placeCaret = [&] {
            edit->setDateTime(start);
            if (caret < 0) {
                top->findChild<QLineEdit*>(QStringLiteral("txtTerminZusammen"))->setFocus();
                QVERIFY(pressed(edit, QAccessibleActionInterface::setFocusAction()));
                QTRY_VERIFY(edit->hasFocus());
            } else {
                QVERIFY(clickIntoPicker(edit, caret));
                QTRY_VERIFY(edit->hasFocus());
            }
        };

        placeCaret();
        QTest::keyClick(edit, up ? Qt::Key_Up : Qt::Key_Down);
        const QDateTime byKey = valueOf(edit);
        const QString shownByKey = edit->text();

        placeCaret();
        const QString step = up ? QAccessibleActionInterface::increaseAction()
                                : QAccessibleActionInterface::decreaseAction();
        if (byKey == start) {
            // The key makes no step here: the bus offers none either.
            QVERIFY2(!actionsOf(edit).contains(step), qPrintable(actionsOf(edit).join(u',')));
        } else {
            QVERIFY2(pressed(edit, step), qPrintable(actionsOf(edit).join(u',')));
            QTRY_COMPARE(valueOf(edit), byKey);
        }
        QCOMPARE(edit->text(), shownByKey);

        // What it reads is what it shows; a number that is no date or time it does not offer.
        const QDBusMessage read = sent(edit, Text, QStringLiteral("GetText"), {0, -1});
        QCOMPARE(read.arguments().value(0).toString(), edit->text());
        const QStringList interfaces =
            sent(edit, Accessible, QStringLiteral("GetInterfaces")).arguments().value(0).toStringList();
        QVERIFY2(!interfaces.contains(QStringLiteral("org.a11y.atspi.Value")), qPrintable(interfaces.join(u',')));
    }

    // A time typed in whole over the bus is taken as the keys take it; what no key types is not.
    void aPickerTakesAText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a time") << "10:45"
                                << "10:45";
        QTest::newRow("letters") << "abc"
                                 << "09:30";
    }

    void aPickerTakesAText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QWidget* top = openWindow(Main, TerminPage);
        auto* edit = top->findChild<QDateTimeEdit*>(QStringLiteral("TimeStart"));
        QVERIFY(edit);
        QTRY_VERIFY(edit->isVisible() && edit->isEnabled());
        edit->setTime(QTime(9, 30));
        const QDBusMessage answer = sent(edit, Editable, QStringLiteral("SetTextContents"), {text});
        QCOMPARE(answer.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(edit->time(), QTime::fromString(shown, QStringLiteral("HH:mm")));
    }
};

VELTRANO_TEST_MAIN(TestBusAsTheKeys)
#include "tst_bus_as_the_keys.moc"
