#pragma once

#include <QImage>
#include <QMimeData>
#include <memory>

// What the copy command puts on the clipboard: the picture of the code and nothing else,
// so that whatever was there before is gone once it is set. Hand it over with
// QGuiApplication::clipboard()->setMimeData(data.release()).
class ClipboardPicture
{
public:
    // The picture as an image, and as PNG bytes so that every receiving program gets the
    // exact pixels, whatever conversions the platform's clipboard would otherwise make.
    static std::unique_ptr<QMimeData> mimeData(const QImage& picture);
};
