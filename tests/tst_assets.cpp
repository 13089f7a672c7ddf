/*
 * Tests the picture and text-list loading behind Assets, the catalogue table it is checked
 * against, and the menu icons built on it. An observer records the file names Assets tries to
 * read, so the tests can check which files were touched, in what order, and that a cached call
 * touches none. Before a test function or data row runs, init() points Assets back at the real
 * resources folder with nothing loaded and empties the record. Tests of missing or broken files
 * then switch to a temporary folder and fill it step by step, since the result depends on what was
 * there at each call.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "assets/AssetCatalogue.h"
#include "assets/Assets.h"
#include "assets/MenuIcons.h"
#include "platform/ResourceFolder.h"
#include "support/TestMain.h"

class TestAssets : public QObject
{
    Q_OBJECT

private:
    // File names in the order Assets tried them, failed tries included: a missing picture file
    // still appears here. Tests clear it between steps so that a comparison covers only the calls
    // since.
    QStringList m_reads;

    // Stays the real folder while Assets is pointed at a temporary one, which is why copyInto()
    // can still use it as its source.
    static QString realFolder() { return ResourceFolder::path(); }

    // Copies the named files from the real resources folder into a test folder.
    static void copyInto(const QString& folder, const QStringList& files)
    {
        // QFile::copy() does not overwrite, so a file of the same name must be removed from the
        // test folder first. The helper returns void because QVERIFY2 leaves the function with a
        // plain return.
        for (const QString& file : files)
            QVERIFY2(QFile::copy(QDir(realFolder()).filePath(file), QDir(folder).filePath(file)), qPrintable(file));
    }

    // Replaces whatever the file held. The QFile closes as the function returns, so the bytes are
    // written out before the caller's next read through Assets.
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    static QRegularExpression message(const QString& fragment)
    {
        // The fragment may stand anywhere in the warning, but its characters count literally:
        // unescaped, the dot in "lw1.jpg" would match any character.
        return QRegularExpression(QRegularExpression::escape(fragment));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!realFolder().isEmpty(), "the build puts the resources beside the test program");
        // The observer captures this object, so cleanupTestCase() has to take it out again before
        // the object goes.
        Assets::setReadObserver([this](const QString& file) { m_reads << file; });
    }

    void init()
    {
        // Dropping the cache matters as much as the folder: a picture left from an earlier test
        // would be served without a read, and the comparisons with m_reads would fail.
        Assets::setFolderForTesting(QString()); // the real folder, nothing loaded yet
        m_reads.clear();
    }

    void cleanupTestCase()
    {
        Assets::setReadObserver(nullptr);
        Assets::setFolderForTesting(QString());
    }

    // Each mode reads exactly its files, in order, and the second call reads nothing and
    // hands back the same object.
    void modes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("three-file set") << "VLNR_Icon_Tel"
                                        << QStringList{"VLNR_Icon_Tel.png", "VLNR_Icon_Tel@2x.png",
                                                       "VLNR_Icon_Tel@3x.png"};
        QTest::newRow("set whose name ends in 2x")
            << "code2x" << QStringList{"code2x.png", "code2x@2x.png", "code2x@3x.png"};
        QTest::newRow("rotate icon") << "gpt_turn_left"
                                     << QStringList{"gpt_turn_left.png", "gpt_turn_left@2x.png",
                                                    "gpt_turn_left@3x.png"};
        QTest::newRow("one-file set") << "herz_intro_2_ai" << QStringList{"herz_intro_2_ai.png"};
        QTest::newRow("one-file set ending in 2x") << "FileCode2x" << QStringList{"FileCode2x.png"};
        QTest::newRow("one-file set ending in 3x") << "Markdown3x" << QStringList{"Markdown3x.png"};
        QTest::newRow("thumbnail") << "lw09_klein" << QStringList{"lw09_klein.png"};
        QTest::newRow("single JPEG") << "lw1" << QStringList{"lw1.jpg"};
        QTest::newRow("single WebP") << "lw51" << QStringList{"lw51.webp"};
        QTest::newRow("single WebP ending in _3x") << "VLNR_Icon_Brot_3x" << QStringList{"VLNR_Icon_Brot_3x.webp"};
        QTest::newRow("single PNG") << "update0_2" << QStringList{"update0_2.png"};
        QTest::newRow("checker JPEG, not the toolbar set") << "qrdropper" << QStringList{"qrdropper.jpg"};
    }
    void modes()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, files);

        const Picture& first = Assets::picture(name);
        // The order counts as well as the names: base size first, then 2x, then 3x.
        QCOMPARE(m_reads, files);
        QVERIFY(!first.isNull());
        QCOMPARE(first.representations().size(), files.size());
        // The first representation sets the logical size that the picture reports and that the
        // others are measured against.
        const QSize base = first.representations().first().size();
        QCOMPARE(first.size(), base);
        for (int i = 0; i < files.size(); ++i) {
            const QPixmap& rep = first.representations().at(i);
            QCOMPARE(rep.devicePixelRatio(), qreal(i + 1));
            // QPixmap::size() counts device pixels. With a base of 20 by 20, the entry at index 1
            // must be 40 by 40 and the one at index 2 60 by 60.
            QCOMPARE(rep.size(), base * (i + 1)); // 2x and 3x hold two and three times the pixels
        }
        QVERIFY(!first.icon().isNull());
        // Equal cache keys mean the same pixmap data, so this shows that a stored representation
        // is handed out, not a scaled copy. A ratio above the largest, such as 4.0, falls back to
        // the last one; in a one-file set, first and last are the same.
        QCOMPARE(first.pixmap(1.0).cacheKey(), first.representations().first().cacheKey());
        QCOMPARE(first.pixmap(4.0).cacheKey(), first.representations().last().cacheKey());
        // A ratio between two steps takes the next larger representation, so 1.5 gives 2x. A set
        // of one file has no 2x to choose.
        if (files.size() == 3)
            QCOMPARE(first.pixmap(1.5).devicePixelRatio(), 2.0);

        m_reads.clear();
        const Picture& second = Assets::picture(name);
        QVERIFY(m_reads.isEmpty());
        // Compares addresses, not contents: callers may hold the reference, and a second call must
        // not build another object.
        QCOMPARE(&second, &first);
        QCOMPARE(second.pixmap().cacheKey(), first.pixmap().cacheKey());
        QCOMPARE(second.icon().cacheKey(), first.icon().cacheKey());
    }

    void textLists()
    {
        const QString cities = Assets::de_stadt();
        QCOMPARE(m_reads, QStringList{"de_stadt.txt"});
        const QString countries = Assets::de_laender();
        // The record was not cleared, so the first name is still in it. Fetching the countries
        // adds one read and does not read the cities again.
        QCOMPARE(m_reads, (QStringList{"de_stadt.txt", "de_laender.txt"}));

        m_reads.clear();
        QCOMPARE(Assets::de_stadt(), cities);
        QCOMPARE(Assets::de_laender(), countries);
        QVERIFY(m_reads.isEmpty());

        // The lists are CR LF separated, one name per entry, with no empty entry.
        const QStringList cityList = Assets::splitList(cities);
        const QStringList countryList = Assets::splitList(countries);
        QVERIFY(cityList.size() > 300);
        QVERIFY(countryList.size() > 200);
        for (const QStringList& list : {cityList, countryList}) {
            for (const QString& entry : list) {
                QVERIFY(!entry.isEmpty());
                QVERIFY(!entry.contains(QLatin1Char('\n')) && !entry.contains(QLatin1Char('\r')));
                // Catches blanks at either end of an entry, which the checks for line breaks would
                // let through.
                QCOMPARE(entry.trimmed(), entry);
            }
        }
        QCOMPARE(cityList.first(), QStringLiteral("Aachen"));
        for (const char* city : {"Berlin", "München", "Köln", "Düsseldorf", "Frankfurt (Oder)"})
            QVERIFY2(cityList.contains(QString::fromUtf8(city)), city);
        // The larger city comes first for the type-ahead.
        QVERIFY(cityList.indexOf(QStringLiteral("Frankfurt am Main"))
                < cityList.indexOf(QStringLiteral("Frankfurt (Oder)")));
        for (const char* country : {"Deutschland", "Österreich", "Schweiz", "Vereinigtes Königreich"})
            QVERIFY2(countryList.contains(QString::fromUtf8(country)), country);
        QVERIFY(!countries.startsWith(QChar(0xfeff)));
    }

    // A picture whose file is missing or broken is null and is tried again on every call,
    // until a call finds it readable; from then on it is served from the cache.
    void missingAndBrokenPicturesAreRetried()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Assets::setFolderForTesting(dir.path());

        // The expected warning has to be announced before the call that gives it, and the test
        // fails if it never comes. The quotes in the fragment pin the whole file name.
        QTest::ignoreMessage(QtWarningMsg, message(QStringLiteral("\"VLNR_Icon_Tel.png\"")));
        QVERIFY(Assets::picture(u"VLNR_Icon_Tel").isNull());
        // Loading stops at the first file that fails: with the base size missing, neither @2x nor
        // @3x is tried.
        QCOMPARE(m_reads, QStringList{"VLNR_Icon_Tel.png"});
        m_reads.clear();
        QVERIFY(Assets::picture(u"VLNR_Icon_Tel").isNull()); // warned only once
        QCOMPARE(m_reads, QStringList{"VLNR_Icon_Tel.png"});

        // A set with one resolution missing is not served.
        copyInto(dir.path(), {"VLNR_Icon_Tel.png", "VLNR_Icon_Tel@2x.png"});
        // The warning goes by file: this picture has already warned about its base file, yet the
        // newly missing @3x file gets a warning of its own.
        QTest::ignoreMessage(QtWarningMsg, message(QStringLiteral("\"VLNR_Icon_Tel@3x.png\"")));
        m_reads.clear();
        QVERIFY(Assets::picture(u"VLNR_Icon_Tel").isNull());
        QCOMPARE(m_reads, (QStringList{"VLNR_Icon_Tel.png", "VLNR_Icon_Tel@2x.png", "VLNR_Icon_Tel@3x.png"}));

        copyInto(dir.path(), {"VLNR_Icon_Tel@3x.png"});
        m_reads.clear();
        const Picture& loaded = Assets::picture(u"VLNR_Icon_Tel");
        QVERIFY(!loaded.isNull());
        // The retry reads the whole set again. The two files that were readable on the failed try
        // were not kept.
        QCOMPARE(m_reads.size(), 3);
        m_reads.clear();
        QCOMPARE(&Assets::picture(u"VLNR_Icon_Tel"), &loaded);
        QVERIFY(m_reads.isEmpty());

        // Bytes that are no picture at all.
        writeFile(dir.filePath(QStringLiteral("lw1.jpg")), QByteArray("this is not a JPEG file"));
        QTest::ignoreMessage(QtWarningMsg, message(QStringLiteral("\"lw1.jpg\"")));
        m_reads.clear();
        QVERIFY(Assets::picture(u"lw1").isNull());
        QVERIFY(Assets::picture(u"lw1").isNull());
        // Two calls, two reads: a file that opens but cannot be decoded is retried just like a
        // missing one.
        QCOMPARE(m_reads, (QStringList{"lw1.jpg", "lw1.jpg"}));
        // The broken file has to go first, because copyInto() cannot replace an existing one.
        QFile::remove(dir.filePath(QStringLiteral("lw1.jpg")));
        copyInto(dir.path(), {"lw1.jpg"});
        QVERIFY(!Assets::picture(u"lw1").isNull());
    }

    // A list whose one read failed stays empty for the rest of the run and is never read
    // again, even once the file is there.
    void failedTextListStaysEmpty()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Switching the folder also resets the remembered state of the lists. Without that, the
        // failure provoked here would last into everyAssetIsInstalled(), which needs both lists
        // filled.
        Assets::setFolderForTesting(dir.path());

        QTest::ignoreMessage(QtWarningMsg, message(QStringLiteral("\"de_stadt.txt\"")));
        QVERIFY(Assets::de_stadt().isEmpty());
        QCOMPARE(m_reads, QStringList{"de_stadt.txt"});

        // The file is now readable, so an empty result with no read shows that the failure itself
        // is remembered, unlike with pictures.
        writeFile(dir.filePath(QStringLiteral("de_stadt.txt")), "Berlin\r\nHamburg");
        m_reads.clear();
        QVERIFY(Assets::de_stadt().isEmpty());
        QVERIFY(Assets::de_stadt().isEmpty());
        QVERIFY(m_reads.isEmpty());

        // The other list has its own first read.
        writeFile(dir.filePath(QStringLiteral("de_laender.txt")), "\xEF\xBB\xBF"
                                                                  "Dänemark\r\nÖsterreich");
        // The literal written above is split after the byte order mark because D is a hexadecimal
        // digit: joined up, it would be taken as part of the last escape.
        QCOMPARE(Assets::de_laender(), QString::fromUtf8("Dänemark\r\nÖsterreich")); // BOM dropped
        QCOMPARE(m_reads, QStringList{"de_laender.txt"});
    }

    void missingFolderIsReportedOnce()
    {
        const QString nowhere = QDir::temp().filePath(QStringLiteral("no-such-resources-folder"));
        QVERIFY(!QFileInfo::exists(nowhere));
        Assets::setFolderForTesting(nowhere);

        QTest::ignoreMessage(QtWarningMsg, message(nowhere));
        // The path itself contains "resource", so a second warning naming the folder would match
        // and fail the test. The first is taken by ignoreMessage() before this rule applies.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("resource")));
        QVERIFY(Assets::picture(u"FolderOpen").isNull());
        QVERIFY(Assets::picture(u"FolderOpen").isNull());
        QVERIFY(Assets::picture(u"lw1").isNull());
        // The lists share the single report with the pictures: no further warning may come from
        // here or from the menu icon below.
        QVERIFY(Assets::de_laender().isEmpty());

        QAction action;
        MenuIcons::apply(&action, QStringLiteral("FolderOpen"));
        QVERIFY(action.icon().isNull());
    }

    void namesAreExact_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("unknown") << "NoSuchPicture";
        QTest::newRow("other letter case") << "vlnr_icon_tel";
        QTest::newRow("with extension") << "lw1.jpg";
        QTest::newRow("variant suffix") << "VLNR_Icon_Tel@2x";
        QTest::newRow("a text list is no picture") << "de_stadt";
        QTest::newRow("thumbnail without leading zero") << "lw1_klein";
    }
    void namesAreExact()
    {
        QFETCH(QString, name);
        QTest::ignoreMessage(QtWarningMsg, message(name));
        QVERIFY(Assets::picture(name).isNull());
        QVERIFY(Assets::picture(name).isNull()); // warned once
        // A name not in the catalogue is turned down before a file is tried, even "lw1.jpg", which
        // does exist in the folder. A catalogued picture with a missing file would leave a name
        // here.
        QVERIFY(m_reads.isEmpty());
    }

    // Only the pair CR LF separates entries; either character alone, or the two reversed, stays
    // inside the entry. Each pair adds one entry, so a text with two pairs splits into three.
    void splitList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("CR LF") << "Aachen\r\nBerlin" << QStringList{"Aachen", "Berlin"};
        QTest::newRow("final CR LF gives an empty entry") << "Aachen\r\nBerlin\r\n"
                                                          << QStringList{"Aachen", "Berlin", ""};
        QTest::newRow("empty line kept") << "Aachen\r\n\r\nBerlin" << QStringList{"Aachen", "", "Berlin"};
        QTest::newRow("bare LF does not split") << "Aachen\nBerlin" << QStringList{"Aachen\nBerlin"};
        QTest::newRow("bare CR does not split") << "Aachen\rBerlin" << QStringList{"Aachen\rBerlin"};
        QTest::newRow("LF CR is no line end") << "Aachen\n\rBerlin" << QStringList{"Aachen\n\rBerlin"};
        QTest::newRow("empty text") << "" << QStringList{""};
        QTest::newRow("umlauts") << QString::fromUtf8("Köln\r\nMünchen") << QStringList{"Köln", "München"};
    }
    void splitList()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, entries);
        QCOMPARE(Assets::splitList(text), entries);
    }

    // The table holds the pictures of the three catalogues and the two lists, each name
    // once, with the mode and format each is read in.
    void catalogueShape()
    {
        struct Count
        {
            int three = 0, one = 0, single = 0, text = 0;
        };
        // Keyed by group. The first entry of a group creates its Count with all numbers at zero.
        QHash<int, Count> counts;
        QSet<QString> names;
        int jpeg = 0, webp = 0;
        for (const AssetEntry& entry : AssetCatalogue::entries()) {
            const QString name = QString::fromLatin1(entry.name);
            QVERIFY2(!names.contains(name), entry.name);
            names.insert(name);
            const QString file = QString::fromLatin1(entry.file);
            // The dot is part of the check: "lw1" fits "lw1.jpg", but would not fit
            // "lw10_klein.png".
            QVERIFY2(file.startsWith(name + QLatin1Char('.')), entry.name);
            Count& c = counts[int(entry.group)];
            switch (entry.mode) {
            case AssetMode::ThreeFileSet:
                ++c.three;
                QVERIFY(file.endsWith(QLatin1String(".png")));
                break;
            case AssetMode::OneFileSet:
                ++c.one;
                QVERIFY(file.endsWith(QLatin1String(".png")));
                break;
            case AssetMode::SinglePicture:
                ++c.single;
                break;
            case AssetMode::TextList:
                ++c.text;
                QVERIFY(file.endsWith(QLatin1String(".txt")));
                break;
            }
            // The comparison adds 1 or 0. Sets must end in .png and lists in .txt, so only single
            // pictures can raise these two totals.
            jpeg += file.endsWith(QLatin1String(".jpg"));
            webp += file.endsWith(QLatin1String(".webp"));
        }
        // Arguments follow the order three-file sets, one-file sets, single pictures. A group with
        // no entries compares as zeros.
        auto check = [&](AssetGroup group, int three, int one, int single) {
            const Count c = counts.value(int(group));
            QCOMPARE(c.three, three);
            QCOMPARE(c.one, one);
            QCOMPARE(c.single, single);
        };
        // These are exact counts: adding or removing a picture in the table means changing the
        // matching number here, and the JPEG or WebP total below if it is of that format.
        check(AssetGroup::LogoTemplates, 50, 1, 22);
        check(AssetGroup::CanvasBackgrounds, 2, 70, 70);
        check(AssetGroup::WindowPictures, 85, 21, 19);
        QCOMPARE(counts.value(int(AssetGroup::TextLists)).text, 2);
        QCOMPARE(jpeg, 57 + 8);
        QCOMPARE(webp, 22 + 13);

        // The ending of a name does not decide its mode: "chevronleft2x" is a set of three files,
        // while "FileTypeSVG3x" is a set of one.
        QCOMPARE(AssetCatalogue::fileNames(*AssetCatalogue::find(u"chevronleft2x")),
                 (QStringList{"chevronleft2x.png", "chevronleft2x@2x.png", "chevronleft2x@3x.png"}));
        QCOMPARE(AssetCatalogue::fileNames(*AssetCatalogue::find(u"FileTypeSVG3x")), QStringList{"FileTypeSVG3x.png"});
        QCOMPARE(AssetCatalogue::find(u"lw10_klein")->file, "lw10_klein.png");
        QCOMPARE(AssetCatalogue::find(u"lw_einf3_kl")->file, "lw_einf3_kl.png");
        QVERIFY(AssetCatalogue::find(u"filecode") != AssetCatalogue::find(u"FileCode2x"));
    }

    // Every catalogued file lies in the resources folder under its exact name and loads
    // as a real picture: sets at 1x, 2x and 3x, and none of them a blank area.
    void everyAssetIsInstalled()
    {
        const QDir folder(realFolder());
        // Names are compared as listed, because asking for a file by path would accept the wrong
        // letter case on a file system that ignores case.
        const QStringList present = folder.entryList(QDir::Files);
        for (const AssetEntry& entry : AssetCatalogue::entries()) {
            for (const QString& file : AssetCatalogue::fileNames(entry))
                QVERIFY2(present.contains(file), qPrintable(file)); // exact letter case
            if (entry.mode == AssetMode::TextList)
                continue;
            const Picture& picture = Assets::picture(QString::fromLatin1(entry.name));
            QVERIFY2(!picture.isNull(), entry.name);
            QCOMPARE(picture.representations().size(), entry.mode == AssetMode::ThreeFileSet ? 3 : 1);
            for (int i = 0; i < picture.representations().size(); ++i)
                QCOMPARE(picture.representations().at(i).size(), picture.size() * (i + 1));

            // A single-colour background is one colour by design; everything else must
            // show something.
            if (QByteArray(entry.name).startsWith("lw_einf")) {
                // The continue skips the release at the end of the loop, so it is done here too.
                // The picture reference must not be used after it.
                Assets::setFolderForTesting(QString());
                continue;
            }
            // Takes the largest representation there is: 3x for a set of three, the only one
            // otherwise.
            const QImage image = picture.pixmap(3.0).toImage();
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); y += 2)
                for (int x = 0; x < image.width(); x += 2)
                    colours.insert(image.pixel(x, y));
            // Every second pixel in every second row is sampled, so a 100 by 100 image gives 2500
            // samples. An area of one or two colours fails.
            QVERIFY2(colours.size() >= 3, entry.name);
            Assets::setFolderForTesting(QString()); // keep memory low: drop what was loaded
        }
        QVERIFY(!Assets::de_stadt().isEmpty());
        QVERIFY(!Assets::de_laender().isEmpty());
    }

    void menuIcons()
    {
        // A menu entry's picture is read when the entry is first drawn, not when it is made:
        // most menus are never opened in a run.
        QAction open;
        MenuIcons::apply(&open, QStringLiteral("FolderOpen"));
        QVERIFY(m_reads.isEmpty());
        // Loads the picture on purpose and then clears that read from the record, so the check for
        // no reads further down covers only what the icons do.
        const Picture& picture = Assets::picture(u"FolderOpen");
        m_reads.clear();
        QVERIFY(!open.icon().isNull());
        for (int ratio = 1; ratio <= 3; ++ratio) {
            // The size is given in logical pixels, so ratio 2 asks for twice as many device pixels
            // and has to yield the representation at index 1, unscaled.
            const QImage drawn = open.icon().pixmap(picture.size(), qreal(ratio)).toImage();
            // QImage counts images of different formats as unequal, so both sides are brought to
            // one format before their pixels are compared.
            QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32),
                     picture.representations().at(ratio - 1).toImage().convertToFormat(QImage::Format_ARGB32));
        }

        // Two entries with the same picture share it; the file was read once.
        QAction again;
        MenuIcons::apply(&again, QStringLiteral("FolderOpen"));
        QCOMPARE(again.icon().pixmap(picture.size()).toImage(), open.icon().pixmap(picture.size()).toImage());
        QVERIFY(m_reads.isEmpty());

        QAction none;
        MenuIcons::apply(&none, QString());
        QVERIFY(none.icon().isNull());
        QVERIFY(m_reads.isEmpty());

        QTest::ignoreMessage(QtWarningMsg, message(QStringLiteral("NoSuchIcon")));
        QAction unknown;
        MenuIcons::apply(&unknown, QStringLiteral("NoSuchIcon"));
        QVERIFY(unknown.icon().isNull());
        // A null action must be accepted; returning without a crash is the whole check.
        MenuIcons::apply(nullptr, QStringLiteral("FolderOpen"));
    }
};

// The include below brings in the meta-object code for the class. It is needed because a Q_OBJECT
// class is declared in this source file and not in a header.
VELTRANO_TEST_MAIN(TestAssets)
#include "tst_assets.moc"
