// The legibility check: the preview as drawn is decoded again and the checker tab shows
// whether it reads as the payload, what it holds and which kind of code it is.
#include "mainwindow/HandOutGate.h"
#include "mainwindow/PreviewLayout.h"
#include "mainwindow/Window1.h"
#include "mainwindow/panels/CheckPanel.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include "app/App.h"
#include "export/UnmadePicture.h"
#include "forms/ControlTable.h"
#include "generation/CheckVerdict.h"
#include "generation/PreviewRunner.h"
#include "mainwindow/ReadBackArea.h"
#include "widgets/Canvas.h"
#include "widgets/TabPanel.h"

namespace {

constexpr int CheckerTab = 4;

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

// A control on the preview as it draws itself, without what lies behind it.
QImage drawnAlone(QWidget* control)
{
    QImage picture(control->size(), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::transparent);
    control->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

} // namespace

QList<PreviewCheck::Layer> Window1::previewLayers() const
{
    // In the order the canvas stacks its children, the bottom one first; placed on the code.
    QList<PreviewCheck::Layer> layers;
    const QPoint corner = Canvas1->BackdropPlace();
    for (QObject* child : Canvas1->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || !control->isVisibleTo(Canvas1) || control->size().isEmpty())
            continue;
        layers.append({drawnAlone(control), control->pos() - corner, false});
    }
    return layers;
}

PreviewParts Window1::PreviewWithoutLogo() const
{
    PreviewParts parts;
    parts.code = Canvas1->Backdrop();
    const QPoint corner = Canvas1->BackdropPlace();
    parts.previewRect = QRect(ControlTable::windowGeometry(Canvas1).topLeft() + corner, parts.code.size());
    parts.room = m_layout->room(m_gate->shownStyle().background);
    bool pastLogo = false;
    for (QObject* child : Canvas1->children()) {
        if (child == Canvas2) {
            pastLogo = true;
            continue;
        }
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || !control->isVisibleTo(Canvas1) || control->size().isEmpty())
            continue;
        (pastLogo ? parts.aboveLogo : parts.belowLogo).append({drawnAlone(control), control->pos() - corner, false});
    }
    return parts;
}

void Window1::CheckQR()
{
    // Nothing of a failed check reaches the caller.
    try {
        if (App::instance()->Code().payload().isEmpty()) {
            // Whatever the preview still shows, it is not the code of an input.
            showUnreadable(QString());
            return;
        }
        if (m_gate->stale()) {
            // The preview still shows an older payload than the one the user typed.
            showUnreadable(m_gate->failure());
            return;
        }
        const QImage code = Canvas1->Backdrop();
        if (code.isNull())
            return; // the first picture is on its way and is checked when it comes
        PreviewCheck::Job job;
        job.payload = m_gate->shownPayload();
        job.code = code;
        job.layers = previewLayers();
        job.room = m_layout->room(m_gate->shownStyle().background);
        m_checker->start([job] { return PreviewCheck::check(job); });
        m_checkingDelay->start();
    } catch (const std::exception& e) {
        // Without a check the old verdict no longer holds: the picture counts as unread,
        // and the user learns why.
        showUnreadable(QString());
        ControlTable::reportFailure(QString::fromUtf8(e.what()));
    }
}

void Window1::checkFinished(const PreviewCheck::Outcome& outcome)
{
    if (m_encoder->busy())
        return; // a newer picture is coming and will be checked itself
    if (!outcome.failed && outcome.code.cacheKey() != Canvas1->Backdrop().cacheKey())
        return; // a verdict on a picture that is no longer on show
    showVerdict(outcome);
}

void Window1::showVerdict(const PreviewCheck::Outcome& outcome)
{
    m_checkingDelay->stop();
    if (outcome.failed || App::instance()->Code().payload().isEmpty()) {
        // A check that broke off leaves no verdict on the picture; the old one no longer
        // holds. Without an input the picture is no one's code.
        showUnreadable(QString());
    } else if (!m_layout->pictureCanBeMade()) {
        // No picture holds the text line whole, or none is within the limit: nothing is
        // handed out, for the reason every route gives.
        showUnreadable(m_layout->lineFitsNowhere() ? UnmadePicture::lineTooLarge() : UnmadePicture::message());
    } else {
        m_checkReadable = outcome.matches;
        // The well takes the picture over without a copy.
        QImage shot = outcome.shot;
        ImageWell1->setPixmap(QPixmap::fromImage(std::move(shot)));
        const CheckVerdict verdict = CheckVerdict::of(outcome.result, outcome.zbar, App::instance()->Sprache,
                                                      outcome.expected);
        if (verdict.labelColor)
            setVerdictColour(m_check->codeTypeLabel(), *verdict.labelColor);
        if (verdict.labelText)
            m_check->codeTypeLabel()->setText(*verdict.labelText);
        m_check->contentArea()->setExactText(verdict.content);
        if (verdict.tabCaption)
            setCaption(TabPanel1, *verdict.tabCaption);
    }
    emit CheckShown();
}

QString Window1::CheckedText() const
{
    return m_check->contentArea()->exactText();
}

void Window1::showChecking()
{
    // Only when a check takes longer than a frame: a quick one goes from verdict to verdict.
    if (!m_encoder->busy() && !m_checker->busy())
        return;
    const QString caption = CheckVerdict::plainCaption().in(App::instance()->Sprache);
    if (!caption.isNull())
        setCaption(TabPanel1, caption);
    const QString label = CheckVerdict::checkingLabel().in(App::instance()->Sprache);
    if (!label.isNull()) {
        setVerdictColour(m_check->codeTypeLabel(), CheckVerdict::checkingColor());
        m_check->codeTypeLabel()->setText(label);
    }
}

void Window1::showUnreadable(const QString& content)
{
    m_checkReadable = false;
    const QString language = App::instance()->Sprache;
    setVerdictColour(m_check->codeTypeLabel(), CheckVerdict::unreadableColor());
    const QString label = CheckVerdict::unreadableLabel().in(language);
    if (!label.isNull())
        m_check->codeTypeLabel()->setText(label);
    m_check->contentArea()->setExactText(content);
    const QString caption = CheckVerdict::unreadableCaption().in(language);
    if (!caption.isNull())
        setCaption(TabPanel1, caption);
}
