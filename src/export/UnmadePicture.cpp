#include "export/UnmadePicture.h"

QString UnmadePicture::message()
{
    return tr("Das Bild des QR-Codes ist zu groß und konnte nicht erstellt werden.");
}
