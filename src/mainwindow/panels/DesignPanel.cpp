/*
 * Holds what the tabs for the code's look have in common: hover help, help pages, notes and the
 * copy menu for colours. Notes leave as the signal toastRequested, so the panel need not know who
 * shows them. Both ways to the colour menu, mouse and keyboard, end in showColourCopyMenu.
 */
#include "mainwindow/panels/DesignPanel.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QUrl>

#include "app/App.h"
#include "forms/ControlTable.h"
#include "mainwindow/ColourNotation.h"
#include "mainwindow/HoverHelp.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/Pressable.h"
#include "widgets/TabPanel.h"
#include "widgets/ToastControl.h"
#include "widgets/tooltip/RaziduzoTooltip.h"

DesignPanel::DesignPanel(QWidget* parent)
    : QWidget(parent)
{
}

void DesignPanel::takePlace(TabPanel* panel, int index)
{
    panel->setPage(index, this);
    ControlTable::adoptPage(panel, this);
}

void DesignPanel::setTooltips(RaziduzoTooltip* tooltips)
{
    // Kept in a QPointer, which turns null when the controller is deleted; it is also null until
    // this call.
    m_tooltips = tooltips;
}

void DesignPanel::txtName_MouseMove(QWidget* sender, int, int)
{
    showHoverItem(m_tooltips, sender);
}

void DesignPanel::canHelpTweet_MouseExit(QWidget* sender)
{
    hideHoverItem(m_tooltips, sender);
}

void DesignPanel::canEinfLinks_MouseExit(QWidget*) {}
void DesignPanel::txtName_Opening(QWidget*) {}

void DesignPanel::canPromptGen_MouseEnter(Canvas* sender)
{
    hoverTooltip(sender, tr("KI-Prompt-Generator öffnen"), 600);
}

void DesignPanel::hoverTooltip(QWidget* control, const QString& text, int maximumWidth)
{
    showHelpItem(m_tooltips, control, text, maximumWidth);
}

void DesignPanel::openHelpPage(const QString& path)
{
    // The help site's host is the one of the help menu's page, a setting.
    QUrl url(App::WebAddress(QStringLiteral("Hilfe")));
    // setPath takes decoded text and encodes it itself, so a path that is already percent-encoded
    // would be encoded twice.
    url.setPath(path);
    Platform::openLink(url);
}

void DesignPanel::toast(int kind, const QString& title, const QString& message, int width)
{
    emit toastRequested(kind, title, message, width);
}

bool DesignPanel::colourCopyMenu(QLabel* label, const QColor& colour)
{
    // Without the right button no menu opens, but a press with Ctrl or Meta held still counts as
    // taken.
    if (!(QGuiApplication::mouseButtons() & Qt::RightButton))
        return bool(QGuiApplication::keyboardModifiers() & (Qt::MetaModifier | Qt::ControlModifier));
    showColourCopyMenu(label, colour, QCursor::pos());
    return true;
}

void DesignPanel::colourCopyMenuByKeys(QLabel* label, std::function<QColor()> colour, std::function<QString()> name)
{
    // Colour and name come as functions, so the menu works with the colour at the time it opens.
    Pressable::makeMenu(
        label, [this, label, colour = std::move(colour)](const QPoint& at) { showColourCopyMenu(label, colour(), at); },
        std::move(name));
}

void DesignPanel::showColourCopyMenu(QLabel* label, const QColor& colour, const QPoint& at)
{
    const bool german = App::instance()->Sprache == QLatin1String("DE");
    QMenu menu(label);
    // The key travels with the action, so the choice does not depend on the caption's language.
    for (const ColourNotation::Row& row : ColourNotation::rows())
        menu.addAction(german ? row.captionDe : row.captionEn)->setData(row.key);
    QAction* chosen = Platform::instance().popUp(menu, at);
    // Closed without a choice: the clipboard stays as it was.
    if (!chosen)
        return;

    const QString key = chosen->data().toString();
    const ColourNotation::Copy copy = ColourNotation::of(key, colour, label->text());
    if (copy.clipboard.isNull())
        return;
    QGuiApplication::clipboard()->setText(copy.clipboard);
    toast(ToastControl::Success, ColourNotation::title(german), ColourNotation::message(key, copy.shown, german));
    Platform::instance().playSound(QStringLiteral("notification-1.mp3"));
}
