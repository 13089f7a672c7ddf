#pragma once

#include <QDialog>
#include <QPointer>

// One open window of a kind at a time, made on first request. A window counts as gone as
// soon as it is closed (close box, Esc, a button), though Qt deletes it a moment later: the
// next request builds a new one in its design-time state instead of reviving the old one.
// The window class befriends this template when its constructor is private.
template <typename Window>
class SingleWindow
{
public:
    static Window* instance()
    {
        QPointer<Window>& open = slot();
        if (!open) {
            auto* window = new Window;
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
