/*
 * Turns decoder results into the texts and colours the check displays. The overloads of `of` build
 * on one another: the first judges only whether a code was read and of which kind, the next also
 * demands the expected payload, and the last weighs the ZBar result before handing most cases to
 * the one before. Nothing is kept between calls; each builds a fresh verdict whose empty optionals
 * leave their controls alone. A language other than DE or EN yields null strings, which become
 * empty optionals for the label and the tab.
 */
#include "generation/CheckVerdict.h"

namespace {

struct KindRow
{
    int format; // zxing-cpp's format flag
    const char* de;
    const char* en;
};

// zxing-cpp's flag 0 stands for no format, yet the check has always shown it as Code 128.
// clang-format off
constexpr KindRow Kinds[] = {
    {formatFlag(ZXing::BarcodeFormat::None), "CODE_128 erkannt", "CODE_128 recognized"},
    {formatFlag(ZXing::BarcodeFormat::Code128), "CODE_128 erkannt", "CODE_128 recognized"},
    {formatFlag(ZXing::BarcodeFormat::Code39), "CODE_39 erkannt", "CODE_39 recognized"},
    {formatFlag(ZXing::BarcodeFormat::DataMatrix), "DataMatrix erkannt", "DataMatrix recognized"},
    {formatFlag(ZXing::BarcodeFormat::EAN8), "EAN8 erkannt", "EAN8 recognized"},
    {formatFlag(ZXing::BarcodeFormat::EAN13), "EAN13 erkannt", "EAN13 recognized"},
    {formatFlag(ZXing::BarcodeFormat::ITF), "ITF erkannt", "ITF recognized"},
    {formatFlag(ZXing::BarcodeFormat::QRCode), "QR-Code erkannt", "QR-Code recognized"},
    {formatFlag(ZXing::BarcodeFormat::UPCA), "UPC_A erkannt", "UPC_A recognized"},
    {formatFlag(ZXing::BarcodeFormat::UPCE), "UPC_E erkannt", "UPC_E recognized"},
};
// clang-format on

} // namespace

std::optional<LocalText> CheckVerdict::kindLabel(int format)
{
    // Whole numbers are compared, not bits, so a value combining several flags finds no row.
    for (const KindRow& row : Kinds) {
        if (row.format == format)
            return LocalText{QString::fromUtf8(row.de), QString::fromUtf8(row.en)};
    }
    return std::nullopt;
}

LocalText CheckVerdict::readableCaption()
{
    return {QStringLiteral("Überprüfung: OK"), QStringLiteral("Verification: OK")};
}

LocalText CheckVerdict::unreadableCaption()
{
    return {QStringLiteral("Überprüfung: NICHT LESBAR"), QStringLiteral("Verification: NOT READABLE")};
}

LocalText CheckVerdict::unreadableLabel()
{
    return {QStringLiteral("Keinen lesbaren Code erkannt!"), QStringLiteral("No readable code recognized!")};
}

LocalText CheckVerdict::plainCaption()
{
    return {QStringLiteral("Überprüfung"), QStringLiteral("Verification")};
}

LocalText CheckVerdict::checkingLabel()
{
    return {QStringLiteral("Wird geprüft …"), QStringLiteral("Checking …")};
}

LocalText CheckVerdict::noCodeFound()
{
    return {QStringLiteral("Im Bild wurde kein Code gefunden."), QStringLiteral("No code was found in the picture.")};
}

LocalText CheckVerdict::secondReaderFails()
{
    return {QStringLiteral("Nur einer von zwei unabhängigen Lesern (zxing-cpp) liest diesen Code, ZBar nicht: "
                           "viele Lesegeräte werden ihn nicht lesen."),
            QStringLiteral("Only one of two independent readers (zxing-cpp) reads this code, ZBar does not: "
                           "many scanners will not read it.")};
}

CheckVerdict CheckVerdict::of(const DecodeResult& result, const QString& language)
{
    // A text of a language other than "DE" or "EN" is left alone, as the window's own
    // handlers leave it.
    auto local = [&language](const LocalText& text) -> std::optional<QString> {
        const QString chosen = text.in(language);
        if (chosen.isNull())
            return std::nullopt;
        return chosen;
    };

    CheckVerdict verdict;
    if (!result.valid) {
        verdict.labelColor = unreadableColor();
        verdict.labelText = local(unreadableLabel());
        // The decoder's own words come first, in whatever language it gave them. The fallback is
        // null for a language other than DE or EN, and content is not optional, so a null text is
        // handed on then.
        verdict.content = result.errorText.isEmpty() ? noCodeFound().in(language) : result.errorText;
        verdict.tabCaption = local(unreadableCaption());
        return verdict;
    }
    verdict.content = result.text;
    if (const std::optional<LocalText> label = kindLabel(result.format)) {
        verdict.labelColor = knownColor();
        verdict.labelText = local(*label);
        // Only a QR code touches the tab here: an EAN-13 gets its blue label while the caption
        // stays as it was.
        if (result.format == QrCodeFormat)
            verdict.tabCaption = local(readableCaption());
    }
    return verdict;
}

// The comparison is exact, so a difference in case or one trailing blank makes it fail.
bool CheckVerdict::matches(const DecodeResult& result, const QString& expected)
{
    return result.valid && result.format == QrCodeFormat && result.text == expected;
}

// Starts from the plain verdict and overrides parts of it: an EAN-13 read where the payload's QR
// code was expected keeps "EAN13 erkannt" and its text, but turns red, and the tab says "NICHT
// LESBAR".
CheckVerdict CheckVerdict::of(const DecodeResult& result, const QString& language, const QString& expected)
{
    CheckVerdict verdict = of(result, language);
    if (!result.valid || matches(result, expected))
        return verdict;
    // Read, but not as the user's code.
    const QString caption = unreadableCaption().in(language);
    verdict.labelColor = unreadableColor();
    // Empty for a kind outside the table; without this the previous check's label would stay, now
    // in red. In a language other than DE or EN it remains empty.
    if (!verdict.labelText) {
        const QString label = unreadableLabel().in(language);
        if (!label.isNull())
            verdict.labelText = label;
    }
    if (!caption.isNull())
        verdict.tabCaption = caption;
    return verdict;
}

CheckVerdict CheckVerdict::of(const DecodeResult& result, const DecodeResult& zbar, const QString& language,
                              const QString& expected)
{
    // ZBar's result counts only once zxing-cpp has read the payload; if zxing-cpp fails, its own
    // failure is shown even when ZBar succeeded.
    if (!matches(result, expected) || matches(zbar, expected))
        return of(result, language, expected);
    // zxing-cpp reads the user's code, ZBar does not: not readable, and the user learns why.
    CheckVerdict verdict;
    verdict.labelColor = unreadableColor();
    const QString label = unreadableLabel().in(language);
    if (!label.isNull())
        verdict.labelText = label;
    verdict.content = secondReaderFails().in(language);
    const QString caption = unreadableCaption().in(language);
    if (!caption.isNull())
        verdict.tabCaption = caption;
    return verdict;
}
