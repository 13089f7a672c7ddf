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

} // namespace

void Window1::CheckQR()
{
    // Nothing of a failed check reaches the caller; the display keeps what it showed.
    try {
        const QImage snapshot = PreviewSnapshot();
        ImageWell1->setPixmap(QPixmap::fromImage(snapshot));
        if (m_previewStale) {
            // The preview still shows an older payload than the one the user typed.
            showUnreadable(m_encodingFailure);
            return;
        }
        const DecodeResult result = QrDecoder::decode(snapshot);
        const CheckVerdict verdict = CheckVerdict::of(result, App::instance()->Sprache);
        if (verdict.labelColor)
            ControlTable::setTextColor(lblCodeType, *verdict.labelColor);
        if (verdict.labelText)
            lblCodeType->setText(*verdict.labelText);
        txtQRInhalt->setPlainText(verdict.content);
        if (verdict.tabCaption)
            TabPanel1->setTabCaption(CheckerTab, *verdict.tabCaption);
    } catch (...) {
    }
}

void Window1::showUnreadable(const QString& content)
{
    const QString language = App::instance()->Sprache;
    ControlTable::setTextColor(lblCodeType, CheckVerdict::unreadableColor());
    const QString label = CheckVerdict::unreadableLabel().in(language);
    if (!label.isNull())
        lblCodeType->setText(label);
    txtQRInhalt->setPlainText(content);
    const QString caption = CheckVerdict::unreadableCaption().in(language);
    if (!caption.isNull())
        TabPanel1->setTabCaption(CheckerTab, caption);
}
