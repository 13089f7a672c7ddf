// The colour of the line of text over the code, black included, through every way it leaves
// and comes back: a document opened, saved and opened again; the settings kept and read at
// the next start, then the line switched on; a colour chosen in the dialog, then the line
// switched off and on. Each way shows the very colour in the caption, the swatch's colour,
// the line drawn on the preview and what the next save writes.
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "app/App.h"
#include "export/VlnrDocument.h"
#include "generation/ColorText.h"
#include "generation/QrCodeModel.h"
#include "mainwindow/Window1.h"
#include "mainwindow/panels/TextLinePanel.h"
#include "settings/RaziduzoSettings.h"
#include "support/DocumentXml.h"
#include "support/FormKit.h"
#include "support/TestMain.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/Oval.h"

using namespace FormKit;

namespace {

QrCodeModel& code()
{
    return App::instance()->Code();
}

TextLinePanel* panel()
{
    return window()->textLinePanel();
}

CustomCheckBox* lineSwitch()
{
    return windowControl<CustomCheckBox>("CheckBox1");
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

enum class Route { Document, Settings, Dialog };

} // namespace

class TestTextLineColour : public QObject
{
    Q_OBJECT

    TestPlatform fake = formPlatform();
    QTemporaryDir folder;

    QString path(const QString& name) const { return folder.filePath(name); }

    void switchLine(bool on)
    {
        lineSwitch()->setChecked(on);
        QCOMPARE(lineSwitch()->isChecked(), on);
    }

    // Everything the window shows of the line's colour, and what a save would write.
    void verifyShown(const QColor& colour)
    {
        QCOMPARE(panel()->textColour(), colour);
        QCOMPARE(code().textLine().colour, colour);
        QCOMPARE(window()->lblQRtext->palette().color(QPalette::WindowText), colour);
        QCOMPARE(windowControl<QLabel>("lblFarbwertText")->text(), ColorText::format(colour));
        QCOMPARE(windowControl<Oval>("ovalTextfarbe")->FillColor(), colour);
    }

    void saveDocumentAs(const QString& file)
    {
        fake.fileAnswers << file;
        window()->BetaSpeichernunter()->trigger();
        QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.join(u'\n')));
    }

    void openDocument(const QString& file)
    {
        fake.fileAnswers << file;
        window()->BetaÖffnen()->trigger();
        settle();
        QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.join(u'\n')));
    }

    // A colour the window has not shown yet, so nothing passes by standing still.
    void showOtherColour(const QColor& colour)
    {
        panel()->setTextColour(colour == QColor(Qt::blue) ? QColor(Qt::red) : QColor(Qt::blue));
    }

private slots:
    void initTestCase()
    {
        Platform::setInstance(&fake);
        QVERIFY(folder.isValid());
        open();
        payloadArea()->setPlainText(QStringLiteral("Farbe der Textzeile"));
        settle();
    }

    void cleanupTestCase()
    {
        switchLine(false);
        Platform::setInstance(nullptr);
    }

    void init()
    {
        fake.messages.clear();
        fake.fileAnswers.clear();
        fake.colourAnswer = QColor();
    }

    void colourComesBackAsItWas_data()
    {
        QTest::addColumn<int>("route");
        QTest::addColumn<QColor>("colour");
        const QList<std::pair<const char*, QColor>> colours = {{"black", QColor(0, 0, 0)},
                                                               {"white", QColor(255, 255, 255)},
                                                               {"the default", QColor(255, 128, 255)},
                                                               {"green", QColor(0, 128, 0)}};
        const QList<std::pair<const char*, Route>> routes = {{"document", Route::Document},
                                                             {"settings", Route::Settings},
                                                             {"dialog and switch", Route::Dialog}};
        for (const auto& [routeName, route] : routes)
            for (const auto& [colourName, colour] : colours)
                QTest::addRow("%s, %s", routeName, colourName) << int(route) << colour;
    }

    void colourComesBackAsItWas()
    {
        QFETCH(int, route);
        QFETCH(QColor, colour);
        switch (Route(route)) {
        case Route::Document: {
            // A document written with the line on in this colour, as another run left it.
            switchLine(true);
            const QString file = path(QStringLiteral("farbe.vlnr"));
            saveDocumentAs(file);
            QByteArray xml = fileBytes(file);
            xml = withElement(xml, QStringLiteral("Werbetext"), QStringLiteral("True"));
            xml = withElement(xml, QStringLiteral("Textfarbe"), VlnrDocument::colorToXmlString(colour));
            xml = withElement(xml, QStringLiteral("TextfarbeTxt"), ColorText::format(colour).mid(1));
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(xml) == xml.size());
            out.close();
            switchLine(false);
            showOtherColour(colour);

            openDocument(file);
            QVERIFY(lineSwitch()->isChecked());
            verifyShown(colour);

            // Saved over itself, the same colour in both its places; and open again.
            saveDocumentAs(file);
            const QByteArray again = fileBytes(file);
            QCOMPARE(elementText(again, QStringLiteral("Textfarbe")), VlnrDocument::colorToXmlString(colour));
            QCOMPARE(elementText(again, QStringLiteral("TextfarbeTxt")), ColorText::format(colour).mid(1));
            switchLine(false);
            showOtherColour(colour);
            openDocument(file);
            verifyShown(colour);
            switchLine(false);
            break;
        }
        case Route::Settings: {
            // Kept with its save box, read at the next start, then "Text an/aus".
            switchLine(false);
            windowControl<CustomCheckBox>("chkTXTsave")->setChecked(true);
            panel()->setTextColour(colour);
            window()->SettingsSpeichern();
            QCOMPARE(RaziduzoSettings::ValueText(window()->mySettings->Values.value(QStringLiteral("TXTcolor"))),
                     ColorText::format(colour));
            showOtherColour(colour);
            window()->mySettings->Load();
            window()->SettingsLaden();
            payloadArea()->setPlainText(QStringLiteral("Farbe der Textzeile"));
            switchLine(true);
            verifyShown(colour);
            switchLine(false);
            windowControl<CustomCheckBox>("chkTXTsave")->setChecked(false);
            break;
        }
        case Route::Dialog: {
            // Chosen in the colour dialog, then the line off and on again.
            switchLine(true);
            showOtherColour(colour);
            fake.colourAnswer = colour;
            windowControl<CustomButton>("pbTextfarbe")->click();
            QCOMPARE(fake.colourTitles.last(), QStringLiteral("WerbeTXTcolor"));
            verifyShown(colour);
            // Opened again, the dialog starts at the line's colour, black too, so that
            // confirming it unchanged changes nothing; here it is cancelled.
            fake.colourAnswer = QColor();
            windowControl<CustomButton>("pbTextfarbe")->click();
            QCOMPARE(fake.colourStarts.last(), colour);
            verifyShown(colour);
            switchLine(false);
            QCOMPARE(panel()->textColour(), colour);
            switchLine(true);
            verifyShown(colour);
            switchLine(false);
            break;
        }
        }
    }
};

VELTRANO_TEST_MAIN(TestTextLineColour)
#include "tst_text_line_colour.moc"
