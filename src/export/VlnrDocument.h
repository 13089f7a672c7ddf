#pragma once

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QString>
#include <QStringView>

#include "generation/QrStyle.h"

// The whole work of the main window as a .vlnr document keeps it: root VLNR, one Datei,
// and in it the values below in this order, then Version. Members are named after their
// elements. SchriftartName came later: a file without it is read with it empty, and a
// reader that does not know it finds everything else where it was. It names the family alone,
// as every machine lists it, not the "Family [Maker]" of a machine that has it from two
// makers (older files may carry one). Whoever applies a document applies every value first
// and switches the logo (Logo) and the text line (Werbetext) on last, so that they show the
// document's own logo and style.
struct VlnrDocument
{
    Q_DECLARE_TR_FUNCTIONS(VlnrDocument)

public:
    QString Eingabe;                                // the payload
    int Fehlerkorrektur = 0;                        // row of the error-correction popup: 0 = L to 3 = H
    int Rand = 2;                                   // row of the border popup, rows "0" to "10"
    int Scale = 6;                                  // row of the scale popup, rows "1" to "20"
    QColor QRhg = Qt::white;                        // background colour of the code
    QColor QRvg = Qt::black;                        // foreground colour of the code
    QString QRhgTxt = QStringLiteral("&h00FFFFFF"); // caption of the background colour label
    QString QRvgTxt = QStringLiteral("&h00000000"); // caption of the foreground colour label
    bool Logo = false;                              // logo shown
    QString Pfad = QStringLiteral("Pfad");          // the logo file's path; "Pfad" when none was chosen
    int LogoGr = 100;                               // side of the logo square in pixels
    bool Werbetext = false;                         // text line shown
    QString Textzeile;                              // the text line
    int Schriftart = 0;                             // row of the font popup
    QString SchriftartName;                         // the family of that row, without a maker;
                                                    // empty: none chosen
    bool Abstand = false;                           // wide letter spacing
    int Schriftgr = 16;                             // text size
    QColor Textfarbe = Qt::black;
    QString TextfarbeTxt = QStringLiteral("&h00000000"); // caption of the text colour label
    bool Fett = false;
    bool Kursiv = false;
    bool Unterstrichen = false;
    int TxtOben = 0;  // top of the text line in window coordinates
    int TxtLinks = 0; // left of the text line in window coordinates
    QString Version;  // the program that wrote it, "7.8.1.1"; not applied

    bool operator==(const VlnrDocument&) const = default;

    // Popups without a selected row read -1; the fixed popups hold the style's choices.
    static constexpr int LastLevelRow = QrStyle::HighestLevel;
    static constexpr int LastBorderRow = QrStyle::LargestBorder;
    static constexpr int LastScaleRow = QrStyle::LargestScale - QrStyle::SmallestScale;

    struct Read;
    // Parses a document. Anything broken (not XML, cut short, another root, a value element
    // missing or holding what its kind cannot hold, a document type declaration) refuses
    // the whole document: error says why and no value is handed out.
    static Read fromXml(const QByteArray& bytes);
    // Reads a file; a missing or unreadable file is refused like a broken one.
    static Read load(const QString& path);

    // A document is a few kilobytes: a payload a code can carry, a path and a line of text.
    // save() writes nothing larger, so every document the program writes opens again.
    static constexpr qint64 MaximumFileBytes = 16 * 1024 * 1024;

    // The document as UTF-8 XML. Empty, and the reason in reason, when a text holds what XML
    // cannot carry (see XmlText) or the XML writer failed; the reader refuses such a text too.
    QByteArray toXml(QString& reason) const;
    // Writes the file in one step. Empty on success, else the message for the user; a
    // document larger than MaximumFileBytes is refused and an older file stays as it was.
    QString save(const QString& path) const;

    // A colour as the documents write it: red, green, blue and transparency as two
    // upper-case hexadecimal digits each ("D0D7E200" for opaque RGB(208, 215, 226)).
    static QString colorToXmlString(const QColor& color);
    // The colour of such a text. Any length other than eight gives opaque black; a pair
    // that is not hexadecimal gives an invalid colour.
    static QColor colorFromXmlString(QStringView text);
};

struct VlnrDocument::Read
{
    VlnrDocument document; // the defaults above when refused
    QString error;         // empty when the document was read
    bool ok() const { return error.isEmpty(); }
};
