// Targets of the menu commands that the export and template code serve.
#include "mainwindow/Window1.h"

void Window1::MenExport(const QString& kind)
{
    Q_UNUSED(kind);
}

void Window1::VorlageQR(const QString& name)
{
    Q_UNUSED(name);
}
