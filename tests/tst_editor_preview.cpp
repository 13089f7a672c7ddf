// The code editor's preview window: the code of the text handed over, stretched over its
// 200 x 200 canvas, closed by a click or Esc.
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "app/App.h"
#include "canvas/Composition.h"
#include "export/embed/EmbedDialog.h"
#include "generation/QrCodeModel.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "platform/Platform.h"
#include "support/Shots.h"
#include "support/TestMain.h"
#include "support/UseLanguage.h"
#include "support/WindowControls.h"
#include "tools/editor/frmProgrammieren.h"
#include "tools/editor/frmTesten.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"

class TestEditorPreview : public QObject
{
    Q_OBJECT

    Window1* m_main = nullptr;
    QPointer<frmProgrammieren> m_editor;

    // Hands the text over with the test button; the preview it opens.
    frmTesten* testText(const QString& text)
    {
        m_editor->txtProgrammierung->setPlainText(text);
        QTest::mouseClick(m_editor->pbTesten, Qt::LeftButton);
        return qobject_cast<frmTesten*>(QApplication::activeModalWidget());
    }

    // The main preview's own picture (the code alone), once it shows the latest payload.
    QImage mainPicture()
    {
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!m_main->CheckPending(), 30000); }();
        return m_main->Canvas1->Backdrop();
    }

private slots:
    void initTestCase()
    {
        m_main = Window1::instance();
        m_main->Timer1->stop();
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
        QTRY_VERIFY_WITH_TIMEOUT(!m_main->CheckPending(), 30000);
    }

    void init()
    {
        useLanguage(QStringLiteral("DE"));
        m_editor = frmProgrammieren::showEmpty(&App::instance()->Services());
    }

    void cleanup()
    {
        if (frmTesten::isOpen())
            frmTesten::instance()->close();
        if (m_editor)
            m_editor->close();
        QTRY_VERIFY(!m_editor);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        App::instance()->Code().setTextLine({});
    }

    // Small and large codes alike fill the 200 x 200 canvas, each side stretched on its own.
    void showsTheHandedOverCode_data()
    {
        QTest::addColumn<int>("scaleRow");
        QTest::addColumn<QString>("text");
        QTest::newRow("small code, enlarged") << 0 << "Hallo";
        QTest::newRow("large code, shrunk") << 19 << "Ein längerer Text für einen größeren Code";
    }
    void showsTheHandedOverCode()
    {
        QFETCH(int, scaleRow);
        QFETCH(QString, text);
        windowControl<QComboBox>("PopupMenu1")->setCurrentIndex(scaleRow);
        frmTesten* preview = testText(text);
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->windowModality(), Qt::ApplicationModal);
        QCOMPARE(preview->size(), QSize(200, 200));
        // The test button sets scale 3 and hands the text over before the preview draws it.
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->currentIndex(), 2);
        QCOMPARE(App::instance()->Code().payload(), text);
        QVERIFY(m_editor && m_editor->isVisible());
        QCOMPARE(m_editor->text(), text);

        const QImage shown = preview->Canvas1->Backdrop();
        QCOMPARE(shown.size(), QSize(200, 200));
        const QImage main = mainPicture();
        QVERIFY(main.width() != 200);
        QCOMPARE(shown, Composition::stretched(main, QSize(200, 200)));
        saveScreenshot(*m_editor, QStringLiteral("editor_%1").arg(scaleRow));
        saveScreenshot(*preview, QStringLiteral("editor_preview_%1").arg(scaleRow));
    }

    // Only the code: a text line drawn over the main preview does not come along.
    void textLineIsLeftOut()
    {
        QrCodeModel::TextLine line;
        line.text = QStringLiteral("WERBUNG");
        line.enabled = true;
        line.place = QPoint(4, 4);
        App::instance()->Code().setTextLine(line);
        frmTesten* preview = testText(QStringLiteral("Mit Textzeile"));
        QVERIFY(preview);
        const QImage withLine = Composition::stretched(EmbedDialog::modelSnapshot(), QSize(200, 200));
        const QImage bare = Composition::stretched(mainPicture(), QSize(200, 200));
        QVERIFY(withLine != bare);
        QCOMPARE(preview->Canvas1->Backdrop(), bare);
    }

    // Each test shows the code of that moment; the editor keeps its text.
    void eachTestShowsTheCodeOfItsMoment()
    {
        frmTesten* first = testText(QStringLiteral("Erster"));
        QVERIFY(first);
        const QImage firstPicture = first->Canvas1->Backdrop();
        first->close();
        QVERIFY(!frmTesten::isOpen());
        frmTesten* second = testText(QStringLiteral("Zweiter, anderer Text"));
        QVERIFY(second);
        QVERIFY(second != first);
        QVERIFY(second->Canvas1->Backdrop() != firstPicture);
        QCOMPARE(second->Canvas1->Backdrop(), Composition::stretched(mainPicture(), QSize(200, 200)));
    }

    void closesOnClickOrEscape_data()
    {
        QTest::addColumn<bool>("click");
        QTest::newRow("click") << true;
        QTest::newRow("Esc") << false;
    }
    void closesOnClickOrEscape()
    {
        QFETCH(bool, click);
        QPointer<frmTesten> preview = testText(QStringLiteral("Schließen"));
        QVERIFY(preview);
        if (click)
            QTest::mouseClick(preview->Canvas1, Qt::LeftButton, {}, QPoint(150, 30));
        else
            QTest::keyClick(preview, Qt::Key_Escape);
        QVERIFY(!frmTesten::isOpen());
        QTRY_VERIFY(!preview);
        // Back in the editor, which is still open with its text.
        QVERIFY(m_editor && m_editor->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), m_editor.data());
        QCOMPARE(m_editor->text(), QStringLiteral("Schließen"));
    }

    void titleAndTooltip_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("DE") << "DE"
                            << "Testen"
                            << "Klicken zum Schließen.";
        QTest::newRow("EN") << "EN"
                            << "Testing"
                            << "Click to close.";
        // A code the program has no texts for shows the German ones.
        QTest::newRow("other") << "FR"
                               << "Testen"
                               << "Klicken zum Schließen.";
    }
    void titleAndTooltip()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, tooltip);
        useLanguage(language);
        frmTesten* preview = testText(QStringLiteral("Sprache"));
        QVERIFY(preview);
        QCOMPARE(preview->windowTitle(), title);
        QVERIFY(preview->Canvas1->toolTip().isEmpty());
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), preview->Canvas1->mapToGlobal(QPointF(10, 10)));
        QApplication::sendEvent(preview->Canvas1, &enter);
        QCOMPARE(preview->Canvas1->toolTip(), tooltip);
    }

    // An empty text hands over an empty payload: the preview opens on an empty canvas.
    void emptyTextShowsNothing()
    {
        frmTesten* preview = testText(QString());
        QVERIFY(preview);
        const QImage shown = preview->Canvas1->Backdrop();
        QVERIFY(shown.isNull() || shown.pixelColor(100, 100).alpha() == 0);
    }
};

VELTRANO_TEST_MAIN(TestEditorPreview)
#include "tst_editor_preview.moc"
