#include "mainwindow/HandOutGate.h"

#include <QPointer>
#include <QWidget>
#include <exception>

#include "app/App.h"
#include "export/UnmadePicture.h"
#include "generation/PreviewRunner.h"
#include "mainwindow/PreviewLayout.h"
#include "platform/Platform.h"

HandOutGate::HandOutGate(QWidget* window, const PreviewRunner* encoder, const PreviewLayout* layout)
    : QObject(window)
    , m_window(window)
    , m_encoder(encoder)
    , m_layout(layout)
{
}

bool HandOutGate::ShowsInputCode() const
{
    const QrCodeModel& code = App::instance()->Code();
    return !code.payload().isEmpty() && !m_stale && m_shownPayload == code.payload() && m_shownStyle == code.style();
}

QString HandOutGate::refusalReason(Hands hands) const
{
    if (!ShowsInputCode()) {
        // A payload that cannot be made into a code is said with its cause (too long for the
        // level, an impossible setting), as its note said it.
        if (!App::instance()->Code().payload().isEmpty() && m_stale && !m_failure.isEmpty())
            return m_failure;
        return tr("Es gibt keine Daten, die verarbeitet werden können.");
    }
    // The code alone holds no text line and is no picture of the preview's size.
    if (hands == Hands::PlainCode)
        return {};
    // Said before any dialog: the user should not choose a file for a picture never written.
    if (m_layout->lineFitsNowhere())
        return UnmadePicture::lineTooLarge();
    if (!m_layout->pictureCanBeMade())
        return UnmadePicture::message();
    return {};
}

void HandOutGate::tell(const QString& message, QWidget* asker) const
{
    Platform::instance().messageBox(asker ? asker : m_window, QString(), message, Platform::Icon::Critical);
}

HandOutGate::HandOut HandOutGate::HandOutCode(const QString& route, const std::function<bool()>& handOut,
                                              QWidget* asker, Hands hands)
{
    QrCodeModel& code = App::instance()->Code();
    if (code.pending() || m_encoder->busy()) {
        // The picture of the latest change is not on show yet: ask again once it has come
        // (or has failed), so that a quick user gets the code just typed, not the one before.
        // A second press meanwhile is the same request.
        if (m_waitingRoutes.contains(route))
            return HandOut::Waiting;
        m_waitingRoutes << route;
        // The asking window may have closed meanwhile; then this window hears it.
        const QPointer<QWidget> askedBy(asker);
        const auto askAgain = [this, route, handOut, askedBy, hands] {
            m_waitingRoutes.removeOne(route);
            try {
                HandOutCode(route, handOut, askedBy, hands);
            } catch (const std::exception& e) {
                tell(QString::fromUtf8(e.what()), askedBy);
            }
        };
        if (code.pending())
            connect(&code, &QrCodeModel::changed, this, askAgain, Qt::SingleShotConnection);
        else
            connect(m_encoder, &PreviewRunner::finished, this, askAgain, Qt::SingleShotConnection);
        return HandOut::Waiting;
    }
    if (const QString reason = refusalReason(hands); !reason.isEmpty()) {
        tell(reason, asker);
        return HandOut::Refused;
    }
    return handOut() ? HandOut::Done : HandOut::Refused;
}

void HandOutGate::pictureMade(const QString& payload, const QrStyle& style)
{
    m_stale = false;
    m_failure.clear();
    m_shownPayload = payload;
    m_shownStyle = style;
}

void HandOutGate::pictureFailed(const QString& message)
{
    m_stale = true;
    m_failure = message;
}
