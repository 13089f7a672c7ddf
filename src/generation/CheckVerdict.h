#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "generation/DecodeResult.h"
#include "generation/LocalText.h"

// What the legibility check of the preview shows for one decoder result: the verdict
// label's text and colour, the read-back content and the caption of the checker tab.
// A field without a value leaves its control as the previous check left it.
class CheckVerdict
{
public:
    std::optional<QString> labelText;
    std::optional<QColor> labelColor;
    QString content; // always written
    std::optional<QString> tabCaption;

    static CheckVerdict of(const DecodeResult& result, const QString& language);
    // The verdict on a code that should read as `expected` (the payload as it was encoded):
    // OK only for a QR Code whose text is exactly that. A code that reads as something
    // else, or as another kind, is not readable as the user's code; its kind and text are
    // still shown.
    static CheckVerdict of(const DecodeResult& result, const QString& language, const QString& expected);
    // The verdict on what both readers made of one picture: OK only when zxing-cpp (`result`,
    // whose kind and text are shown) and ZBar both read exactly `expected`.
    static CheckVerdict of(const DecodeResult& result, const DecodeResult& zbar, const QString& language,
                           const QString& expected);
    // True when the result is the user's code, read back exactly.
    static bool matches(const DecodeResult& result, const QString& expected);

    // The kind label of a zxing-cpp format flag ("QR-Code erkannt"), or nothing for a
    // kind outside the table.
    static std::optional<LocalText> kindLabel(int format);

    // Captions of the checker tab. The automatic logo-size test compares the tab's caption
    // with readableCaption() character for character.
    static LocalText readableCaption();   // "Überprüfung: OK" / "Verification: OK"
    static LocalText unreadableCaption(); // "Überprüfung: NICHT LESBAR" / ...
    static LocalText unreadableLabel();   // "Keinen lesbaren Code erkannt!" / ...
    static LocalText plainCaption();      // "Überprüfung" / "Verification"
    static LocalText checkingLabel();     // while a slow check runs
    static QColor checkingColor() { return QColor(128, 128, 128); }
    // The content shown when the decoder found nothing and has no words of its own for it.
    static LocalText noCodeFound();
    // The content shown when zxing-cpp reads the code and ZBar does not.
    static LocalText secondReaderFails();

    static constexpr int QrCodeFormat = formatFlag(ZXing::BarcodeFormat::QRCode);
    static QColor knownColor() { return QColor(0, 0, 255); }
    static QColor unreadableColor() { return QColor(255, 0, 0); }
};
