#include "widgets/UpDownArrows.h"

#include <QResizeEvent>
#include <QToolButton>

namespace {
QToolButton* arrow(QWidget* parent, Qt::ArrowType type, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(type);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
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
