#pragma once

#include <QHash>
#include <QMenuBar>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;

// The code editor's menu bar: a file menu and an edit menu, built once from a table. The
// editor window binds its own handlers to item names; an item without a window handler
// runs the application's handler of that name, and the edit entries act on the focused
// text field.
//
// One bar serves every editor window of the run. A window that shows it takes it back
// (takeMenuWidget, or its layout's setMenuBar(nullptr)) before it is destroyed; a bar
// destroyed with its window is built again on the next request.
class MenuBarProgrammieren : public QMenuBar
{
    Q_OBJECT

public:
    static MenuBarProgrammieren* instance();

    QAction* Item(const QString& name) const;
    QMenu* Menu(const QString& name) const;

    // Binds a handler of `window` to an item name; it lasts as long as the window does.
    using Handler = std::function<bool()>;
    void AddMenuHandler(QObject* window, const QString& name, Handler handler);
    // Runs what the item of that name stands for; false when nothing handled it.
    bool Choose(const QString& name);

signals:
    // The bar has set its own texts in the new language; an editor that shows it sets its
    // texts on top.
    void Retranslated();

protected:
    void changeEvent(QEvent* event) override;

private:
    MenuBarProgrammieren();
    void Untitled0();
    void Untitled1();
    bool run(const QString& name);

    struct WindowHandler
    {
        QPointer<QObject> window;
        Handler call;
    };
    QHash<QString, WindowHandler> m_handlers;
};
