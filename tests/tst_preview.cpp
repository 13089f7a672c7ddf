#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include "app/App.h"
#include "generation/QrDecoder.h"
#include "mainwindow/ControlTable.h"
#include "mainwindow/Window1.h"
#include "platform/Platform.h"
#include "support/TestMain.h"
#include "widgets/Canvas.h"
#include "widgets/ColorPicker.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/Oval.h"
#include "widgets/TabPanel.h"
#include "widgets/ToastControl.h"
#include "widgets/tooltip/tooltipContainerVC3.h"

namespace {

// Answers the window's hand-offs: the chosen context-menu row, chance, colours.
class FakePlatform : public Platform
{
public:
    QString menuChoice;      // caption of the row to choose; empty: dismiss
    QStringList menuSeen;    // captions of the last menu, sub-menus included
    QList<int> ints;         // next answers of randomInt
    QList<double> reals;     // next answers of randomReal
    QList<QUrl> opened;
    QColor colourAnswer;
    QStringList sounds;

    QAction* popUp(QMenu& menu, const QPoint&) override
    {
        menuSeen.clear();
        QAction* chosen = nullptr;
        const std::function<void(QMenu&)> walk = [&](QMenu& m) {
            for (QAction* action : m.actions()) {
                menuSeen << action->text();
                if (action->menu())
                    walk(*action->menu());
                else if (!menuChoice.isEmpty() && action->text() == menuChoice)
                    chosen = action;
            }
        };
        walk(menu);
        return chosen;
    }
    int randomInt(int low, int) override { return ints.isEmpty() ? low : ints.takeFirst(); }
    double randomReal() override { return reals.isEmpty() ? 0.0 : reals.takeFirst(); }
    bool openUrl(const QUrl& url) override
    {
        opened << url;
        return true;
    }
    QColor chooseColor(QWidget*, const QColor&, const QString&) override { return colourAnswer; }
    void playSound(const QString& fileName) override { sounds << fileName; }
    void beep() override {}
};

Window1* window()
{
    return Window1::instance();
}

DecodeResult readPreview()
{
    return QrDecoder::decode(window()->PreviewSnapshot());
}

QString checkerCaption()
{
    return window()->TabPanel1->TabCaption(4);
}

QStringList toastTitles()
{
    QStringList titles;
    for (QFrame* note : window()->NotificationProvider1->Notes()) {
        for (QLabel* label : note->findChildren<QLabel*>())
            titles << label->text();
    }
    return titles;
}

// Types a text into the payload one key at a time, as a user does.
void typePayload(const QString& text)
{
    QPlainTextEdit* area = window()->TextArea1;
    area->setFocus();
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(area, Qt::Key_Return);
        else
            QTest::keyClicks(area, QString(c));
    }
}

void clearPayload()
{
    window()->TextArea1->setPlainText(QString());
}

} // namespace

class TestPreview : public QObject
{
    Q_OBJECT

private:
    FakePlatform fake;

private slots:
    void initTestCase()
    {
        Platform::setInstance(&fake);
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }

    void cleanupTestCase() { Platform::setInstance(nullptr); }

    // The sample code at the start: scale 7, border 2, level L.
    void sampleCodeAtStart()
    {
        Window1* w = window();
        QCOMPARE(w->TextArea1->toPlainText(), QStringLiteral("Mein erster QR-Code!"));
        QCOMPARE(w->Canvas1->Backdrop().size(), QSize(406, 406));
        QCOMPARE(w->Canvas1->width(), 406);
        QCOMPARE(w->lblPix->text(), QStringLiteral("406 x 406 px"));
        QCOMPARE(checkerCaption(), QStringLiteral("Überprüfung: OK"));
        QCOMPARE(w->lblCodeType->text(), QStringLiteral("QR-Code erkannt"));
        QCOMPARE(w->lblCodeType->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(w->txtQRInhalt->toPlainText(), QStringLiteral("Mein erster QR-Code!"));
        // Centred in the 850 pixels of the content area.
        QCOMPARE(ControlTable::windowGeometry(w->Canvas1).left(), 222);
        w->grab().save(QStringLiteral("preview_start.png"));
    }
};

VELTRANO_TEST_MAIN(TestPreview)
#include "tst_preview.moc"
