#pragma once

#include <QFuture>
#include <QImage>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

// Whether a code with a logo on it can still be read, for the automatic logo-size test.
// A size counts only when two independent decoders (zxing-cpp and ZBar) both read the
// picture as drawn, at its full size, as the payload: a logo one decoder still reads
// around is often too large for a phone's camera.
namespace LogoLegibility {

// `expected` is the payload as the code holds it (QrEncoder::prepare).
bool readable(const QImage& drawn, const QString& expected);

// The smallest side from `from` to `to` at which the picture `pictureAt(side)` no longer
// reads, or to + 1 when every one reads; -1 when `stop` was set on the way. Sides are
// taken in rising order, a few at once on the machine's cores, and the answer is that of
// trying them one by one. `pictureAt` is called on several threads at once.
int firstUnreadable(int from, int to, const std::function<QImage(int)>& pictureAt, const QString& expected,
                    const std::atomic<bool>& stop);

// The same on a worker thread; `stop` is shared with the worker so that it outlives the caller.
QFuture<int> firstUnreadableLater(int from, int to, std::function<QImage(int)> pictureAt, QString expected,
                                  std::shared_ptr<const std::atomic<bool>> stop);

} // namespace LogoLegibility
