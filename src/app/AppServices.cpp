/*
 * Each method tests the std::function behind it before the call, because calling an empty one
 * throws std::bad_function_call. Being const, they also work on a const copy of the struct.
 */
#include "app/AppServices.h"

void AppServices::SaveSettings() const
{
    if (saveSettings)
        saveSettings();
}

void AppServices::SwitchLanguage(const QString& code) const
{
    if (switchLanguage)
        switchLanguage(code);
}

QString AppServices::UpdateAddress() const
{
    // Unbound, this gives a null string, which isEmpty() reports as empty.
    return updateAddress ? updateAddress() : QString();
}

void AppServices::TakePayload(const QString& payload, int scaleRow) const
{
    if (takePayload)
        takePayload(payload, scaleRow);
}

void AppServices::TakeLink(const QString& link, bool offerShortening, int scaleRow) const
{
    if (takeLink)
        takeLink(link, offerShortening, scaleRow);
}

void AppServices::StartNewCode(const QString& inputCaption) const
{
    if (startNewCode)
        startNewCode(inputCaption);
}

void AppServices::CloseMainWindow() const
{
    if (closeMainWindow)
        closeMainWindow();
}
