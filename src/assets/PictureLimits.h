#pragma once

#include <QtGlobal>

// The one limit on the size of a picture, for every picture the program reads: a logo, a
// canvas background and a picture handed to the checker. It holds a 48-megapixel phone photo
// and a square of 8192 pixels a side; whatever is larger is refused as "zu groß" before a
// pixel is decoded.
namespace PictureLimits {

constexpr qint64 MaxPixels = 64LL * 1024 * 1024;

// Qt's image reader refuses to allocate more than its allocation limit (in MB); at up to
// eight bytes a pixel (16 bits a channel) a picture of MaxPixels still fits. Set at start-up.
constexpr int AllocationLimitMB = int(MaxPixels * 8 / (1024 * 1024));

} // namespace PictureLimits
