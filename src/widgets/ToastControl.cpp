#include "widgets/ToastControl.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kMargin = 10;
constexpr int kMinimumHeight = 60;
} // namespace

ToastControl::ToastControl(QObject* parent)
    : QObject(parent)
{
}

QWidget* ToastControl::host() const
{
    auto* widget = qobject_cast<QWidget*>(parent());
    if (auto* main = qobject_cast<QMainWindow*>(widget); main && main->centralWidget())
        return main->centralWidget();
    return widget;
}

QList<QFrame*> ToastControl::Notes() const
{
    QList<QFrame*> notes;
    for (const QPointer<QFrame>& note : m_notes) {
        if (note)
            notes << note;
    }
    return notes;
}

void ToastControl::TimedNotify(NotifyType type, const QString& title, const QString& message, bool allowVerticalGrow,
                               int seconds)
{
    QWidget* over = host();
    if (!over)
        return;
    if (m_notes.isEmpty())
        over->installEventFilter(this);

    QColor back = InformationColor;
    bool light = InformationLightForeground;
    switch (type) {
    case Warning:
        back = WarningColor;
        light = WarningLightForeground;
        break;
    case Error:
        back = ErrorColor;
        light = ErrorLightForeground;
        break;
    case Success:
        back = SuccessColor;
        light = SuccessLightForeground;
        break;
    case Information:
        break;
    }
    const QColor text = light ? QColor(Qt::white) : QColor(33, 33, 33);

    // The same note again (a button pressed again, an action failing again) replaces the
    // one on show rather than piling up over the window.
    for (QFrame* shown : Notes()) {
        auto* shownTitle = shown->findChild<QLabel*>(QStringLiteral("Title"));
        auto* shownMessage = shown->findChild<QLabel*>(QStringLiteral("Message"));
        if (shown->property("notifyType").toInt() == int(type) && shownTitle && shownTitle->text() == title
            && shownMessage && shownMessage->text() == message)
            close(shown);
    }

    auto* note = new QFrame(over);
    note->setObjectName(QStringLiteral("Toast"));
    note->setProperty("notifyType", int(type));
    note->setAutoFillBackground(true);
    note->setFrameShape(QFrame::StyledPanel);
    QPalette palette = note->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, text);
    note->setPalette(palette);

    auto* layout = new QVBoxLayout(note);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(4);
    auto* titleLabel = new QLabel(title, note);
    titleLabel->setObjectName(QStringLiteral("Title"));
    // Titles and messages often carry what the user typed: never read as markup.
    titleLabel->setTextFormat(Qt::PlainText);
    QFont bold = titleLabel->font();
    bold.setBold(true);
    titleLabel->setFont(bold);
    auto* messageLabel = new QLabel(message, note);
    messageLabel->setObjectName(QStringLiteral("Message"));
    messageLabel->setTextFormat(Qt::PlainText);
    messageLabel->setWordWrap(true);
    layout->addWidget(titleLabel);
    layout->addWidget(messageLabel);
    layout->addStretch();

    const int width = NotificationWidth > 0 ? NotificationWidth : area().width() - 2 * kMargin;
    int height = kMinimumHeight;
    if (allowVerticalGrow) {
        // Measured with the note's own font and frame.
        note->ensurePolished();
        titleLabel->ensurePolished();
        messageLabel->ensurePolished();
        height = std::max(kMinimumHeight, layout->totalHeightForWidth(width));
    }
    note->resize(width, height);
    note->installEventFilter(this);

    auto* expiry = new QTimer(note);
    expiry->setObjectName(QStringLiteral("Expiry"));
    expiry->setSingleShot(true);
    connect(expiry, &QTimer::timeout, this, [this, note] { close(note); });
    expiry->start(seconds * 1000);

    m_notes << note;
    arrange();
    note->show();
    note->raise();
}

void ToastControl::close(QFrame* note)
{
    m_notes.removeAll(note);
    note->hide();
    note->deleteLater();
    arrange();
}

QRect ToastControl::area() const
{
    QWidget* over = host();
    if (!over)
        return {};
    const QRect given = Area ? Area() & over->rect() : QRect();
    return given.isEmpty() ? over->rect() : given;
}

void ToastControl::Rearrange()
{
    arrange();
}

void ToastControl::arrange()
{
    QWidget* over = host();
    if (!over)
        return;
    const QRect room = area();
    const bool top = Placement >= 3;
    int y = top ? room.top() + kMargin : room.bottom() + 1 - kMargin;
    // The newest note sits in the corner; older ones move away from it.
    for (auto it = m_notes.crbegin(); it != m_notes.crend(); ++it) {
        QFrame* note = *it;
        if (!note)
            continue;
        int x = room.right() + 1 - kMargin - note->width(); // right
        if (Placement == 1 || Placement == 4)
            x = room.left() + kMargin;
        else if (Placement == 2 || Placement == 5)
            x = room.left() + (room.width() - note->width()) / 2;
        if (top) {
            note->move(x, y);
            y += note->height() + kMargin;
        } else {
            y -= note->height();
            note->move(x, y);
            y -= kMargin;
        }
    }
}

bool ToastControl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == host())
        arrange();
    else if (event->type() == QEvent::MouseButtonRelease) {
        if (auto* note = qobject_cast<QFrame*>(watched); note && m_notes.contains(note))
            close(note);
    }
    return false;
}
