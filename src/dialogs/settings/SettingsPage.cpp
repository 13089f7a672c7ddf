/*
 * Gives the settings pages their grey ground and design size, and passes saving on to the
 * program's services.
 */
#include "dialogs/settings/SettingsPage.h"

#include <QPalette>

#include "forms/ControlTable.h"

SettingsPage::SettingsPage(const QSize& designSize, const AppServices& services, QWidget* parent)
    : QWidget(parent)
    , m_services(services)
{
    // A child widget doesn't paint its own background by default; without this the Window colour
    // set below wouldn't show.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(242, 242, 242));
    setPalette(palette);
    setFocusPolicy(Qt::NoFocus);
    ControlTable::setContentRoot(this, designSize);
}

void SettingsPage::SaveSettings() const
{
    m_services.SaveSettings();
}

void SettingsPage::paintTitleBar(QWidget* bar)
{
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, TitleBarColor);
    bar->setPalette(palette);
}
