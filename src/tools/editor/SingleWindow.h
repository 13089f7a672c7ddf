#pragma once

#include <QDialog>
#include <QPointer>

#include <utility>

// One open window of a kind at a time, made on first request. A window counts as gone as
// soon as it is closed (close box, Esc, a button), though Qt deletes it a moment later: the
// next request builds a new one in its design-time state instead of reviving the old one.
// The window class befriends this template when its constructor is private. The arguments
// of a request reach the constructor only when a new window is built.
template <typename Window>
class SingleWindow
{
public:
    template <typename... Args>
    static Window* instance(Args&&... args)
    {
        QPointer<Window>& open = slot();
        if (!open) {
            auto* window = new Window(std::forward<Args>(args)...);
            // Every way of closing a dialog ends in done(), which says finished().
            QObject::connect(window, &QDialog::finished, window, [window] {
                if (slot() == window)
                    slot() = nullptr;
            });
            open = window;
        }
        return open;
    }

    static bool isOpen() { return !slot().isNull(); }

private:
    static QPointer<Window>& slot()
    {
        static QPointer<Window> open;
        return open;
    }
};
