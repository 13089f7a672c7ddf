#include "checker/frmChecker.h"

#include <QLabel>
#include <QPainter>
#include <QTextEdit>
#include <QTreeWidget>

#include <exception>

#include "app/App.h"
#include "assets/Assets.h"
#include "checker/CheckZone.h"
#include "checker/RadioGroup.h"
#include "generation/CheckVerdict.h"
#include "generation/QrDecoder.h"
#include "generation/ZBarDecoder.h"
#include "platform/Platform.h"

namespace {

QString recognised(int procedure)
{
    return frmChecker::tr("QR-Code erkannt im Testverfahren %1.").arg(procedure);
}

QString unreadable(int procedure)
{
    return frmChecker::tr("Keinen lesbaren Code im Testverfahren %1 erkannt!").arg(procedure);
}

// A code that was read but is no QR code is named, so nobody takes it for one.
QString otherKind(const QString& kind, int procedure)
{
    return frmChecker::tr("Kein QR-Code: %1 erkannt im Testverfahren %2.").arg(kind).arg(procedure);
}

// zxing-cpp's name of the kind ("QRCode", "Code128"); ZBar's own for kinds zxing-cpp lacks.
QString kindName(const DecodeResult& result)
{
    if (result.format != 0 || !result.valid)
        return QrDecoder::formatName(result.format);
    return result.formatName;
}

} // namespace

void frmChecker::neutralVerdict()
{
    lblCodeType->clear();
    QPalette palette = lblCodeType->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
    lblCodeType->setPalette(palette);
    canErgebnis->setBackdrop(QImage());
    TextArea1->clear();
}

void frmChecker::showDropHint()
{
    mImage = Assets::picture(u"qrdropper").image();
    m_dropHint = true;
}

void frmChecker::takePicture(const QImage& picture)
{
    mImage = picture;
    m_dropHint = false;
}

void frmChecker::showVerdict(bool ok, const QString& text, const QString& content)
{
    lblCodeType->setText(text);
    QPalette palette = lblCodeType->palette();
    palette.setColor(QPalette::WindowText, ok ? CheckVerdict::knownColor() : CheckVerdict::unreadableColor());
    lblCodeType->setPalette(palette);
    canErgebnis->setBackdrop(Assets::picture(ok ? u"CheckOK" : u"CheckFehler").image());
    TextArea1->setPlainText(content);
}

void frmChecker::CheckQR()
{
    neutralVerdict();
    if (m_dropHint)
        return;
    // A file that is no picture is said as such, not as a picture without a code.
    if (mImage.isNull()) {
        showVerdict(false, unreadable(1), tr("Kein lesbares Bild zum Prüfen."));
        return;
    }
    try {
        // Exactly what the zone shows: the picture squeezed to the zone, frame included.
        QImage snapshot(ImageCanvas->size(), QImage::Format_ARGB32_Premultiplied);
        snapshot.fill(Qt::transparent);
        ImageCanvas->render(&snapshot, QPoint(), QRegion(), QWidget::DrawChildren);
        ImageWell1->setPixmap(QPixmap::fromImage(snapshot));

        const DecodeResult result = ZBarDecoder::decode(snapshot);
        if (!result.valid) {
            const QString why = result.errorText.isEmpty() ? tr("Im Bild wurde kein Code gefunden.") : result.errorText;
            showVerdict(false, unreadable(1), why);
        } else if (result.format == CheckVerdict::QrCodeFormat) {
            showVerdict(true, recognised(1), result.text);
        } else {
            showVerdict(false, otherKind(kindName(result), 1), result.text);
        }
    } catch (...) {
        // A failing decoder leaves the neutral verdict; the test reports nothing itself.
    }
}

QList<QPair<QString, QString>> frmChecker::detailRows(const DecodeResult& r)
{
    const auto flag = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
    const auto corner = [](const QPoint& p) { return QStringLiteral("%1/%2").arg(p.x()).arg(p.y()); };
    const DecodeResult::Details& d = r.details;
    return {
        {QStringLiteral("Text"), r.text},
        {QStringLiteral("Format"), kindName(r)},
        {QStringLiteral("Identifier"), d.symbologyIdentifier},
        {QStringLiteral("hasECI"), flag(d.hasECI)},
        {QStringLiteral("isMirrored"), flag(d.isMirrored)},
        // This zxing-cpp reads no inverted (light on dark) code, so no result it gives is one.
        {QStringLiteral("isInverted"), flag(false)},
        {QStringLiteral("ecLevel"), d.ecLevel},
        {QStringLiteral("sequenceId"), d.sequenceId},
        // Nor does it report the symbol's version: the row stays empty rather than guess.
        {QStringLiteral("version"), QString()},
        {QStringLiteral("orientation"), QString::number(d.orientation)},
        {QStringLiteral("Error Type"), QString::number(d.errorType)},
        {QStringLiteral("Error Message"), d.errorMessage},
        {QStringLiteral("Error Location"), d.errorLocation},
        {QStringLiteral("Position TopLeft"), corner(d.topLeft)},
        {QStringLiteral("Position TopRight"), corner(d.topRight)},
        {QStringLiteral("Position BottomLeft"), corner(d.bottomLeft)},
        {QStringLiteral("Position BottomRight"), corner(d.bottomRight)},
    };
}

void frmChecker::run(const QImage& picture)
{
    List->clear();
    neutralVerdict();
    // A picture that could not be read is a failed test, not a reason to keep the last one.
    if (picture.isNull()) {
        showVerdict(false, unreadable(2), tr("Kein lesbares Bild zum Prüfen."));
        return;
    }
    try {
        QrDecoder::Options options;
        options.readEanAddOn = true;
        const DecodeResult result = QrDecoder::decode(picture, options);
        if (!result.valid)
            showVerdict(false, unreadable(2), result.text);
        else if (result.format == CheckVerdict::QrCodeFormat)
            showVerdict(true, recognised(2), result.text);
        else
            showVerdict(false, otherKind(kindName(result), 2), result.text);
        for (const auto& [key, value] : detailRows(result))
            new QTreeWidgetItem(List, {key, value});
    } catch (const std::exception& e) {
        Platform::instance().messageBox(this, QString(), QString::fromUtf8(e.what()), Platform::Icon::Critical);
    } catch (...) {
        Platform::instance().messageBox(this, QString(), tr("Die Prüfung ist fehlgeschlagen."),
                                        Platform::Icon::Critical);
    }
}

void frmChecker::DirektCheck(const QImage& picture)
{
    if (!picture.isNull()) {
        takePicture(picture);
        runSelectedTest();
    }
    ImageCanvas->update();
}

void frmChecker::runSelectedTest()
{
    if (m_dropHint) {
        List->clear();
        neutralVerdict();
        return;
    }
    if (RadioGroup1->SelectedIndex() == 0)
        CheckQR();
    if (RadioGroup1->SelectedIndex() == 1)
        run(mImage);
}

void frmChecker::RadioGroup1_SelectionChanged()
{
    List->clear();
    runSelectedTest();
}

void frmChecker::List_DoublePressed()
{
    QTreeWidgetItem* row = List->currentItem();
    if (!row || !row->isSelected())
        return;
    Platform::instance().messageBox(this, QString(), row->text(1));
}
