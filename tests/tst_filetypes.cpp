/*
 * Pins down the registry of file types: its names and their order, the fields of chosen entries,
 * and the strings built from them. The joined list of names is the anchor, since the registry test
 * compares its entries with it and the filter test feeds it into dialogFilter(). The expected
 * values are written out in full, so adding, removing or reordering a type means changing the list
 * and the counts here together.
 */
#include <QTest>

#include "app/FileTypes.h"
#include "support/TestMain.h"

// The slots read the static registry and change nothing in it, so they do not depend on one
// another.
class TestFileTypes : public QObject
{
    Q_OBJECT

private slots:
    void allTypesFilter()
    {
        const QString all = FileTypes::AlleDateiTypen();
        QCOMPARE(all, QStringLiteral("Veltrano Datei (VLN);image/svg+xml;image/x-bmp;image/jpeg;image/png;"
                                     "image/x-tiff;text/html;application/pdf;application/postscript;image/gif;"
                                     "text/plain;image/hdr;Veltrano Datei (VLNR);image/webp;image/x-targa;"
                                     "image/x-dcraw;application/msword;text/xml;text/markdown;text/x-vcard"));
        // 19 separators stand between 20 names, the same number the registry test expects.
        // Changing one count without the other makes one of the two tests fail.
        QCOMPARE(all.count(QLatin1Char(';')), 19);
        QVERIFY(!all.contains(QLatin1String("; ")) && !all.contains(QLatin1String(" ;")));
        // A second call must give the same text, which would fail if the list were extended again
        // on each call.
        QCOMPARE(FileTypes::AlleDateiTypen(), all);
    }

    void registry()
    {
        QVERIFY(FileTypes::created());
        QCOMPARE(FileTypes::all().size(), 20);
        QStringList names;
        for (const FileType* t : FileTypes::all())
            names << t->Name;
        // Joining the names in registry order has to reproduce the list exactly, so the order of
        // registration is checked along with the names.
        QCOMPARE(names.join(QLatin1Char(';')), FileTypes::AlleDateiTypen());
        // The accessors hand out the registered objects, the same on every call.
        QCOMPARE(FileTypes::ImagePng(), FileTypes::byName(QStringLiteral("image/png")));
        // These are comparisons of pointers, not of content. A copy with equal fields would not
        // pass.
        QCOMPARE(FileTypes::TextXVcard(), FileTypes::all().last());
        QVERIFY(FileTypes::byName(QStringLiteral("image/unknown")) == nullptr);
        for (const FileType* t : FileTypes::all())
            QVERIFY(t->MacCreator.isEmpty());
    }

    void fields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extensions");
        QTest::addColumn<QString>("macType");
        QTest::addColumn<QString>("mime");
        QTest::addColumn<bool>("imported");
        QTest::addColumn<QString>("conformsTo");
        // The name is the lookup key and may differ from the MIME type: this entry has text/plain,
        // which is also the MIME type of the separate text entry.
        QTest::newRow("plain document") << "Veltrano Datei (VLN)"
                                        << ".vln"
                                        << "VLN"
                                        << "text/plain" << false << "";
        QTest::newRow("xml document") << "Veltrano Datei (VLNR)"
                                      << ".vlnr"
                                      << "VLNR"
                                      << "application/xml" << true << "";
        // The type code is "PDF " with a blank at the end, four characters in all. Trimming the
        // field anywhere would break this row.
        QTest::newRow("pdf keeps its blank") << "application/pdf"
                                             << ".pdf"
                                             << "PDF "
                                             << "application/pdf" << true << "public.data, public.composite-content";
        QTest::newRow("markdown two letters") << "text/markdown"
                                              << ".md;.markdown"
                                              << "MD"
                                              << "text/markdown" << true << "";
        QTest::newRow("jpeg") << "image/jpeg"
                              << ".jfif;.jpe;.jpeg;.jpg"
                              << "JPEG"
                              << "image/jpeg" << true << "public.image";
        QTest::newRow("text") << "text/plain"
                              << ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt"
                              << "TEXT"
                              << "text/plain" << true << "public.data, public.content";
        // Two entries have the code TEXT, so the type code cannot serve as a unique key for
        // finding a file type.
        QTest::newRow("html shares TEXT") << "text/html"
                                          << ".htm;.html"
                                          << "TEXT"
                                          << "text/html" << true << "";
        QTest::newRow("raw") << "image/x-dcraw"
                             << ".raw"
                             << "RAW"
                             << "image/x-dcraw" << true << "";
    }
    void fields()
    {
        QFETCH(QString, name);
        const FileType* t = FileTypes::byName(name);
        // byName() returns a null pointer for an unknown name, so this check has to come before
        // the fields are read.
        QVERIFY(t);
        QTEST(t->Extensions, "extensions");
        QTEST(t->MacType, "macType");
        QTEST(t->MIMEType, "mime");
        QTEST(t->Imported, "imported");
        QTEST(t->ConformsTo, "conformsTo");
    }

    // Counts the parts after splitting: the text row above lists 17 extensions with 16 separators
    // between them.
    void textTypeHasSeventeenExtensions() { QCOMPARE(FileTypes::TextPlain()->extensionList().size(), 17); }

    void utiOnlyWhereGiven()
    {
        int withUti = 0;
        // Adds one for each type that has an identifier. 9 of the 20 have one, so the field may be
        // empty and code that reads it has to expect that.
        for (const FileType* t : FileTypes::all())
            withUti += t->UTI.isEmpty() ? 0 : 1;
        QCOMPARE(withUti, 9);
        QCOMPARE(FileTypes::ImageJpeg()->UTI, QStringLiteral("public.jpeg"));
        QVERIFY(FileTypes::ImageWebp()->UTI.isEmpty());
    }

    void joining_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("joined");
        QTest::newRow("two names") << "image/jpeg"
                                   << "image/png"
                                   << "image/jpeg;image/png";
        QTest::newRow("trailing separator folds") << "image/jpeg;"
                                                  << "image/png"
                                                  << "image/jpeg;image/png";
        // With a separator added, "a;;" and "b" give "a;;;b". One pass that turns ";;" into ";"
        // shortens this to "a;;b" and does not go on to "a;b".
        QTest::newRow("one pass only") << "a;;"
                                       << "b"
                                       << "a;;b";
    }
    void joining()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QTEST(FileTypes::join(left, right), "joined");
    }

    void dialogFilters()
    {
        // The extension .png becomes the pattern *.png behind the type name. Several extensions
        // are parted by blanks, and the single semicolon between types becomes the double one that
        // Qt file dialogs expect.
        QCOMPARE(FileTypes::dialogFilter(QStringLiteral("image/png")), QStringLiteral("image/png (*.png)"));
        QCOMPARE(FileTypes::dialogFilter(QStringLiteral("image/jpeg;image/png;image/webp;image/x-bmp;image/x-tiff")),
                 QStringLiteral("image/jpeg (*.jfif *.jpe *.jpeg *.jpg);;image/png (*.png);;image/webp (*.webp);;"
                                "image/x-bmp (*.bmp *.dib);;image/x-tiff (*.tif *.tiff)"));
        // 20 types need 19 double separators, so no type may be dropped from the filter or leave
        // an empty entry at either end.
        QCOMPARE(FileTypes::dialogFilter(FileTypes::AlleDateiTypen()).count(QStringLiteral(";;")), 19);
    }
};

VELTRANO_TEST_MAIN(TestFileTypes)
#include "tst_filetypes.moc"
