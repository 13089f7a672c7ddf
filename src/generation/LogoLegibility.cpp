#include "generation/LogoLegibility.h"

#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <thread>
#include <vector>

#include "generation/BothReaders.h"

namespace {

bool readsAt(int side, const std::function<QImage(int)>& pictureAt, const QString& expected)
{
    // A picture that cannot be made (no memory for it) does not read.
    try {
        return BothReaders::readsExactly(pictureAt(side), expected);
    } catch (...) {
        return false;
    }
}

} // namespace

bool LogoLegibility::readable(const QImage& drawn, const QString& expected)
{
    return BothReaders::readsExactly(drawn, expected);
}

int LogoLegibility::firstUnreadable(int from, int to, const std::function<QImage(int)>& pictureAt,
                                    const QString& expected, const std::atomic<bool>& stop)
{
    // Each side is read on its own picture, so neighbours can be read side by side; a round
    // past the first failure costs at most a few reads no one needed.
    const int lanes = std::clamp(QThread::idealThreadCount(), 1, 4);
    for (int first = from; first <= to; first += lanes) {
        if (stop)
            return -1;
        const int count = std::min(lanes, to - first + 1);
        std::vector<char> reads(size_t(count), 0);
        std::vector<std::thread> helpers;
        helpers.reserve(size_t(count));
        for (int lane = 1; lane < count; ++lane) {
            helpers.emplace_back([&, lane] { reads[size_t(lane)] = readsAt(first + lane, pictureAt, expected); });
        }
        reads[0] = readsAt(first, pictureAt, expected);
        for (std::thread& helper : helpers)
            helper.join();
        for (int lane = 0; lane < count; ++lane) {
            if (!reads[size_t(lane)])
                return first + lane;
        }
    }
    return to + 1;
}

QFuture<int> LogoLegibility::firstUnreadableLater(int from, int to, std::function<QImage(int)> pictureAt,
                                                  QString expected, std::shared_ptr<const std::atomic<bool>> stop)
{
    return QtConcurrent::run(
        [from, to, pictureAt = std::move(pictureAt), expected = std::move(expected), stop = std::move(stop)] {
            return firstUnreadable(from, to, pictureAt, expected, *stop);
        });
}
