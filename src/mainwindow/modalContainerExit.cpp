#include "mainwindow/modalContainerExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QVariantMap>

namespace {

QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& place, bool bold, bool wrap)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

modalContainerExit::modalContainerExit(QWidget* parent)
    : RaziduzoModalContainer(parent)
{
    setObjectName(QStringLiteral("modalContainerExit"));
    // No background of its own: the overlay paints the panel behind it.
    resize(338, 133);
    setFocusPolicy(Qt::NoFocus);

    m_label1 = makeLabel(this, QString(), QRect(20, 52, 298, 28), false, true);
    m_label1->setObjectName(QStringLiteral("Label1"));
    for (int index = 0; index < 2; ++index) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("buttonAction"));
        button->setGeometry(index == 0 ? 64 : 194, 93, 80, 20);
        connect(button, &QPushButton::clicked, this, [this, index] { buttonAction_Pressed(index); });
        m_buttonAction[size_t(index)] = button;
    }
    m_label2 = makeLabel(this, QString(), QRect(20, 20, 298, 20), true, false);
    m_label2->setObjectName(QStringLiteral("Label2"));
    setTabOrder(m_buttonAction[0], m_buttonAction[1]);
    Event_Opening();

    connect(this, &RaziduzoModalContainer::Opening, this, &modalContainerExit::Event_Opening);
    // Return with neither answer focused (the overlay itself still has the keys).
    connect(this, &RaziduzoModalContainer::EnterKeyPressed, this, [this] { m_buttonAction[0]->click(); });
    connect(this, &RaziduzoModalContainer::EscapeKeyPressed, this, [this] { m_buttonAction[1]->click(); });
}

QPushButton* modalContainerExit::buttonAction(int index) const
{
    return index == 0 || index == 1 ? m_buttonAction[size_t(index)] : nullptr;
}

// The texts of the language on show; made once, the confirmation follows later switches too.
void modalContainerExit::Event_Opening()
{
    m_label2->setText(tr("Programm beenden"));
    m_label1->setText(tr("Wollen Sie das Programm komplett beenden?"));
    // A screen reader announces the overlay as a dialog: its title, then its question.
    setAccessibleName(m_label2->text());
    setAccessibleDescription(m_label1->text());
    m_buttonAction[0]->setText(tr("Ja"));
    m_buttonAction[1]->setText(tr("Nein"));
}

void modalContainerExit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Event_Opening();
    RaziduzoModalContainer::changeEvent(event);
}

void modalContainerExit::buttonAction_Pressed(int index)
{
    QVariantMap answer{{QStringLiteral("button"), m_buttonAction[size_t(index)]->text()}};
    // The owner reacts before this returns: it starts hiding the overlay.
    emit Action(answer);
    // Quitting closes the main window, whose closing saves the settings.
    if (index == 0)
        QCoreApplication::quit();
}
