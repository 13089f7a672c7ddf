/*
 * Asks the platform for a colour and takes an invalid answer as no choice, so only Closed is
 * emitted.
 */
#include "widgets/ColorPicker.h"

#include "platform/Platform.h"

ColorPicker::ColorPicker(QObject* parent)
    : QObject(parent)
{
}

void ColorPicker::Show(const QColor& initial, const QString& title)
{
    const QColor chosen = Platform::instance().chooseColor(m_window, initial, title, HasAlpha);
    if (chosen.isValid())
        emit ColorSelected(chosen);
    emit Closed();
}
