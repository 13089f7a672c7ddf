#include "dialogs/settings/SettingsPage.h"

#include <QPalette>

#include "forms/ControlTable.h"
#include "mainwindow/Window1.h"

SettingsPage::SettingsPage(const QSize& designSize, QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(242, 242, 242));
    setPalette(palette);
    setFocusPolicy(Qt::NoFocus);
    ControlTable::setContentRoot(this, designSize);
}

void SettingsPage::SaveSettings()
{
    // Without a main window there is no settings store to write to.
    if (Window1::exists())
        Window1::instance()->SettingsSpeichern();
}

void SettingsPage::paintTitleBar(QWidget* bar)
{
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, TitleBarColor);
    bar->setPalette(palette);
}
