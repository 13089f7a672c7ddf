// A document's text-line font between two machines whose font lists differ: saved on one,
// opened on the other, it keeps its font wherever that machine has it, and says so where it
// has not.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "app/App.h"
#include "generation/QrCodeModel.h"
#include "mainwindow/TextLineFonts.h"
#include "mainwindow/Window1.h"
#include "support/DocumentXml.h"
#include "support/FormKit.h"
#include "support/TestMain.h"
#include "widgets/CustomCheckBox.h"

using namespace FormKit;

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The popup leaves the list's first family out, as it does with this machine's.
const QStringList kFirstMachine = {"Erste", "DejaVu Sans", "Liberation Serif", "Liberation Mono"};

const QString kNoFontHere = QStringLiteral("Die Schriftart des Dokuments gibt es auf diesem Rechner nicht; die "
                                           "bisherige Schriftart bleibt.");

} // namespace

class TestDocumentsFonts : public QObject
{
    Q_OBJECT

private:
    TestPlatform fake = formPlatform();
    QTemporaryDir folder;

    // A fresh window on a machine with these fonts.
    void startOn(const QStringList& families)
    {
        TextLineFonts::setFamiliesSource([families] { return families; });
        if (Window1::exists())
            Window1::discard();
        open();
    }

private slots:
    void initTestCase() { Platform::setInstance(&fake); }

    void cleanupTestCase()
    {
        TextLineFonts::setFamiliesSource({});
        Platform::setInstance(nullptr);
    }

    void fontBetweenMachines_data()
    {
        QTest::addColumn<QStringList>("secondMachine");
        QTest::addColumn<bool>("olderFile");    // written before the family was kept
        QTest::addColumn<QString>("opensWith"); // empty: the font the line had
        QTest::addColumn<bool>("said");
        QTest::newRow("the family at another row")
            << QStringList{"Erste", "Liberation Mono", "DejaVu Sans", "Liberation Serif"} << false << "Liberation Serif"
            << false;
        QTest::newRow("the family missing, its row there")
            << QStringList{"Erste", "DejaVu Sans", "Liberation Mono"} << false << "" << true;
        QTest::newRow("the same list") << kFirstMachine << false << "Liberation Serif" << false;
        QTest::newRow("older file: its row")
            << QStringList{"Erste", "Liberation Mono", "DejaVu Sans"} << true << "DejaVu Sans" << false;
        QTest::newRow("older file: its row missing") << QStringList{"Erste", "DejaVu Sans"} << true << "" << true;
    }

    void fontBetweenMachines()
    {
        QFETCH(QStringList, secondMachine);
        QFETCH(bool, olderFile);
        QFETCH(QString, opensWith);
        QFETCH(bool, said);

        startOn(kFirstMachine);
        auto* fonts = windowControl<QComboBox>("PopupMenu3");
        QCOMPARE(fonts->count(), kFirstMachine.size() - 1);
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(true);
        type(windowControl<QLineEdit>("txtText"), QStringLiteral("Schrift"));
        fonts->setCurrentIndex(fonts->findText(QStringLiteral("Liberation Serif")));
        settle();
        QCOMPARE(App::instance()->Code().textLine().font.family(), QStringLiteral("Liberation Serif"));
        const QString file = folder.filePath(QStringLiteral("Schrift.vlnr"));
        fake.fileAnswers << file;
        window()->BetaSpeichernunter()->trigger();
        QByteArray xml = fileBytes(file);
        QCOMPARE(elementText(xml, QStringLiteral("Schriftart")), QStringLiteral("1"));
        QCOMPARE(elementText(xml, QStringLiteral("SchriftartName")), QStringLiteral("Liberation Serif"));
        if (olderFile) {
            xml = QString::fromUtf8(xml)
                      .remove(QRegularExpression(QStringLiteral("<SchriftartName>[^<]*</SchriftartName>\\r\\n")))
                      .toUtf8();
            QVERIFY(writeFile(file, xml));
        }

        startOn(secondMachine);
        const QString before = App::instance()->Code().textLine().font.family();
        QVERIFY(before != QLatin1String("Liberation Serif"));
        fake.messages.clear();
        fake.fileAnswers << file;
        window()->BetaÖffnen()->trigger();
        settle();
        QCOMPARE(fake.messages, said ? QStringList{kNoFontHere} : QStringList());
        const QString expected = opensWith.isEmpty() ? before : opensWith;
        QCOMPARE(App::instance()->Code().textLine().font.family(), expected);
        if (!opensWith.isEmpty())
            QCOMPARE(windowControl<QComboBox>("PopupMenu3")->currentText(), opensWith);
        QCOMPARE(App::instance()->Code().textLine().text, QStringLiteral("Schrift"));
    }
};

VELTRANO_TEST_MAIN(TestDocumentsFonts)
#include "tst_documents_fonts.moc"
