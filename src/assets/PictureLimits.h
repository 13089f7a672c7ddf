#pragma once

#include <QtGlobal>

// The one limit on the size of a picture, for every picture the program reads: a logo, a
// canvas background and a picture handed to the checker. It holds a 48-megapixel phone photo
// and the largest picture the program writes itself, the canvas designer's 9456 x 9456
// around the largest code (89.4 million pixels); whatever is larger is refused as "zu groß"
// before a pixel is decoded.
namespace PictureLimits {

constexpr qint64 MaxPixels = 96LL * 1024 * 1024;

// The one limit on the size of a picture file. A picture within MaxPixels takes at most four
// bytes a pixel stored uncompressed (a 32-bit BMP, TGA or TIFF) and little more run-length
// coded (HDR); the fifth byte is room for headers. Every picture file the program writes lies
// below: the largest code at the largest scale is 7880 x 7880 pixels, 178 MiB as an
// uncompressed TIFF, BMP or TGA; the canvas around it, 9456 pixels a side, stays under three
// bytes a pixel as a PNG even of pure noise (256 MiB), and less as a JPEG.
constexpr qint64 MaxFileBytes = MaxPixels * 5;

// Qt's image reader refuses to allocate more than its allocation limit (in MB); at up to
// eight bytes a pixel (16 bits a channel) a picture of MaxPixels still fits. Set at start-up.
constexpr int AllocationLimitMB = int(MaxPixels * 8 / (1024 * 1024));

} // namespace PictureLimits
