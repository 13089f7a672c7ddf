// Moving the settings between the settings store, the application object and the
// window's controls.
#include "mainwindow/Window1.h"

void Window1::SettingsLaden() {}

void Window1::SettingsSpeichern() {}
