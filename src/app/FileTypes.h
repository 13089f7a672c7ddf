#pragma once

#include <QString>
#include <QStringList>

// A file type the program saves or opens: dialogs build their filters from the names.
struct FileType
{
    QString Name;
    QString Extensions; // ";"-separated, each with its leading point
    QString MacType;
    QString MacCreator;
    QString MIMEType;
    bool Imported = true;
    QString ConformsTo;
    QString UTI;

    QStringList extensionList() const;
    // The first extension without its point ("svg"), which a save dialog gives a name typed
    // without one; empty for a type without extensions.
    QString defaultSuffix() const;
    // "Name (*.ext1 *.ext2)", the form Qt's file dialogs take.
    QString dialogFilter() const;
};

namespace FileTypes {

// Creates the twenty types once; later calls do nothing.
void DateiTypenAnlegen();
bool created();

// The names of all twenty types joined by ";", in creation order.
QString AlleDateiTypen();

// The type registered under a name, or nullptr (unknown name, or not created yet).
const FileType* byName(const QString& name);
const QList<const FileType*>& all();

// Joins types and filter texts with ";" and folds every ";;" into ";" in one pass from
// left to right, as filters of several types are built.
QString join(const QString& left, const QString& right);

// A ";"-joined filter of type names turned into Qt's dialog filter string: one entry
// for each named type (unknown names are skipped).
QString dialogFilter(const QString& typeNames);

// The twenty accessors.
const FileType* VeltranoDateiVLN();
const FileType* ImageSvgXml();
const FileType* ImageXBmp();
const FileType* ImageJpeg();
const FileType* ImagePng();
const FileType* ImageXTiff();
const FileType* TextHtml();
const FileType* ApplicationPdf();
const FileType* ApplicationPostscript();
const FileType* ImageGif();
const FileType* TextPlain();
const FileType* ImageHdr();
const FileType* VeltranoDateiVLNR();
const FileType* ImageWebp();
const FileType* ImageXTarga();
const FileType* ImageXDcraw();
const FileType* ApplicationMsword();
const FileType* TextXml();
const FileType* TextMarkdown();
const FileType* TextXVcard();

} // namespace FileTypes
