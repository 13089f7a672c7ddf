// The legibility check: the preview as drawn is decoded again and the checker tab shows
// whether it reads, what it holds and which kind of code it is.
#include "mainwindow/Window1.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "app/App.h"
#include "generation/CheckVerdict.h"
#include "generation/QrDecoder.h"
#include "mainwindow/ControlTable.h"
#include "widgets/TabPanel.h"

namespace {

constexpr int CheckerTab = 4;

// The decoder reads grey. Qt's own conversion from colour goes through a colour-space
// transform that costs more than the decoding itself, and the check runs on every key
// press; plain integer luma is all a decoder needs.
QImage greyOf(const QImage& picture)
{
    const QImage rgb = picture.format() == QImage::Format_RGB32 ? picture
                                                                : picture.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    QImage grey(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const QRgb p = in[x];
            out[x] = uchar((((p >> 16) & 0xFF) * 77 + ((p >> 8) & 0xFF) * 150 + (p & 0xFF) * 29) >> 8);
        }
    }
    return grey;
}

void setVerdictColour(QLabel* label, const QColor& colour)
{
    if (label->palette().color(QPalette::WindowText) != colour)
        ControlTable::setTextColor(label, colour);
}

void setCaption(TabPanel* panel, const QString& caption)
{
    if (panel->TabCaption(CheckerTab) != caption)
        panel->setTabCaption(CheckerTab, caption);
}

} // namespace

void Window1::CheckQR()
{
    // Nothing of a failed check reaches the caller; the display keeps what it showed.
    try {
        QImage snapshot = PreviewSnapshot();
        // A stale preview is not decoded, so it needs no grey copy either.
        const QImage grey = m_previewStale ? QImage() : greyOf(snapshot);
        // The well takes the picture over without a copy.
        ImageWell1->setPixmap(QPixmap::fromImage(std::move(snapshot)));
        if (m_previewStale) {
            // The preview still shows an older payload than the one the user typed.
            showUnreadable(m_encodingFailure);
            return;
        }
        const DecodeResult result = QrDecoder::decode(grey);
        const CheckVerdict verdict = CheckVerdict::of(result, App::instance()->Sprache);
        if (verdict.labelColor)
            setVerdictColour(lblCodeType, *verdict.labelColor);
        if (verdict.labelText)
            lblCodeType->setText(*verdict.labelText);
        txtQRInhalt->setPlainText(verdict.content);
        if (verdict.tabCaption)
            setCaption(TabPanel1, *verdict.tabCaption);
    } catch (...) {
    }
}

void Window1::showUnreadable(const QString& content)
{
    const QString language = App::instance()->Sprache;
    setVerdictColour(lblCodeType, CheckVerdict::unreadableColor());
    const QString label = CheckVerdict::unreadableLabel().in(language);
    if (!label.isNull())
        lblCodeType->setText(label);
    txtQRInhalt->setPlainText(content);
    const QString caption = CheckVerdict::unreadableCaption().in(language);
    if (!caption.isNull())
        setCaption(TabPanel1, caption);
}
