#include "checker/frmChecker.h"

#include <QLabel>
#include <QTextEdit>
#include <QTreeWidget>

#include "app/App.h"
#include "assets/Assets.h"
#include "checker/CheckZone.h"
#include "checker/CheckerRunner.h"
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

// A file or drop that is no picture fails as such: there was nothing to look for a code in.
QString noPicture(int procedure)
{
    return frmChecker::tr("Kein lesbares Bild für Testverfahren %1!").arg(procedure);
}

// Where nothing is found the user learns what is not looked for: the reader's Micro QR
// part can end the whole program on some pictures, so it is off.
QString withUncheckedKinds(const QString& why)
{
    const QString note = frmChecker::tr("Micro-QR-Codes werden nicht geprüft.");
    return why.isEmpty() ? note : why + QLatin1Char('\n') + note;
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
    ImageCanvas->unsetCursor();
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

void frmChecker::showChecking()
{
    lblCodeType->setText(tr("Wird geprüft …"));
    QPalette palette = lblCodeType->palette();
    palette.setColor(QPalette::WindowText, CheckVerdict::checkingColor());
    lblCodeType->setPalette(palette);
    ImageCanvas->setCursor(Qt::BusyCursor);
}

bool frmChecker::checking() const
{
    return m_runner->busy();
}

void frmChecker::CheckQR()
{
    neutralVerdict();
    if (m_dropHint) {
        m_runner->drop();
        return;
    }
    // A file that is no picture is said as such, not as a picture without a code.
    if (mImage.isNull()) {
        m_runner->drop();
        showVerdict(false, noPicture(1), tr("Kein lesbares Bild zum Prüfen."));
        return;
    }
    showChecking();
    // Exactly what the zone shows: the picture squeezed to the zone, frame included. Drawn
    // and read beside the window, so a large picture leaves it answering.
    m_runner->start(1, [picture = mImage, zone = ImageCanvas->size()] {
        CheckerFinding finding;
        finding.snapshot = CheckZone::drawing(picture, zone);
        finding.result = ZBarDecoder::decode(finding.snapshot);
        return finding;
    });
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
        m_runner->drop();
        showVerdict(false, noPicture(2), tr("Kein lesbares Bild zum Prüfen."));
        return;
    }
    showChecking();
    m_runner->start(2, [picture] {
        QrDecoder::Options options;
        options.readEanAddOn = true;
        CheckerFinding finding;
        finding.result = QrDecoder::decode(picture, options);
        return finding;
    });
}

void frmChecker::testFinished(const CheckerFinding& finding)
{
    neutralVerdict();
    const DecodeResult& result = finding.result;
    if (finding.failed) {
        // A test that broke off leaves no verdict; whichever test it was, the user learns why.
        const QString why = finding.failure.isEmpty() ? tr("Die Prüfung ist fehlgeschlagen.") : finding.failure;
        Platform::instance().messageBox(this, QString(), why, Platform::Icon::Critical);
        return;
    }
    if (finding.procedure == 1) {
        ImageWell1->setPixmap(QPixmap::fromImage(finding.snapshot));
        if (!result.valid) {
            const QString why = result.errorText.isEmpty() ? tr("Im Bild wurde kein Code gefunden.") : result.errorText;
            showVerdict(false, unreadable(1), withUncheckedKinds(why));
        } else if (result.format == CheckVerdict::QrCodeFormat) {
            showVerdict(true, recognised(1), result.text);
        } else {
            showVerdict(false, otherKind(kindName(result), 1), result.text);
        }
        return;
    }
    if (!result.valid)
        showVerdict(false, unreadable(2), withUncheckedKinds(result.text));
    else if (result.format == CheckVerdict::QrCodeFormat)
        showVerdict(true, recognised(2), result.text);
    else
        showVerdict(false, otherKind(kindName(result), 2), result.text);
    for (const auto& [key, value] : detailRows(result))
        new QTreeWidgetItem(List, {key, value});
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
        m_runner->drop();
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
