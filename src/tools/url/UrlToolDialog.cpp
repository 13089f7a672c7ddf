#include "tools/url/UrlToolDialog.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QUrl>

#include "forms/FixedDialog.h"
#include "platform/Platform.h"
#include "widgets/ModalWindow.h"

UrlToolDialog::UrlToolDialog(const char* name, QSize size)
    : QDialog(nullptr)
{
    FixedDialog::setUp(this, name, QString(), size);
    setAttribute(Qt::WA_DeleteOnClose);
}

void UrlToolDialog::showModal()
{
    showModalWindow(this);
}

bool UrlToolDialog::closesOnEsc(QWidget*, QKeyEvent* key)
{
    return ::closesOnEsc(this, key);
}

bool UrlToolDialog::openWebLink(const QString& text, QWidget* parent)
{
    // Blanks around a pasted link are no part of the address.
    return Platform::openLink(QUrl(text.trimmed(), QUrl::TolerantMode), Platform::LinkSchemes::WebPages, parent);
}

void UrlToolDialog::paintHeader(QPainter& painter, const QSize& size)
{
    const QColor top(55, 72, 104);
    const QColor bottom(34, 45, 67);
    const int width = size.width();
    const int height = size.height();
    if (height <= 0)
        return;
    // Each channel is cut, not rounded, and the last line lies on the lower edge: row 1 of
    // an 85-pixel band is already one step darker, and the bottom colour shows in full.
    const auto channel = [](int from, int to, double t) { return int(from + (to - from) * t); };
    for (int y = 0; y <= height; ++y) {
        const double t = double(y) / height;
        painter.setPen(QColor(channel(top.red(), bottom.red(), t), channel(top.green(), bottom.green(), t),
                              channel(top.blue(), bottom.blue(), t)));
        painter.drawLine(0, y, width, y);
    }
}

void UrlToolDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void UrlToolDialog::keyPressEvent(QKeyEvent* event)
{
    // Esc anywhere in the window closes it (and deletes it); Return does nothing.
    if (::closesOnEsc(this, event))
        return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
