#include "tools/url/UrlToolDialog.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QUrl>

#include "export/word/FixedDialog.h"
#include "platform/Platform.h"

UrlToolDialog::UrlToolDialog(const char* name, QSize size)
    : QDialog(nullptr)
{
    FixedDialog::setUp(this, name, QString(), size);
    setAttribute(Qt::WA_DeleteOnClose);
}

void UrlToolDialog::showModal()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
}

bool UrlToolDialog::closesOnEsc(QWidget*, QKeyEvent* key)
{
    if (key->key() != Qt::Key_Escape)
        return false;
    close();
    return true;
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
    const int rows = size.height();
    for (int y = 0; y < rows; ++y) {
        const double t = rows > 1 ? double(y) / (rows - 1) : 0.0;
        painter.setPen(QColor(qRound(top.red() + (bottom.red() - top.red()) * t),
                              qRound(top.green() + (bottom.green() - top.green()) * t),
                              qRound(top.blue() + (bottom.blue() - top.blue()) * t)));
        painter.drawLine(0, y, size.width() - 1, y);
    }
}

void UrlToolDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void UrlToolDialog::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted())
        m_closed = true;
}

void UrlToolDialog::keyPressEvent(QKeyEvent* event)
{
    // Esc anywhere in the window closes it (and deletes it); Return does nothing.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
