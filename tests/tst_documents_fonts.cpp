// A document's text-line font between two machines whose font lists differ: saved on one,
// opened on the other, it keeps its font wherever that machine has it, and says so where it
// has not; a family that one machine has from two makers is found on the other too.
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cstring>
#include <optional>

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

// A font of the packages the program installs, which a test gives a second maker.
const QString kFontFile = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
const QString kFamily = QStringLiteral("DejaVu Serif");

// The font with another maker (the OS/2 table's vendor, which fontconfig names the foundry);
// empty when the file has no such table.
QByteArray withMaker(QByteArray font, const char (&vendor)[5])
{
    const auto* bytes = reinterpret_cast<const uchar*>(font.constData());
    if (font.size() < 12)
        return {};
    const int tables = qFromBigEndian<quint16>(bytes + 4);
    for (int i = 0; i < tables && 12 + 16 * (i + 1) <= font.size(); ++i) {
        const uchar* record = bytes + 12 + 16 * i;
        const quint32 offset = qFromBigEndian<quint32>(record + 8);
        if (std::memcmp(record, "OS/2", 4) == 0 && offset + 62 <= quint32(font.size())) {
            std::memcpy(font.data() + offset + 58, vendor, 4);
            return font;
        }
    }
    return {};
}

// While it lives, this machine has the family from a second maker too, and Qt lists each
// as "Family [Maker]".
class SecondMaker
{
public:
    SecondMaker()
    {
        QFile file(kFontFile);
        if (file.open(QIODevice::ReadOnly))
            m_id = QFontDatabase::addApplicationFontFromData(withMaker(file.readAll(), "URW "));
    }
    ~SecondMaker()
    {
        if (m_id >= 0)
            QFontDatabase::removeApplicationFont(m_id);
    }
    SecondMaker(const SecondMaker&) = delete;
    SecondMaker& operator=(const SecondMaker&) = delete;

private:
    int m_id = -1;
};

// The popup's rows of the family, each with its maker, in the order Qt lists them.
QStringList makerRows(const QComboBox* fonts)
{
    QStringList rows;
    for (int i = 0; i < fonts->count(); ++i) {
        if (fonts->itemText(i).startsWith(kFamily + QStringLiteral(" [")))
            rows << fonts->itemText(i);
    }
    return rows;
}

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
        startAgain();
    }
    // A fresh window with the fonts Qt lists here.
    void startOnThisMachine()
    {
        TextLineFonts::setFamiliesSource({});
        startAgain();
    }
    void startAgain()
    {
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

    // Qt's own list where one family comes from two makers: it names each row "Family [Maker]".
    // A document names the family alone, so that it opens on a machine with one maker or two;
    // a maker that an older document names is taken where this machine has it. A fresh window,
    // with no font chosen, writes the document's family again on its next save, also where
    // this machine lacks it.
    void familyFromTwoMakers_data()
    {
        QTest::addColumn<QString>("savedMaker"); // empty: saved where one maker has the family
        QTest::addColumn<QString>("writtenAs");  // the file's family; empty: as the program wrote it
        QTest::addColumn<bool>("openedWithTwo");
        QTest::addColumn<QString>("opensWith"); // the row shown; "first": the family's first row; empty: none
        const QString urw = kFamily + QStringLiteral(" [URW ]");
        const QString own = kFamily + QStringLiteral(" [PfEd]");
        QTest::newRow("two makers, opened with one") << "URW "
                                                     << "" << false << kFamily;
        QTest::newRow("one maker, opened with two") << ""
                                                    << "" << true << "first";
        QTest::newRow("two makers, the one maker") << "URW "
                                                   << "" << true << urw;
        QTest::newRow("two makers, the other maker") << "PfEd"
                                                     << "" << true << own;
        QTest::newRow("older file naming its maker, one here") << "PfEd" << urw << false << kFamily;
        QTest::newRow("older file naming its maker, two here") << "PfEd" << urw << true << urw;
        QTest::newRow("another case") << ""
                                      << "dejavu SERIF" << false << kFamily;
        QTest::newRow("family missing") << ""
                                        << "Nirgends Grotesk" << false << "";
        QTest::newRow("family missing, two makers here") << ""
                                                         << "Nirgends Grotesk" << true << "";
    }

    void familyFromTwoMakers()
    {
        QFETCH(QString, savedMaker);
        QFETCH(QString, writtenAs);
        QFETCH(bool, openedWithTwo);
        QFETCH(QString, opensWith);
        QVERIFY2(QFile::exists(kFontFile), "DejaVu Serif (fonts-dejavu-core) is not installed");

        std::optional<SecondMaker> maker;
        if (!savedMaker.isEmpty())
            maker.emplace();
        startOnThisMachine();
        auto* fonts = windowControl<QComboBox>("PopupMenu3");
        QCOMPARE(makerRows(fonts).size(), savedMaker.isEmpty() ? 0 : 2);
        const QString chosen = savedMaker.isEmpty() ? kFamily : kFamily + " [" + savedMaker + "]";
        windowControl<CustomCheckBox>("CheckBox1")->setChecked(true);
        type(windowControl<QLineEdit>("txtText"), QStringLiteral("Schrift"));
        fonts->setCurrentIndex(fonts->findText(chosen, Qt::MatchExactly));
        QCOMPARE(fonts->currentText(), chosen);
        const QString file = folder.filePath(QStringLiteral("Zwei Hersteller.vlnr"));
        fake.fileAnswers << file;
        window()->BetaSpeichernunter()->trigger();
        QByteArray xml = fileBytes(file);
        QCOMPARE(elementText(xml, QStringLiteral("SchriftartName")), kFamily);
        if (!writtenAs.isEmpty()) {
            xml = withElement(xml, QStringLiteral("SchriftartName"), writtenAs);
            QVERIFY(writeFile(file, xml));
        }

        maker.reset();
        if (openedWithTwo)
            maker.emplace();
        startOnThisMachine();
        fonts = windowControl<QComboBox>("PopupMenu3");
        QCOMPARE(fonts->currentIndex(), -1);
        if (opensWith == QLatin1String("first"))
            opensWith = makerRows(fonts).value(0);
        const QString before = App::instance()->Code().textLine().font.family();
        fake.messages.clear();
        fake.fileAnswers << file;
        window()->BetaÖffnen()->trigger();
        settle();
        QCOMPARE(fake.messages, opensWith.isEmpty() ? QStringList{kNoFontHere} : QStringList());
        QCOMPARE(fonts->currentText(), opensWith);
        QCOMPARE(App::instance()->Code().textLine().font.family(), opensWith.isEmpty() ? before : opensWith);

        const QString again = folder.filePath(QStringLiteral("Wieder gespeichert.vlnr"));
        fake.fileAnswers << again;
        window()->BetaSpeichernunter()->trigger();
        QCOMPARE(elementText(fileBytes(again), QStringLiteral("SchriftartName")),
                 opensWith.isEmpty() ? writtenAs : kFamily);
    }
};

VELTRANO_TEST_MAIN(TestDocumentsFonts)
#include "tst_documents_fonts.moc"
