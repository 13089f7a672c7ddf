#pragma once

#include <QMenuBar>

class QAction;
class QMenu;

// The program's one menu bar, built once from the table in MenuBar1_Items.h. Every command
// item is reached by its name, and choosing it runs the application object's handler bound
// to that name.
class MenuBar1 : public QMenuBar
{
    Q_OBJECT

public:
    // The single instance, built on first use.
    static MenuBar1* instance();
    // True once the instance exists (and has not been destroyed).
    static bool exists();

    // The item (command, separator, menu or sub-menu head) of that name, or nullptr.
    QAction* Item(const QString& name) const;
    QMenu* Menu(const QString& name) const;
    // Index of an item in its indexed set: 1 for the GiroCode and TOTP templates,
    // -1 for all other items.
    static qint64 ItemIndex(const QString& name);

    // Chooses an item the way a click does (tests, the toolbar).
    bool Choose(const QString& name);

protected:
    void changeEvent(QEvent* event) override;

private:
    MenuBar1();
    ~MenuBar1() override;
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();
    void build(int menuIndex);
    void nameTheSystem();
};
