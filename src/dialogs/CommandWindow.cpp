#include "dialogs/CommandWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "app/App.h"
#include "platform/LineEnd.h"

CommandWindow::CommandWindow(QWidget* parent)
    : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
}

void CommandWindow::showModal(CommandWindow* window)
{
    if (!window)
        return;
    if (window->isVisible())
        window->raise();
    else
        window->show();
    window->activateWindow();
}

QString CommandWindow::language()
{
    return App::instance() ? App::instance()->Sprache : QStringLiteral("DE");
}

QString CommandWindow::local(const char* context, const char* german, const char* english)
{
    const QString code = language();
    if (code == QLatin1String("DE"))
        return QCoreApplication::translate(context, german);
    if (code == QLatin1String("EN"))
        return QString::fromUtf8(english);
    return QString();
}

QString CommandWindow::say(const char* context, const char* german, const char* english)
{
    if (language() == QLatin1String("EN"))
        return QString::fromUtf8(english);
    return QCoreApplication::translate(context, german);
}

QString CommandWindow::paragraphs(const QString& first, const QString& second)
{
    return first + kNativeEol + kNativeEol + second;
}

void CommandWindow::keyPressEvent(QKeyEvent* event)
{
    // QDialog would close on Esc and press a button on Enter; these windows have no key
    // of their own.
    QWidget::keyPressEvent(event);
}
