// Every caption, cue text and popup row of the main window fits its box with the font the
// control shows it in, in German and in English: each content page and each styling tab is brought to the front in turn,
// and every visible control on the window is measured, whichever class owns it.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>

#include "app/App.h"
#include "generation/QrCodeModel.h"
#include "mainwindow/Window1.h"
#include "mainwindow/panels/InputPanel.h"
#include "support/CaptionFit.h"
#include "support/TestMain.h"
#include "widgets/CustomButton.h"
#include "widgets/PagePanel.h"
#include "widgets/TabPanel.h"
#include "widgets/ToggleFace.h"

using namespace CaptionFit;

class TestCaptionFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Window1* w = Window1::instance();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        m_pages = w->findChild<PagePanel*>();
        m_tabs = w->findChild<TabPanel*>();
        QVERIFY(m_pages);
        QVERIFY(m_tabs);
    }

    // A list is measured only when it first opens: it opens then as wide as its widest
    // row, below the box's left edge and within the screen. (Before the captions below, which
    // open every list again.)
    void listFitsWhenFirstOpened_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("tab");
        QTest::newRow("link templates") << QStringLiteral("cmbLinks") << 1 << 0;
        QTest::newRow("emoji") << QStringLiteral("popTXTEmojis") << 0 << 3;
    }
    void listFitsWhenFirstOpened()
    {
        QFETCH(QString, name);
        QFETCH(int, page);
        QFETCH(int, tab);
        Window1::instance()->inputPanel()->showPage(page);
        m_tabs->setSelectedPanelIndex(tab);
        QCoreApplication::processEvents();
        auto* combo = Window1::instance()->findChild<QComboBox*>(name);
        QVERIFY(combo);
        const std::optional<Misfit> widest = widestRow(combo);
        QVERIFY(widest);
        QVERIFY(widest->needed.width() > combo->width()); // else the case proves nothing

        combo->showPopup();
        const QRect list = combo->view()->window()->geometry();
        combo->hidePopup();
        QVERIFY2(list.width() >= widest->needed.width(),
                 qPrintable(QStringLiteral("\"%1\" needs %2 px, the list has %3")
                                .arg(widest->text)
                                .arg(widest->needed.width())
                                .arg(list.width())));
        QCOMPARE(list.left(), combo->mapToGlobal(QPoint(0, 0)).x());
        QVERIFY(combo->screen()->availableGeometry().contains(list));
    }

    void everyCaptionFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("textLine");
        for (const char* language : {"DE", "EN"}) {
            const QString code = QString::fromLatin1(language);
            for (int page = 0; page < 14; ++page)
                QTest::addRow("%s page %d", language, page + 1) << code << page << 0 << false;
            for (int tab = 0; tab < 5; ++tab)
                QTest::addRow("%s tab %d", language, tab + 1) << code << 0 << tab << false;
            // The line of text under the code shows only when switched on.
            for (int tab = 0; tab < 5; ++tab)
                QTest::addRow("%s tab %d, text line on", language, tab + 1) << code << 0 << tab << true;
        }
    }

    void everyCaptionFits()
    {
        QFETCH(QString, language);
        QFETCH(int, page);
        QFETCH(int, tab);
        QFETCH(bool, textLine);
        if (App::instance()->Sprache != language)
            Window1::instance()->Sprache(language);
        QrCodeModel::TextLine line = App::instance()->Code().textLine();
        line.enabled = textLine;
        if (line.text.isEmpty())
            line.text = QStringLiteral("Beispieltext"); // the sample the line starts with
        App::instance()->Code().setTextLine(line);
        QVERIFY(page < m_pages->PanelCount());
        QVERIFY(tab < m_tabs->count());
        Window1::instance()->inputPanel()->showPage(page);
        m_tabs->setSelectedPanelIndex(tab);
        QCoreApplication::processEvents();

        QStringList misfits;
        const auto controls = Window1::instance()->findChildren<QWidget*>();
        for (const QWidget* w : controls) {
            if (!w->isVisible() || w->window() != Window1::instance())
                continue;
            if (const auto misfit = misfitOf(w))
                misfits << describe(w, *misfit);
        }
        misfits.removeDuplicates();
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
    }

private:
    PagePanel* m_pages = nullptr;
    TabPanel* m_tabs = nullptr;
};

VELTRANO_TEST_MAIN(TestCaptionFit)
#include "tst_caption_fit.moc"
