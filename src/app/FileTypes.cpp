/*
 * Builds a fixed table of file types into one registry that lives as long as the process, and
 * turns those types into filter strings for file dialogs. DateiTypenAnlegen() has to run first:
 * until then the accessors and the lookup by name give nullptr, the list of all types is empty and
 * a dialog filter comes out empty. The pointers handed out lead into the registry's own list,
 * which is filled once and then left alone, so callers may keep them but do not own them.
 */
#include "app/FileTypes.h"

#include <QHash>

QStringList FileType::extensionList() const
{
    return Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QString FileType::defaultSuffix() const
{
    // No check for an empty list is needed: value(0) then gives an empty string, and mid(1) of
    // that is empty too. ".eps;.epsf" gives "eps".
    return extensionList().value(0).mid(1);
}

QString FileType::dialogFilter() const
{
    QStringList patterns;
    // The point comes with the extension, so ".tif;.tiff" becomes "*.tif *.tiff".
    for (const QString& ext : extensionList())
        patterns << QLatin1Char('*') + ext;
    return Name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

namespace FileTypes {

namespace {

struct Row
{
    const char* name;
    const char* extensions;
    const char* macType;
    const char* mime;
    const char* uti;
    const char* conformsTo;
    bool imported;
};

// The creation order is also the order of AlleDateiTypen.
// clang-format off
const Row kRows[] = {
    {"Veltrano Datei (VLN)", ".vln", "VLN", "text/plain", "com.veltrano.vln", "", false},
    {"image/svg+xml", ".svg", "SVG", "image/svg+xml", "", "", true},
    {"image/x-bmp", ".bmp;.dib", "BMPf", "image/x-bmp", "com.microsoft.bmp", "", true},
    {"image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "image/jpeg", "public.jpeg", "public.image", true},
    {"image/png", ".png", "PNGf", "image/png", "public.png", "public.image", true},
    {"image/x-tiff", ".tif;.tiff", "TIFF", "image/x-tiff", "", "", true},
    {"text/html", ".htm;.html", "TEXT", "text/html", "public.html", "", true},
    {"application/pdf", ".pdf", "PDF ", "application/pdf", "com.adobe.pdf",
     "public.data, public.composite-content", true},
    {"application/postscript", ".eps;.epsf", "EPSF", "application/postscript",
     "com.adobe.encapsulated-postscript", "", true},
    {"image/gif", ".gif", "GIFf", "image/gif", "com.compuserve.gif", "", true},
    {"text/plain", ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt",
     "TEXT", "text/plain", "public.text", "public.data, public.content", true},
    {"image/hdr", ".hdr", "HDR", "image/hdr", "", "", true},
    {"Veltrano Datei (VLNR)", ".vlnr", "VLNR", "application/xml", "", "", true},
    {"image/webp", ".webp", "WEBP", "image/webp", "", "", true},
    {"image/x-targa", ".targa;.tga", "TPIC", "image/x-targa", "", "", true},
    {"image/x-dcraw", ".raw", "RAW", "image/x-dcraw", "", "", true},
    {"application/msword", ".doc;.docx", "WDBN", "application/msword", "", "", true},
    {"text/xml", ".xml", "XML", "text/xml", "", "", true},
    {"text/markdown", ".md;.markdown", "MD", "text/markdown", "", "", true},
    {"text/x-vcard", ".vcf", "VCF", "text/x-vcard", "", "", true},
};
// clang-format on
constexpr int kCount = int(sizeof(kRows) / sizeof(kRows[0]));

// The list owns the types, while the pointers and the hash only refer into it. Growing or copying
// the list after they are filled could leave them dangling.
struct Registry
{
    QList<FileType> types;
    QList<const FileType*> pointers;
    QHash<QString, const FileType*> byName;
};

Registry& registry()
{
    static Registry r;
    return r;
}

// The index is a row of kRows. Before the types are created every row lies past the end, and the
// test gives nullptr where QList::at() would assert.
const FileType* at(int index)
{
    const Registry& r = registry();
    return index < r.pointers.size() ? r.pointers.at(index) : nullptr;
}

} // namespace

void DateiTypenAnlegen()
{
    Registry& r = registry();
    // A second run would append every row again and could move the types that callers already
    // point to.
    if (!r.types.isEmpty())
        return;
    r.types.reserve(kCount); // the pointers below stay valid
    for (const Row& row : kRows) {
        FileType t;
        t.Name = QString::fromUtf8(row.name);
        t.Extensions = QString::fromUtf8(row.extensions);
        t.MacType = QString::fromUtf8(row.macType);
        t.MacCreator = QString();
        t.MIMEType = QString::fromUtf8(row.mime);
        t.Imported = row.imported;
        t.ConformsTo = QString::fromUtf8(row.conformsTo);
        t.UTI = QString::fromUtf8(row.uti);
        r.types.append(t);
    }
    // A separate pass over the finished list. The loop variable is a reference, so its address is
    // that of the list's own element and not of a copy.
    for (const FileType& t : r.types) {
        r.pointers.append(&t);
        r.byName.insert(t.Name, &t);
    }
}

bool created()
{
    return !registry().types.isEmpty();
}

QString AlleDateiTypen()
{
    QStringList names;
    // Reads the table and not the registry, so the names are available before the types are
    // created.
    for (const Row& row : kRows)
        names << QString::fromUtf8(row.name);
    return names.join(QLatin1Char(';'));
}

const FileType* byName(const QString& name)
{
    return registry().byName.value(name, nullptr);
}

const QList<const FileType*>& all()
{
    return registry().pointers;
}

QString join(const QString& left, const QString& right)
{
    // replace() works left to right and never looks at what it has just written, so
    // ";;;" becomes ";;": one pass, as filters of several types are built.
    QString joined = left + QLatin1Char(';') + right;
    // "a;" and "b" give "a;b", but "a;" and ";b" give "a;;b". An empty left side leaves a leading
    // ";", which dialogFilter() skips as an empty part.
    return joined.replace(QStringLiteral(";;"), QStringLiteral(";"));
}

QString dialogFilter(const QString& typeNames)
{
    QStringList parts;
    for (const QString& name : typeNames.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (const FileType* t = byName(name))
            parts << t->dialogFilter();
    }
    // Qt separates filter entries with ";;", so this result must not go through join(), which
    // would fold them. "image/png;image/gif" gives "image/png (*.png);;image/gif (*.gif)".
    return parts.join(QStringLiteral(";;"));
}

// The numbers in these accessors are row positions in kRows. A row inserted or moved there shifts
// the types behind them, while one added at the end leaves them right.
const FileType* VeltranoDateiVLN()
{
    return at(0);
}
const FileType* ImageSvgXml()
{
    return at(1);
}
const FileType* ImageXBmp()
{
    return at(2);
}
const FileType* ImageJpeg()
{
    return at(3);
}
const FileType* ImagePng()
{
    return at(4);
}
const FileType* ImageXTiff()
{
    return at(5);
}
const FileType* TextHtml()
{
    return at(6);
}
const FileType* ApplicationPdf()
{
    return at(7);
}
const FileType* ApplicationPostscript()
{
    return at(8);
}
const FileType* ImageGif()
{
    return at(9);
}
const FileType* TextPlain()
{
    return at(10);
}
const FileType* ImageHdr()
{
    return at(11);
}
const FileType* VeltranoDateiVLNR()
{
    return at(12);
}
const FileType* ImageWebp()
{
    return at(13);
}
const FileType* ImageXTarga()
{
    return at(14);
}
const FileType* ImageXDcraw()
{
    return at(15);
}
const FileType* ApplicationMsword()
{
    return at(16);
}
const FileType* TextXml()
{
    return at(17);
}
const FileType* TextMarkdown()
{
    return at(18);
}
const FileType* TextXVcard()
{
    return at(19);
}

} // namespace FileTypes
