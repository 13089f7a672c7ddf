#include "generation/PreviewBuffers.h"

#include <QThreadPool>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <vector>

namespace {

constexpr size_t KeptBuffers = 4;
constexpr size_t KeptBytes = size_t(256) << 20;
constexpr size_t LargeBytes = size_t(16) << 20;
// Room before the pixels for the buffer's size, keeping the pixels aligned for vector code.
constexpr size_t Header = 64;

struct Block
{
    size_t capacity; // bytes for pixels after the header
};

class Pool
{
public:
    uchar* take(size_t bytes)
    {
        {
            std::lock_guard lock(m_lock);
            // The smallest that fits, and not one so large that most of it would lie idle.
            auto best = m_idle.end();
            for (auto it = m_idle.begin(); it != m_idle.end(); ++it) {
                const size_t capacity = capacityOf(*it);
                if (capacity >= bytes && capacity / 2 <= bytes
                    && (best == m_idle.end() || capacity < capacityOf(*best)))
                    best = it;
            }
            if (best != m_idle.end()) {
                uchar* block = *best;
                m_idle.erase(best);
                m_idleBytes -= capacityOf(block);
                return block;
            }
        }
        auto* block = static_cast<uchar*>(std::malloc(Header + bytes));
        if (block)
            reinterpret_cast<Block*>(block)->capacity = bytes;
        return block;
    }

    void giveBack(uchar* block)
    {
        std::vector<uchar*> dropped;
        size_t droppedBytes = 0;
        {
            std::lock_guard lock(m_lock);
            m_idle.push_back(block);
            m_idleBytes += capacityOf(block);
            // The oldest go first.
            while (m_idle.size() > KeptBuffers || m_idleBytes > KeptBytes) {
                dropped.push_back(m_idle.front());
                droppedBytes += capacityOf(m_idle.front());
                m_idleBytes -= capacityOf(m_idle.front());
                m_idle.erase(m_idle.begin());
            }
        }
        auto release = [dropped] {
            for (uchar* old : dropped)
                std::free(old);
        };
        // Handing a large block back to the system takes a while (tens of milliseconds for
        // the largest): not on the thread that let the picture go, which may be the one the
        // user types on.
        QThreadPool* threads = droppedBytes >= LargeBytes ? QThreadPool::globalInstance() : nullptr;
        if (threads)
            threads->start(release);
        else
            release();
    }

    static size_t capacityOf(const uchar* block) { return reinterpret_cast<const Block*>(block)->capacity; }

private:
    std::mutex m_lock;
    std::vector<uchar*> m_idle; // oldest first
    size_t m_idleBytes = 0;
};

Pool& pool()
{
    // Never destroyed: a picture may be let go during the program's exit, after the statics.
    static Pool* const instance = new Pool;
    return *instance;
}

void giveBack(void* block)
{
    pool().giveBack(static_cast<uchar*>(block));
}

} // namespace

namespace {

QImage pooled(int width, int height, QImage::Format format, bool packed)
{
    if (width <= 0 || height <= 0 || format == QImage::Format_Invalid)
        return {};
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    if (packed && depth % 8 != 0)
        return {};
    // Lines padded to whole 32-bit words, as QImage lays out its own, unless asked otherwise.
    const qint64 lineBytes = packed ? qint64(width) * depth / 8 : (qint64(width) * depth + 31) / 32 * 4;
    if (lineBytes > std::numeric_limits<int>::max() / 2
        || qint64(height) > std::numeric_limits<qint64>::max() / lineBytes)
        return {};
    uchar* block = pool().take(size_t(lineBytes) * size_t(height));
    if (!block)
        return {};
    QImage picture(block + Header, width, height, qsizetype(lineBytes), format, giveBack, block);
    if (picture.isNull())
        giveBack(block);
    return picture;
}

} // namespace

QImage PreviewBuffers::image(int width, int height, QImage::Format format)
{
    return pooled(width, height, format, false);
}

QImage PreviewBuffers::packed(int width, int height, QImage::Format format)
{
    return pooled(width, height, format, true);
}
