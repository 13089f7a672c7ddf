#include "forms/FixedDialog.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "widgets/FocusRing.h"

namespace {

class KeyAnswers : public QObject
{
public:
    KeyAnswers(QWidget* window, QAbstractButton* confirm, FixedDialog::EscapeKey escape)
        : QObject(window)
        , m_window(window)
        , m_confirm(confirm)
        , m_escape(escape)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] { startOnConfirm(); });
        if (event->type() != QEvent::KeyPress)
            return false;
        // Keys reach the window itself, or come up from a control that did not take them.
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers != Qt::NoModifier)
            return false;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (m_confirm && m_confirm->isVisible() && m_confirm->isEnabled() && !key->isAutoRepeat())
                m_confirm->click();
            return true;
        }
        if (key->key() == Qt::Key_Escape && m_escape == FixedDialog::EscapeKey::Closes) {
            m_window->close();
            return true;
        }
        return false;
    }

private:
    void startOnConfirm()
    {
        if (!m_confirm || !m_window->isVisible())
            return;
        QWidget* focus = m_window->focusWidget();
        auto* button = qobject_cast<QPushButton*>(focus);
        if (!focus || (button && button != m_confirm))
            m_confirm->setFocus(Qt::TabFocusReason);
    }

    QWidget* m_window;
    QPointer<QAbstractButton> m_confirm;
    FixedDialog::EscapeKey m_escape;
};

} // namespace

void FixedDialog::setUp(QDialog* dialog, const char* name, const QString& title, QSize size)
{
    dialog->setObjectName(QString::fromUtf8(name));
    dialog->setWindowTitle(title);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setModal(true);
    ControlTable::setContentRoot(dialog, size);
    dialog->setFixedSize(size);
    tabInReadingOrder(dialog);
}

void FixedDialog::tabInReadingOrder(QWidget* window)
{
    ControlTable::onceOnEvent(window, QEvent::Show, [window] { ControlTable::applyTabOrder(window); });
}

void FixedDialog::answerKeys(QWidget* window, QAbstractButton* confirm, EscapeKey escape)
{
    FocusRing::leaveReturnToWindow(window);
    new KeyAnswers(window, confirm, escape);
}

void FixedDialog::whiteField(QWidget* field)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    field->setPalette(palette);
}

QLabel* FixedDialog::label(QWidget* parent, const char* name, const QRect& place, const QString& text,
                           Qt::Alignment align, const QColor& colour)
{
    auto* l = make<QLabel>(parent, name, place);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setAlignment(align | Qt::AlignVCenter);
    ControlTable::setTextColor(l, colour);
    return l;
}

QLineEdit* FixedDialog::field(QWidget* parent, const char* name, const QRect& place, const QString& text)
{
    auto* f = make<QLineEdit>(parent, name, place);
    whiteField(f);
    f->setText(text);
    return f;
}

QFrame* FixedDialog::separator(QWidget* parent, const char* name, const QRect& place)
{
    auto* line = make<QFrame>(parent, name, place);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}
