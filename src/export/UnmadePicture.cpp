/*
 * Looks each fixed text up through tr at every call, so it follows the translation installed at
 * that moment.
 */
#include "export/UnmadePicture.h"

QString UnmadePicture::message()
{
    return tr("Das Bild des QR-Codes ist zu groß und konnte nicht erstellt werden.");
}

QString UnmadePicture::lineTooLargeTitle()
{
    return tr("Textzeile zu groß");
}

QString UnmadePicture::lineTooLarge()
{
    return tr("Die Textzeile ist größer, als der QR-Code es zulässt. Wählen Sie eine kleinere Schrift oder einen "
              "größeren QR-Code.");
}
