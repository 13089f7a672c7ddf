#include "dialogs/CommandWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "app/App.h"
#include "app/Language.h"
#include "platform/LineEnd.h"
#include "widgets/ModalWindow.h"

CommandWindow::CommandWindow(QWidget* parent, EscKey esc)
    : QDialog(parent)
    , m_esc(esc)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
}

void CommandWindow::showModal(CommandWindow* window)
{
    if (window)
        showModalWindow(window);
}

QString CommandWindow::language()
{
    return App::instance() ? App::instance()->Sprache : QStringLiteral("DE");
}

QString CommandWindow::local(const char* context, const char* german, const char* english)
{
    // The English lives in the translation; the text given here stands in only while the
    // translation does not know the German one yet.
    const QString text = QCoreApplication::translate(context, german);
    if (english && Language::current() == QLatin1String("EN") && text == QString::fromUtf8(german))
        return QString::fromUtf8(english);
    return text;
}

QString CommandWindow::say(const char* context, const char* german, const char* english)
{
    return local(context, german, english);
}

QString CommandWindow::paragraphs(const QString& first, const QString& second)
{
    return first + kNativeEol + kNativeEol + second;
}

void CommandWindow::keyPressEvent(QKeyEvent* event)
{
    // QDialog would close on Esc and press a button on Enter; these windows have no key
    // of their own but Esc, where they ask for it.
    if (m_esc == EscKey::Closes && closesOnEsc(this, event))
        return;
    QWidget::keyPressEvent(event);
}
