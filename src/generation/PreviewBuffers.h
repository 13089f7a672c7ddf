#pragma once

#include <QImage>

// Pictures for the live preview on memory that is used again. The picture of a long payload
// at a large scale takes a couple of hundred megabytes, and touching fresh memory for the
// first time costs far more than drawing into it: the system hands it out page by page, on
// every first write. A picture made here gives its memory back when its last copy goes, and
// the next picture of about its size draws into that memory instead. A few buffers stay kept
// while unused (at most one picture of the largest size).
class PreviewBuffers
{
public:
    // A picture whose pixels are not set yet; null when there is no memory for it.
    static QImage image(int width, int height, QImage::Format format);
    // The same with lines that follow each other without padding, for a reader that takes
    // the pixels as one run of bytes (ZBar's grey).
    static QImage packed(int width, int height, QImage::Format format);
};
