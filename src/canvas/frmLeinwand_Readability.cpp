// The composition is read back as it will be saved: the code on the canvas must read with
// both readers, and the status line says whether it does. The check runs beside the window;
// a check of a composition that has changed since is dropped.
#include "canvas/frmLeinwand.h"

#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QTimer>

#include "app/App.h"
#include "generation/BothReaders.h"
#include "generation/PreviewRunner.h"
#include "generation/QrCodeModel.h"
#include "generation/QrEncoder.h"
#include "widgets/Canvas.h"
#include "widgets/ToastControl.h"

namespace {

// Long enough that dragging the size slider checks once it rests, not at every step.
constexpr int CheckDelayMs = 120;

} // namespace

void frmLeinwand::startReadabilityCheck()
{
    m_checker = new PreviewRunner(this);
    connect(m_checker, &PreviewRunner::finished, this, &frmLeinwand::compositionChecked);
    m_checkDelay = new QTimer(this);
    m_checkDelay->setSingleShot(true);
    m_checkDelay->setInterval(CheckDelayMs);
    connect(m_checkDelay, &QTimer::timeout, this, &frmLeinwand::checkComposition);
    // Whatever changes the composition repaints the background: its fill, its picture, the
    // code lying on it.
    connect(canHintergrund, &Canvas::Paint, this, [this] {
        if (!m_rendering)
            compositionChanged();
    });
    connect(sliderPixelcanQR, &QSlider::valueChanged, this, &frmLeinwand::compositionChanged);
}

frmLeinwand::Readability frmLeinwand::readability() const
{
    if (m_checkDelay->isActive() || m_checker->busy())
        return Readability::Checking;
    return m_readability;
}

void frmLeinwand::compositionChanged()
{
    m_checkDelay->start();
}

void frmLeinwand::checkComposition()
{
    const App* app = App::instance();
    if (!app || canQR1->isHidden())
        return; // no code on the canvas: nothing to read
    const QImage picture = composedPicture();
    // Painting alone (a tooltip, an uncovered window) changes nothing that is saved.
    if (picture == m_checkedPicture && m_readability != Readability::Unknown) {
        if (m_warnWhenChecked && m_readability != Readability::Checking) {
            m_warnWhenChecked = false;
            warnIfUnreadable();
        }
        return;
    }
    m_checkedPicture = picture;
    m_readability = Readability::Checking;
    showReadability();
    const QString expected = QrEncoder::prepare(app->Code().payload());
    m_checker->start([picture, expected] {
        PreviewCheck::Outcome outcome;
        outcome.expected = expected;
        outcome.matches = BothReaders::readsExactly(picture, expected);
        outcome.checked = true;
        return outcome;
    });
}

void frmLeinwand::compositionChecked(const PreviewCheck::Outcome& outcome)
{
    if (m_checkDelay->isActive())
        return; // the composition changed again; its own check follows
    m_readability = !outcome.failed && outcome.matches ? Readability::Readable : Readability::Unreadable;
    showReadability();
    if (m_warnWhenChecked) {
        m_warnWhenChecked = false;
        warnIfUnreadable();
    }
}

void frmLeinwand::showReadability()
{
    if (!lblLesbarkeit)
        return;
    QPalette palette = lblLesbarkeit->palette();
    switch (m_readability) {
    case Readability::Unknown:
        lblLesbarkeit->clear();
        return;
    case Readability::Checking:
        palette.setColor(QPalette::WindowText, QColor(128, 128, 128));
        lblLesbarkeit->setText(tr("Lesbarkeit wird geprüft …"));
        break;
    case Readability::Readable:
        palette.setColor(QPalette::WindowText, QColor(0, 128, 0));
        lblLesbarkeit->setText(tr("Lesbar: zxing-cpp und ZBar lesen den Code auf der Leinwand."));
        break;
    case Readability::Unreadable:
        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        lblLesbarkeit->setText(tr("Nicht lesbar: Der Code auf der Leinwand lässt sich so nicht lesen. Vergrößern Sie "
                                  "den QR-Code."));
        break;
    }
    lblLesbarkeit->setPalette(palette);
}

void frmLeinwand::warnIfUnreadable()
{
    const bool known = m_readability == Readability::Readable || m_readability == Readability::Unreadable;
    if (m_checkDelay->isActive() || m_checker->busy() || !known) {
        // The verdict on this very composition is still to come; it warns when it is in.
        m_warnWhenChecked = true;
        if (!m_checkDelay->isActive() && !m_checker->busy())
            checkComposition();
        return;
    }
    if (m_readability != Readability::Unreadable)
        return;
    notify(ToastControl::Warning, tr("Nicht lesbar"),
           tr("Der QR-Code auf dieser Leinwand ist nicht lesbar. Vergrößern Sie den QR-Code."));
}
