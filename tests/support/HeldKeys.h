#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <deque>
#include <memory>
#include <utility>

// Holds the keyboard's key presses and releases the way the desktop's accessibility bridge
// does while a screen reader is asked whether it takes them: each one is kept back, after its
// shortcut override has gone out already, and comes again later as a copy that is not
// spontaneous, made from the key, its modifiers and its text. How late the copies come
// depends on the reader and on the load; `send` lets them come at the worst moment.
class HeldKeys : public QObject
{
public:
    HeldKeys() { QCoreApplication::instance()->installEventFilter(this); }
    ~HeldKeys() override { QCoreApplication::instance()->removeEventFilter(this); }

    std::size_t held() const { return m_held.size(); }

    // Sends the first `count` keys held (all of them for -1) and lets them arrive.
    void send(int count = -1)
    {
        for (; count != 0 && !m_held.empty(); --count) {
            auto [target, copy] = std::move(m_held.front());
            m_held.pop_front();
            if (target)
                QCoreApplication::postEvent(target, copy.release());
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!event->spontaneous() || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        m_held.emplace_back(watched, std::make_unique<QKeyEvent>(key->type(), key->key(), key->modifiers(),
                                                                 key->nativeScanCode(), key->nativeVirtualKey(),
                                                                 key->nativeModifiers(), key->text(),
                                                                 key->isAutoRepeat(), key->count()));
        return true;
    }

private:
    std::deque<std::pair<QPointer<QObject>, std::unique_ptr<QKeyEvent>>> m_held;
};
