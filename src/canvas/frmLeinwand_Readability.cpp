// The composition is read back as it is written: the code on the canvas must read with
// both readers, in the picture that is saved as PNG and copied and in the same picture
// after JPEG encoding, and the status line says whether it does and, if not, why. The check
// runs beside the window; a check of a composition that has changed since is dropped.
#include "canvas/frmLeinwand.h"

#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QTimer>

#include <memory>
#include <utility>

#include "app/App.h"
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

CompositionCheck::Verdict frmLeinwand::verdict() const
{
    return m_verdict;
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
    // Painting alone (a tooltip, an uncovered window) changes nothing that is saved. A
    // check of this picture whose answer was dropped for that painting is run again.
    const bool known = m_readability == Readability::Readable || m_readability == Readability::Unreadable;
    if (picture == m_checkedPicture && (known || m_checker->busy())) {
        if (m_warnWhenChecked && m_readability != Readability::Checking)
            warnIfUnreadable(*std::exchange(m_warnWhenChecked, std::nullopt));
        return;
    }
    m_checkedPicture = picture;
    m_readability = Readability::Checking;
    showReadability();
    const QString expected = QrEncoder::prepare(app->Code().payload());
    const QImage code = canQR1->Backdrop();
    const QRect place = canQR1->geometry();
    // The runner answers for the latest request only, so the verdict that comes with its
    // answer is the one made here.
    auto verdict = std::make_shared<CompositionCheck::Verdict>();
    m_pendingVerdict = verdict;
    m_checker->start([picture, code, place, expected, verdict] {
        *verdict = CompositionCheck::judge(picture, code, place, expected, &PreviewRunner::overtaken);
        PreviewCheck::Outcome outcome;
        outcome.expected = expected;
        outcome.matches = verdict->picture && verdict->jpeg;
        outcome.checked = verdict->complete;
        outcome.failed = !verdict->complete;
        return outcome;
    });
}

void frmLeinwand::compositionChecked(const PreviewCheck::Outcome& outcome)
{
    if (m_checkDelay->isActive())
        return; // the composition changed again; its own check follows
    m_verdict = outcome.failed || !m_pendingVerdict ? CompositionCheck::Verdict() : *m_pendingVerdict;
    m_readability = m_verdict.picture && m_verdict.jpeg ? Readability::Readable : Readability::Unreadable;
    showReadability();
    if (m_warnWhenChecked)
        warnIfUnreadable(*std::exchange(m_warnWhenChecked, std::nullopt));
}

QString frmLeinwand::readabilityAdvice() const
{
    // A check that broke off found no cause; it must not name one.
    if (!m_verdict.complete)
        return tr("Die Prüfung der Lesbarkeit brach ab; ob der QR-Code lesbar ist, ist nicht bekannt.");
    switch (m_verdict.cause) {
    case CompositionCheck::Cause::Margin:
        return tr("Dem QR-Code fehlt ein heller Rand. Geben Sie ihm einen Rand, oder legen Sie ihn auf einen helleren, "
                  "ruhigeren Hintergrund.");
    case CompositionCheck::Cause::Contrast:
        return tr("Der QR-Code hebt sich zu wenig vom Hintergrund ab. Wählen Sie einen Hintergrund mit mehr Kontrast.");
    case CompositionCheck::Cause::Jpeg:
        return tr("Als JPEG gespeichert ist der QR-Code nicht lesbar. Speichern Sie als PNG, oder vergrößern Sie den "
                  "QR-Code.");
    case CompositionCheck::Cause::None:
    case CompositionCheck::Cause::Size:
        break;
    }
    return tr("Der QR-Code ist zu klein, um gelesen zu werden. Vergrößern Sie den QR-Code.");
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
        if (!m_verdict.complete) {
            palette.setColor(QPalette::WindowText, QColor(176, 96, 0));
            lblLesbarkeit->setText(readabilityAdvice());
            break;
        }
        // Red only where nothing reads; a code that reads as PNG and when copied is a hint.
        palette.setColor(QPalette::WindowText, m_verdict.picture ? QColor(176, 96, 0) : QColor(255, 0, 0));
        lblLesbarkeit->setText(m_verdict.picture ? tr("Nur als PNG und kopiert lesbar: %1").arg(readabilityAdvice())
                                                 : tr("Nicht lesbar: %1").arg(readabilityAdvice()));
        break;
    }
    lblLesbarkeit->setPalette(palette);
}

void frmLeinwand::warnIfUnreadable(bool asJpeg)
{
    const bool known = m_readability == Readability::Readable || m_readability == Readability::Unreadable;
    if (m_checkDelay->isActive() || m_checker->busy() || !known) {
        // The verdict on this very composition is still to come; it warns when it is in.
        m_warnWhenChecked = asJpeg;
        if (!m_checkDelay->isActive() && !m_checker->busy())
            checkComposition();
        return;
    }
    // What was handed out is judged: a PNG file and the clipboard hold the picture itself.
    if (asJpeg ? m_verdict.jpeg : m_verdict.picture)
        return;
    notify(ToastControl::Warning, m_verdict.complete ? tr("Nicht lesbar") : tr("Lesbarkeit nicht geprüft"),
           readabilityAdvice());
}
