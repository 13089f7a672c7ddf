#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

// Whether the code on a canvas composition reads in the forms the designer hands it out:
// the picture itself (saved as PNG, copied to the clipboard) and the same picture after
// JPEG encoding. When it does not read, it also tells what keeps it from reading, so that
// the advice can name the cause. No widgets: it runs beside the window.
namespace CompositionCheck {

enum class Cause {
    None,     // it reads in every form
    Size,     // the code alone, on white with a wide margin, does not read at this size
    Margin,   // it reads once a light margin is laid around it
    Contrast, // not even a light margin helps: the code does not stand out from what lies under it
    Jpeg      // the picture reads, its JPEG encoding does not
};

struct Verdict
{
    bool picture = false; // the picture as saved as PNG and as copied reads
    bool jpeg = false;    // the picture as a saved JPEG file holds it reads
    Cause cause = Cause::None;
    bool complete = false; // false: the check broke off, nothing is known
};

// `picture` is the composition exactly as it is written; `code` the code picture that lies
// on it at `place`; `expected` the payload as the code holds it. `stop`, when given, is
// asked between the readings: a check nobody waits for any more ends early (incomplete).
Verdict judge(const QImage& picture, const QImage& code, const QRect& place, const QString& expected,
              const std::function<bool()>& stop = {});

// The picture that a JPEG file of `picture`, as the designer writes it, holds when read back.
QImage asJpeg(const QImage& picture);

} // namespace CompositionCheck
