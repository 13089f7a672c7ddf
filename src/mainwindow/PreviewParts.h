#pragma once

#include <QImage>
#include <QList>
#include <QRect>

#include "generation/PreviewCheck.h"

// The preview with the logo left out, for laying the logo on it at other sizes: the code
// picture, what lies on it below and above the logo, and the preview's place in window
// coordinates (where a centred logo is centred).
struct PreviewParts
{
    QImage code;
    QList<PreviewCheck::Layer> belowLogo;
    QList<PreviewCheck::Layer> aboveLogo;
    QRect previewRect; // the code's, without the room around it
    PreviewCheck::Room room;
};
