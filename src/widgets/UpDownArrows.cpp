#include "widgets/UpDownArrows.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QToolButton>

#include "widgets/FocusRing.h"

namespace {
QToolButton* arrow(UpDownArrows* parent, Qt::ArrowType type, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(type);
    button->setAutoRepeat(true);
    // Each arrow does what its click does from the keyboard: a Tab stop that a click leaves
    // alone, pressed with Space (Qt's own) or Return, showing the ring while it holds the focus.
    FocusRing::takeTabFocusOnly(button);
    button->installEventFilter(parent);
    return button;
}
} // namespace

UpDownArrows::UpDownArrows(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    QToolButton* up = arrow(this, Qt::UpArrow, "Up");
    QToolButton* down = arrow(this, Qt::DownArrow, "Down");
    connect(up, &QToolButton::clicked, this, &UpDownArrows::UpPressed);
    connect(down, &QToolButton::clicked, this, &UpDownArrows::DownPressed);
}

void UpDownArrows::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    findChild<QToolButton*>(QStringLiteral("Up"))->setGeometry(0, 0, width(), half);
    findChild<QToolButton*>(QStringLiteral("Down"))->setGeometry(0, half, width(), height() - half);
}

bool UpDownArrows::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QToolButton*>(watched);
    if (!button || button->parentWidget() != this)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress)
        return FocusRing::pressOnReturn(button, static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::Paint && button->hasFocus()) {
        // The arrow first, then the ring that the program's own controls show.
        static_cast<QObject*>(button)->event(event);
        QPainter painter(button);
        FocusRing::draw(painter, button->rect(), 2, button->palette().color(QPalette::Highlight));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
