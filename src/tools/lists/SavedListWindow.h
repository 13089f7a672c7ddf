#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "settings/ServiceAddresses.h"
#include "tools/lists/SavedListFile.h"
#include "tools/url/UrlToolDialog.h"
#include "widgets/ToastControl.h"

class Canvas;
class CustomButton;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPainter;
class QTreeWidget;
class QTreeWidgetItem;
class RaziduzoSettings;

// What sets the link list and the text list apart; everything else they share.
struct SavedListKind
{
    const char* windowName; // object name, and the name its openers use
    const char* fileName;   // in the data folder
    const char* valueField; // the entry field of column 0
    const char* helpIcon;
    const char* headerPicture;
    bool isLinkList; // a show icon, and only supported links go to the main window
    // German source texts (context "SavedListWindow").
    const char* title;
    const char* firstHeading;
    const char* headerTitle;
    const char* headerText;
    const char* savedMessage;
    const char* deleteQuestion;
    const char* trashTip;
    const char* editTip;
    const char* helpTip;
    const char* valuePrefix; // before column 0 in a cell's tooltip
    ServiceAddresses::Address helpPage;

    static const SavedListKind& links();
    static const SavedListKind& texts();
    // The lists are the program's own files in its own folder: whatever a killed save of
    // them left goes at start.
    static void removeKilledSaves();
};

// Where a saved-list window sends what the user picks, and where it finds its help page.
struct SavedListInput
{
    // Writes the chosen link or text into the main window's field (whose change handling
    // makes the code anew or shows the line).
    std::function<void(const QString& value)> transfer;
    RaziduzoSettings* settings = nullptr;
};

// A list of saved links or advertising texts: each row a value, a note and the time it was
// entered. The list box is the working copy; the list file is read when the window opens and
// rewritten after every change. A chosen row goes to the main window and closes the window.
class SavedListWindow : public UrlToolDialog
{
    Q_OBJECT

public:
    CustomButton* Button1 = nullptr; // close
    QTreeWidget* ListBox1 = nullptr;
    QLineEdit* txtValue = nullptr; // txtURL or txtWerbetext
    QLineEdit* txtBemerkung = nullptr;
    CustomButton* btnEintragen = nullptr;
    ToastControl* NotificationProvider1 = nullptr;
    CustomButton* btnUebernehmen = nullptr;
    Canvas* canFolderOpen = nullptr;
    Canvas* canTrash = nullptr;
    Canvas* canEdit = nullptr;
    Canvas* canClear = nullptr;
    Canvas* canShow = nullptr; // link list only
    Canvas* canHelp = nullptr; // canHelpLinkliste or canHelpWerbetextverw
    QLabel* lblEintraege = nullptr;
    Canvas* canHeader = nullptr;
    Canvas* canHeaderIcon = nullptr;
    QLabel* lblHeaderTitel = nullptr;
    QLabel* lblHeaderText = nullptr;

    // True while the enter button writes back the entry that the edit icon loaded.
    bool Bearbeiten = false;

    const SavedListKind& kind() const { return m_kind; }

    // Fills the two entry fields before the window shows; the note field takes the focus.
    void fillEntry(const QString& value, const QString& note = QString());

    // Writes the list to its file, with a confirmation; false when the file was not written.
    bool Sichern();
    bool Sichern_ohne_Meldung();
    // Replaces the list by the rows of the file.
    void Oeffnen();

    // The rows as the list shows them.
    QList<SavedListFile::Row> rows() const;

    // The supported beginnings of a link that the link list hands on.
    static bool isSupportedLink(const QString& text);

protected:
    SavedListWindow(const SavedListKind& kind, const SavedListInput& input);

    void retranslateUi() override;

private:
    void Layout();
    void CreateControls();
    void Event_Opening();

    void ListBox1_SelectionChanged();
    void ListBox1_DoublePressed();
    void ListBox1_MouseMove(int x, int y);
    bool closeOnEsc(QWidget* control, QKeyEvent* key);
    void btnEintragen_Pressed(CustomButton* control);
    void btnUebernehmen_Pressed(CustomButton* control);
    void Button1_Pressed(CustomButton* control);
    bool canFolderOpen_MouseDown(Canvas* control, int x, int y);
    bool canTrash_MouseDown(Canvas* control, int x, int y);
    bool canEdit_MouseDown(Canvas* control, int x, int y);
    bool canClear_MouseDown(Canvas* control, int x, int y);
    bool canShow_MouseDown(Canvas* control, int x, int y);
    bool canHelp_MouseDown(Canvas* control, int x, int y);
    void icon_MouseEnter(Canvas* control);
    void icon_MouseExit(Canvas* control);
    void canHeader_Paint(QPainter* g);

    // The hover text of an icon in the current language.
    QString iconTip(const Canvas* icon) const;
    void showCount();
    void toast(ToastControl::NotifyType kind, const QString& title, const QString& message, int seconds);
    bool save(bool confirm);
    // The selected row, or -1 with the message that asks for one.
    int selectedRowOrSay();
    // Column 0 of the selected row, trimmed; empty with a message when there is no row or,
    // in the link list, no supported link.
    bool chosenValue(QString* value);
    bool confirm(const QString& question, const QString& warning);
    void addRow(const SavedListFile::Row& row);

    const SavedListKind& m_kind;
    SavedListInput m_input;
    SavedListFile m_file;
    // The row the edit icon loaded; the enter button writes there, whatever is selected.
    QTreeWidgetItem* m_editing = nullptr;
};
