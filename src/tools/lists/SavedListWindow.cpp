/*
 * Runs the window that manages a saved list of links or of advertising texts, with a SavedListKind
 * supplying the file name, wording, control names and help page that differ. The constructor
 * builds the controls and then reads the file into ListBox1; from then on the tree widget holds
 * the rows, and every add, edit, delete or clear writes the whole list back through save().
 * Bearbeiten and m_editing together describe an edit: the flag says that one is under way, the
 * pointer names its item, and a set flag with a null pointer means the item has been deleted
 * since. Taking an entry over goes through chosenValue() to the transfer callback in m_input,
 * after which the window closes.
 */
#include "tools/lists/SavedListWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QTextDocument>
#include <QTreeWidget>
#include <QUrl>

#include "app/App.h"
#include "assets/Assets.h"
#include "forms/AccessibleControls.h"
#include "forms/ControlTable.h"
#include "forms/FixedDialog.h"
#include "platform/AtomicFile.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"

using namespace ControlTable;

namespace {

// The coordinates in CreateControls() are measured at this size, so the two have to change
// together. The list, for example, ends at 20 + 614 = 634 and leaves a margin of 20 to the right
// edge at 654.
const QSize DesignSize(654, 474);
const QColor HeaderText(204, 204, 204);
const QColor CountGrey(128, 128, 128);
// rows(), addRow() and the tooltip prefixes all count on this number, so a further column needs a
// heading, a prefix and a value in btnEintragen_Pressed() as well.
constexpr int Columns = 3;

// Tooltips of the cells: the note and the date look the same in both lists.
const char* const NotePrefix = "\u27A1\uFE0F ";
const char* const DatePrefix = "\U0001F4C5 ";

// The kinds hold their German source strings untranslated, marked with QT_TRANSLATE_NOOP. The
// lookup happens here at each use, so the static kinds never freeze a language. The context name
// must match the one in those marks, or the German text comes back.
QString translated(const char* source)
{
    return QCoreApplication::translate("SavedListWindow", source);
}

void picture(Canvas* canvas, const char* name)
{
    canvas->setBackdrop(Assets::picture(QString::fromLatin1(name)).image());
}

// A QLabel guesses by default whether its text is rich text; fixing the format shows a translation
// literally even if it contains something like a tag.
void plainText(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
}

// Qt lets Enter in a field press an auto-default button of the dialog. With that off, typing Enter
// in the value or note field does not add, transfer or close by accident.
void noAutoDefault(CustomButton* button)
{
    button->setAutoDefault(false);
}

} // namespace

// Built on the first call and alive until the program ends, so references to it stay valid. The
// values are assigned by position: a new member of SavedListKind has to be inserted at the same
// place here and in texts().
const SavedListKind& SavedListKind::links()
{
    static const SavedListKind kind{
        "frmLinksverwaltung",
        "vlnr_links.csv",
        "txtURL",
        "canHelpLinkliste",
        "linkliste_header",
        true,
        QT_TRANSLATE_NOOP("SavedListWindow", "Verwaltung bisheriger Links"),
        QT_TRANSLATE_NOOP("SavedListWindow", "URL"),
        QT_TRANSLATE_NOOP("SavedListWindow", "Linkverwaltung"),
        QT_TRANSLATE_NOOP("SavedListWindow", "Hinterlegen Sie individuelle Links mit kurzen Kommentaren und nutzen "
                                             "Sie diese jederzeit zur QR-Code-Erstellung."),
        QT_TRANSLATE_NOOP("SavedListWindow",
                          "Ihr Link wurde gespeichert und kann nun jederzeit wieder abgerufen werden."),
        QT_TRANSLATE_NOOP("SavedListWindow", "Möchten Sie den ausgewählten Link wirklich löschen?"),
        QT_TRANSLATE_NOOP("SavedListWindow", "URL/Link löschen."),
        QT_TRANSLATE_NOOP("SavedListWindow", "URL/Link bearbeiten."),
        QT_TRANSLATE_NOOP("SavedListWindow", "Hilfe zur Linkliste."),
        "\U0001F517 ",
        ServiceAddresses::LinkListHelpURL,
    };
    return kind;
}

// Clears up for both lists without opening a window or reading a list. SavedListFile::read() does
// the same, but for its own file and only when that list is opened.
void SavedListKind::removeKilledSaves()
{
    for (const SavedListKind* kind : {&links(), &texts()})
        AtomicFile::removeStrays(SavedListFile(QString::fromLatin1(kind->fileName)).path());
}

// The false among the values marks this as no link list: chosenValue() then accepts whatever text
// the row holds, the browser icon is not built, and the list keeps its height when the window
// grows.
const SavedListKind& SavedListKind::texts()
{
    static const SavedListKind kind{
        "frmWerbetextsammlung",
        "vlnr_texte.csv",
        "txtWerbetext",
        "canHelpWerbetextverw",
        "werbetxt_header",
        false,
        QT_TRANSLATE_NOOP("SavedListWindow", "Verwaltung bisheriger Werbetexte"),
        QT_TRANSLATE_NOOP("SavedListWindow", "Werbetext"),
        QT_TRANSLATE_NOOP("SavedListWindow", "Werbetextverwaltung"),
        // A narrow no-break space stands between "z." and "B.".
        QT_TRANSLATE_NOOP("SavedListWindow",
                          "Speichern Sie individuelle Werbetexte mit Kommentaren und blenden Sie diese flexibel über "
                          "oder unter Ihren QR-Codes ein – z. B. mit Hinweisen wie „HIER SCANNEN“ "
                          "oder dem Namen Ihres Unternehmens oder Vereins."),
        QT_TRANSLATE_NOOP("SavedListWindow",
                          "Ihr Werbetext wurde gespeichert und kann nun jederzeit wieder abgerufen werden."),
        QT_TRANSLATE_NOOP("SavedListWindow", "Möchten Sie den ausgewählten Text wirklich löschen?"),
        QT_TRANSLATE_NOOP("SavedListWindow", "Werbetext löschen."),
        QT_TRANSLATE_NOOP("SavedListWindow", "Werbetext bearbeiten."),
        QT_TRANSLATE_NOOP("SavedListWindow", "Hilfe zur Werbetextverwaltung."),
        "\U0001F4DD ",
        ServiceAddresses::TextListHelpURL,
    };
    return kind;
}

SavedListWindow::SavedListWindow(const SavedListKind& kind, const SavedListInput& input)
    : UrlToolDialog(kind.windowName, DesignSize)
    , m_kind(kind)
    , m_input(input)
    , m_file(QString::fromLatin1(kind.fileName))
{
    // The order matters: CreateControls() makes the widgets that Event_Opening() fills, and a
    // failed read there already needs NotificationProvider1 for its toast.
    Layout();
    CreateControls();
    Event_Opening();
}

// A movable window that can grow (and shrink to a sliver), with a maximise box but none to
// minimise it.
void SavedListWindow::Layout()
{
    // With CustomizeWindowHint the title bar shows just the buttons named here, which is how the
    // minimise box stays away.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMaximizeButtonHint);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(DesignSize);
    setWindowTitle(translated(m_kind.title));
}

void SavedListWindow::CreateControls()
{
    using W = SavedListWindow;
    // Apart from the anchors below, this decides whether canShow is built at all. In the text list
    // it stays unbuilt, so code that walks over the icons has to check it for null.
    const bool links = m_kind.isLinkList;
    // The link list grows downwards with the window; the text list's list moves down instead,
    // and its icon row and count go with it.
    const int listLocks = links ? L | T | R | B : L | R | B;
    // Example for a window grown by 100 each way: the link list becomes 714 x 326 and its icons
    // stay at y 166, while the text list becomes 714 x 226 at y 294 with its icons at y 266. The
    // icons move 100 to the right in both.
    const int iconLocks = links ? T | R : R | B;
    const int countLocks = links ? L | T : L | B;

    // clang-format off
    build(*this, this, {
        ctl(&W::Button1, "Button1", content, 20, 432, 139, 22, L | B)
            .tabIndex(0)
            .with(noAutoDefault)
            .on(&QAbstractButton::clicked, &W::Button1_Pressed),
        ctl(&W::ListBox1, "ListBox1", content, 20, 194, 614, 226, listLocks)
            .tabIndex(1)
            .with([](QTreeWidget* list) {
                list->setColumnCount(Columns);
                // Most room for the link or text; the date needs little.
                list->setColumnWidth(0, 280);
                // 280 + 190 leaves about 144 of the list's 614 for the date, which fills the rest
                // because the last section of a tree view's header stretches by default.
                list->setColumnWidth(1, 190);
                list->setRootIsDecorated(false);
                list->setUniformRowHeights(true);
                // Handlers take the first selected item as the whole selection, which holds only
                // as long as one row at most can be selected.
                list->setSelectionMode(QAbstractItemView::SingleSelection);
                // A double click takes the entry over, so it must not open an editor in the cell.
                // Changes go through the fields and btnEintragen instead, which also save them.
                list->setEditTriggers(QAbstractItemView::NoEditTriggers);
                list->setTextElideMode(Qt::ElideRight);
                list->header()->setSectionsMovable(false);
                list->header()->setSectionsClickable(false);
                // Without tracking, Qt reports moves only while a button is held, and
                // ListBox1_MouseMove() could not prepare the tooltip for a resting pointer.
                list->viewport()->setMouseTracking(true);
            }),
        ctl(&W::txtValue, m_kind.valueField, content, 20, 100, 464, 22, L | T | R)
            .tabIndex(2)
            .with([this](QLineEdit* field) { AccessibleControls::nameWith(field, "SavedListWindow", m_kind.firstHeading); })
            .with(FixedDialog::whiteField)
            .onKeyDown(&W::closeOnEsc),
        ctl(&W::txtBemerkung, "txtBemerkung", content, 20, 134, 464, 22, L | T | R)
            .tabIndex(4)
            .with(FixedDialog::whiteField)
            .onKeyDown(&W::closeOnEsc),
        ctl(&W::btnEintragen, "btnEintragen", content, 496, 100, 139, 22, T | R)
            .tabIndex(5)
            .with(noAutoDefault)
            .on(&QAbstractButton::clicked, &W::btnEintragen_Pressed),
        ctl(&W::NotificationProvider1, "NotificationProvider1"),
        ctl(&W::btnUebernehmen, "btnUebernehmen", content, 396, 432, 239, 22, R | B)
            .tabIndex(6)
            .with(noAutoDefault)
            .disabled()
            .on(&QAbstractButton::clicked, &W::btnUebernehmen_Pressed),
        ctl(&W::canFolderOpen, "canFolderOpen", content, 592, 166, 16, 16, iconLocks)
            .tabIndex(7)
            .with([](Canvas* c) { picture(c, "FolderOpen"); })
            .onMouseDown(&W::canFolderOpen_MouseDown)
            .onMouseEnter(&W::icon_MouseEnter)
            .onMouseExit(&W::icon_MouseExit),
        ctl(&W::canTrash, "canTrash", content, 538, 166, 16, 16, iconLocks)
            .tabIndex(8)
            .with([](Canvas* c) { picture(c, "trash2x"); })
            .onMouseDown(&W::canTrash_MouseDown)
            .onMouseEnter(&W::icon_MouseEnter)
            .onMouseExit(&W::icon_MouseExit),
        ctl(&W::canEdit, "canEdit", content, 511, 166, 16, 16, iconLocks)
            .tabIndex(9)
            .with([](Canvas* c) { picture(c, "Edit"); })
            .onMouseDown(&W::canEdit_MouseDown)
            .onMouseEnter(&W::icon_MouseEnter)
            .onMouseExit(&W::icon_MouseExit),
        ctl(&W::canClear, "canClear", content, 565, 166, 16, 16, iconLocks)
            .tabIndex(10)
            .with([](Canvas* c) { picture(c, "ClearAll"); })
            .onMouseDown(&W::canClear_MouseDown)
            .onMouseEnter(&W::icon_MouseEnter)
            .onMouseExit(&W::icon_MouseExit),
    });
    // clang-format on
    if (links) {
        // clang-format off
        build(*this, this, {
            ctl(&W::canShow, "canShow", content, 484, 166, 16, 16, iconLocks)
                .tabIndex(11)
                .with([](Canvas* c) { picture(c, "externallink2x"); })
                .onMouseDown(&W::canShow_MouseDown)
                .onMouseEnter(&W::icon_MouseEnter)
                .onMouseExit(&W::icon_MouseExit),
        });
        // clang-format on
    }
    // clang-format off
    build(*this, this, {
        ctl(&W::canHelp, m_kind.helpIcon, content, 618, 166, 16, 16, iconLocks)
            .tabIndex(12)
            .with([](Canvas* c) { picture(c, "questionmark2x"); })
            .onMouseDown(&W::canHelp_MouseDown)
            .onMouseEnter(&W::icon_MouseEnter)
            .onMouseExit(&W::icon_MouseExit),
        // One point below the design size: the umlaut and the descender of "Einträge" then
        // stay inside the 13-pixel line.
        ctl(&W::lblEintraege, "lblEintraege", content, 20, 177, 300, 13, countLocks)
            .tabIndex(13)
            .with(plainText)
            .font(9)
            .textColor(CountGrey),
        ctl(&W::canHeader, "canHeader", content, 0, 0, 654, 85, L | T | R).tabIndex(14),
        ctl(&W::canHeaderIcon, "canHeaderIcon", in(&W::canHeader), 10, 7, 70, 70, L | T)
            .tabIndex(0)
            .with([this](Canvas* c) { picture(c, m_kind.headerPicture); }),
        ctl(&W::lblHeaderTitel, "lblHeaderTitel", in(&W::canHeader), 92, 5, 542, 20, L | T | R)
            .tabIndex(1)
            .with(plainText)
            .font(0, Bold)
            .textColor(HeaderText),
        ctl(&W::lblHeaderText, "lblHeaderText", in(&W::canHeader), 92, 26, 542, 55, L | T | R)
            .tabIndex(2)
            .with(plainText)
            .multiline()
            .textColor(HeaderText),
    });
    // clang-format on
    applyTabOrder(this);
    connect(ListBox1, &QTreeWidget::itemSelectionChanged, this,
            [this] { guarded([this] { ListBox1_SelectionChanged(); }); });
    connect(ListBox1, &QTreeWidget::itemDoubleClicked, this, [this] { guarded([this] { ListBox1_DoublePressed(); }); });
    // Attached to the viewport, not the tree itself, because itemAt() expects viewport
    // coordinates; those of the tree would be off by the height of the header.
    EventHub::of(ListBox1->viewport())->mouseMove.push_back([this](int x, int y) {
        guarded([&] { ListBox1_MouseMove(x, y); });
    });
    // Esc in the list closes the window as it does in the fields.
    EventHub::of(ListBox1)->keyDown.push_back([this](QKeyEvent* key) { return closesOnEsc(ListBox1, key); });
    connect(canHeader, &Canvas::Paint, this, &SavedListWindow::canHeader_Paint);
}

// Texts come first: when the file is missing, Oeffnen() returns without touching anything, and the
// headings and a count of 0 are already in place.
void SavedListWindow::Event_Opening()
{
    retranslateUi();
    Oeffnen();
}

// Sets the texts that depend on the language and leaves rows, fields and edit state alone, so it
// can run again while the window is in use.
void SavedListWindow::retranslateUi()
{
    setWindowTitle(translated(m_kind.title));
    btnEintragen->setText(tr("Eintragen"));
    txtBemerkung->setPlaceholderText(tr("Bemerkung"));
    Button1->setText(tr("Schließen"));
    btnUebernehmen->setText(tr("Auswahl übernehmen"));
    showCount();
    lblHeaderTitel->setText(translated(m_kind.headerTitle));
    lblHeaderText->setText(translated(m_kind.headerText));
    ListBox1->setHeaderLabels({translated(m_kind.firstHeading), tr("Bemerkung"), tr("Eingefügt am")});
    for (Canvas* icon : {canFolderOpen, canTrash, canEdit, canClear, canShow, canHelp}) {
        if (icon)
            icon->setToolTip(iconTip(icon));
    }
}

// Compares pointers, so it serves both kinds: a canShow that was not built is null and matches no
// real icon. An unknown canvas gets an empty string, which means no tooltip.
QString SavedListWindow::iconTip(const Canvas* icon) const
{
    if (icon == canFolderOpen)
        return tr("Sicherung finden.");
    if (icon == canTrash)
        return translated(m_kind.trashTip);
    if (icon == canEdit)
        return translated(m_kind.editTip);
    if (icon == canClear)
        return tr("Gesamte Liste leeren.");
    if (icon == canShow)
        return tr("URL/Link im Browser öffnen.");
    if (icon == canHelp)
        return translated(m_kind.helpTip);
    return QString();
}

// Nothing calls this automatically when rows come or go; code that changes the number of rows has
// to call it afterwards.
void SavedListWindow::showCount()
{
    lblEintraege->setText(tr("Einträge: ") + QString::number(ListBox1->topLevelItemCount()));
}

// Fills the fields for an entry without adding it: the row comes into being only with
// btnEintragen. The focus goes to the note, since the value is already given.
void SavedListWindow::fillEntry(const QString& value, const QString& note)
{
    txtValue->setText(value);
    txtBemerkung->setText(note);
    txtBemerkung->setFocus();
}

bool SavedListWindow::isSupportedLink(const QString& text)
{
    const QString link = text.trimmed().toLower();
    for (const char* prefix : {"http://", "https://", "facetime://", "mailto:"}) {
        if (link.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// The list file

QList<SavedListFile::Row> SavedListWindow::rows() const
{
    // Takes the rows in the order shown, each with exactly three cells. A row read from the file
    // with two cells therefore goes back with an empty third one at the next save.
    QList<SavedListFile::Row> all;
    for (int i = 0; i < ListBox1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = ListBox1->topLevelItem(i);
        SavedListFile::Row row;
        for (int column = 0; column < Columns; ++column)
            row << item->text(column);
        all << row;
    }
    return all;
}

void SavedListWindow::addRow(const SavedListFile::Row& row)
{
    // Constructing the item with the list as parent appends it and gives the list ownership.
    // btnEintragen_Pressed() relies on the new row being the last when it takes one back.
    auto* item = new QTreeWidgetItem(ListBox1);
    // Cells beyond the list's columns have no place to show and are not kept.
    for (int column = 0; column < Columns && column < row.size(); ++column)
        item->setText(column, row.at(column));
}

void SavedListWindow::toast(ToastControl::NotifyType kind, const QString& title, const QString& message, int seconds)
{
    const App* app = App::instance();
    // The setting is looked up for each toast, so a change applies from the next one on. Without
    // an App the width is 300.
    NotificationProvider1->Placement = 1;
    NotificationProvider1->NotificationWidth = app && app->settNotifiFull ? 0 : 300;
    NotificationProvider1->TimedNotify(kind, title, message, true, seconds);
}

// Writes all rows, not just the changed one. `confirm` governs the success message only: a failure
// is always shown, whether the file is held, the list is too large or the disk refused, so callers
// need not report it again.
bool SavedListWindow::save(bool confirm)
{
    QString error;
    if (!m_file.write(rows(), &error)) {
        toast(ToastControl::Error, tr("Fehler beim Speichern"), tr("Fehler: ") + error, 10);
        return false;
    }
    if (confirm)
        toast(ToastControl::Success, tr("Erfolgreich gespeichert"), translated(m_kind.savedMessage), 5);
    return true;
}

bool SavedListWindow::Sichern()
{
    return save(true);
}

bool SavedListWindow::Sichern_ohne_Meldung()
{
    return save(false);
}

void SavedListWindow::Oeffnen()
{
    const SavedListFile::ReadResult read = m_file.read();
    using Status = SavedListFile::ReadResult::Status;
    // No file yet is the normal state before the first save: the list stays empty and no message
    // appears.
    if (read.status == Status::Missing)
        return;
    // After a failed read, the rows that could be read are still shown. With none, the list is
    // left as it was and only the toast below appears.
    if (read.status == Status::Read || !read.rows.isEmpty()) {
        ListBox1->clear();
        // clear() deletes the items, so a pointer to the entry being edited would point to freed
        // memory.
        m_editing = nullptr;
        for (const SavedListFile::Row& row : read.rows)
            addRow(row);
        showCount();
    }
    // An empty keptAs means that the file is still in its place and write() refuses to save over
    // it; otherwise it was moved aside and saving works again. The message has to tell the two
    // apart, as the user's next entries are kept only in the second case.
    if (read.status == Status::Failed) {
        const QString kept =
            read.keptAs.isEmpty()
                ? tr("Die Datei bleibt, wie sie ist; die Liste wird nicht gespeichert, solange sie nicht gelesen "
                     "werden kann.")
                : tr("Die Datei wurde als „%1“ aufbewahrt.").arg(read.keptAs);
        toast(ToastControl::Error, tr("Fehler beim Lesen"), tr("Fehler: ") + read.error + QLatin1Char(' ') + kept, 10);
    }
}

// ---------------------------------------------------------------------------------------
// Adding and editing

void SavedListWindow::btnEintragen_Pressed(CustomButton*)
{
    if (!Bearbeiten) {
        // The time is stored as finished text in the short format of the current locale. It is not
        // parsed again here, so older rows keep the format they were entered in.
        const QString entered = QLocale().toString(Platform::instance().now(), QLocale::ShortFormat);
        addRow({txtValue->text(), txtBemerkung->text(), entered});
        // The row has to be in the list before this call, because save() collects what it writes
        // from ListBox1.
        if (!Sichern() && m_file.holdsFile()) {
            // No save can keep the row while the file that was not read is held: it is not
            // shown as if it were kept, and what was typed stays in the fields. (After any
            // other failure the row stays; the next save that works writes it.)
            delete ListBox1->takeTopLevelItem(ListBox1->topLevelItemCount() - 1);
            showCount();
            return;
        }
        showCount();
        txtValue->clear();
        txtBemerkung->clear();
        Bearbeiten = false;
        return;
    }
    // The entry the edit icon loaded takes the change, not whatever row is selected now.
    if (!m_editing) {
        // Only the flag is reset; the typed text stays in the fields, so the next press takes the
        // branch above and adds it as a new row, as the message promises.
        Bearbeiten = false;
        Platform::instance().messageBox(this, QString(),
                                        tr("Der bearbeitete Eintrag wurde inzwischen gelöscht. Mit „Eintragen“ "
                                           "wird er als neuer Eintrag angelegt."));
        return;
    }
    // The third column is left alone: an edited entry keeps the date on which it was first
    // entered.
    m_editing->setText(0, txtValue->text());
    m_editing->setText(1, txtBemerkung->text());
    showCount();
    // The result is kept until the edit state is cleared. If the save fails, the change remains in
    // the list and goes to the file with the next save that works.
    const bool saved = Sichern_ohne_Meldung();
    txtValue->clear();
    txtBemerkung->clear();
    Bearbeiten = false;
    m_editing = nullptr;
    // A change that did not reach the file has its error toast and no confirmation.
    if (saved)
        toast(ToastControl::Success, tr("Änderung gespeichert"), tr("Ihre Änderung wurde erfolgreich übernommen."), 5);
}

bool SavedListWindow::canEdit_MouseDown(Canvas*, int, int)
{
    const int row = ListBox1->selectedItems().isEmpty()
                        ? -1
                        : ListBox1->indexOfTopLevelItem(ListBox1->selectedItems().first());
    // Pressing the icon with no row selected also ends an edit under way, so the next press of
    // btnEintragen adds a row instead of changing one.
    if (row < 0) {
        Bearbeiten = false;
        m_editing = nullptr;
        Platform::instance().messageBox(this, QString(), tr("Bitte wählen Sie eine Zeile aus."));
        return false;
    }
    Bearbeiten = true;
    // The item is remembered rather than its row number, which shifts when rows above it go. With
    // row 5 being edited and row 2 deleted, the number would have to become 4, while the pointer
    // still fits.
    m_editing = ListBox1->topLevelItem(row);
    txtValue->setText(m_editing->text(0));
    txtBemerkung->setText(m_editing->text(1));
    return false;
}

void SavedListWindow::ListBox1_SelectionChanged()
{
    // Signalled when a selection disappears as well, and the button stays enabled then.
    // chosenValue() checks the selection again, so a press without one ends in the request to
    // choose a row.
    btnUebernehmen->setEnabled(true);
}

// ---------------------------------------------------------------------------------------
// Deleting, clearing and showing the file

int SavedListWindow::selectedRowOrSay()
{
    // Returns -1 once the user has been told, so callers simply stop without a message of their
    // own.
    const QList<QTreeWidgetItem*> selected = ListBox1->selectedItems();
    const int row = selected.isEmpty() ? -1 : ListBox1->indexOfTopLevelItem(selected.first());
    if (row < 0)
        Platform::instance().messageBox(this, QString(), tr("Bitte wählen Sie eine Zeile aus."));
    return row;
}

bool SavedListWindow::confirm(const QString& question, const QString& warning)
{
    const Platform::Answer answer = Platform::instance().messageDialog(this, Platform::Icon::Critical, QString(),
                                                                       question + QStringLiteral("\n\n") + warning,
                                                                       tr("JA"), QString(), tr("NEIN"));
    // Only the "JA" button counts as consent; any other answer leaves the list untouched.
    return answer == Platform::Answer::Action;
}

bool SavedListWindow::canTrash_MouseDown(Canvas*, int, int)
{
    const int row = selectedRowOrSay();
    if (row < 0)
        return false;
    if (!confirm(translated(m_kind.deleteQuestion),
                 tr("Bitte beachten Sie: Wenn Sie jetzt bestätigen, wird der Eintrag dauerhaft gelöscht und kann "
                    "nicht wiederhergestellt werden.")))
        return true;
    // takeTopLevelItem() hands over ownership without deleting, so the item can still be compared
    // with m_editing before it is freed.
    QTreeWidgetItem* gone = ListBox1->takeTopLevelItem(row);
    // Bearbeiten stays set on purpose of the check in btnEintragen_Pressed(): flag without item is
    // how it recognises that the edited entry has gone.
    if (gone == m_editing)
        m_editing = nullptr;
    delete gone;
    Sichern_ohne_Meldung();
    const int count = ListBox1->topLevelItemCount();
    // Selects the row that moved up into the gap, or the new last one. Of 5 rows, deleting index 1
    // selects index 1 again, and deleting index 4 selects qMin(4, 3) = 3.
    if (count > 0)
        ListBox1->setCurrentItem(ListBox1->topLevelItem(qMin(row, count - 1)));
    showCount();
    return false;
}

bool SavedListWindow::canClear_MouseDown(Canvas*, int, int)
{
    if (!confirm(tr("Möchten Sie gesamte Liste wirklich und vollständig löschen?"),
                 tr("Bitte beachten Sie: Wenn Sie jetzt bestätigen, wird die GESAMTE LISTE dauerhaft gelöscht "
                    "und kann nicht wiederhergestellt werden.")))
        return true;
    ListBox1->clear();
    m_editing = nullptr;
    // With no rows, serialise() yields zero bytes: the file remains, but empty, and the next
    // opening reads it as a valid list without entries.
    Sichern_ohne_Meldung();
    showCount();
    return false;
}

bool SavedListWindow::canFolderOpen_MouseDown(Canvas*, int, int)
{
    Platform& platform = Platform::instance();
    const QString appData = SavedListFile::applicationDataFolder();
    // The checks go from the outside in, so the message names the first level that is missing. A
    // user who has never saved a list typically gets the one about the folder below.
    // writableLocation() returns an empty string when it finds no location.
    if (appData.isEmpty() || !QFileInfo(appData).isDir()) {
        platform.messageBox(this, QString(), tr("Konnte das ApplicationData-Verzeichnis nicht finden."));
        return false;
    }
    if (!QFileInfo(m_file.folder()).isDir()) {
        platform.messageBox(this, QString(), tr("Der Ordner VLNR wurde nicht gefunden."));
        return false;
    }
    // isFile() also turns down a folder that happens to bear the list's name.
    if (!QFileInfo(m_file.path()).isFile()) {
        platform.messageBox(this, QString(), tr("Datei wurde nicht gefunden."));
        return false;
    }
    // The path goes to the file manager as it is, never through a shell.
    Platform::revealFileOrTell(QFileInfo(m_file.path()).absoluteFilePath(), this);
    return false;
}

// ---------------------------------------------------------------------------------------
// Transfer, show, hover and help

bool SavedListWindow::chosenValue(QString* value)
{
    const int row = selectedRowOrSay();
    if (row < 0)
        return false;
    // Blanks around the value are dropped from the copy handed on; the cell in the list keeps
    // them. `value` is written only when the method returns true.
    const QString text = ListBox1->topLevelItem(row)->text(0).trimmed();
    if (m_kind.isLinkList && !isSupportedLink(text)) {
        Platform::instance().messageBox(this, QString(), tr("Keine unterstützte URL in der ersten Spalte."));
        return false;
    }
    *value = text;
    return true;
}

void SavedListWindow::ListBox1_DoublePressed()
{
    QString value;
    // Without a usable value the window stays open, so the user can choose another row.
    if (!chosenValue(&value))
        return;
    if (m_input.transfer)
        m_input.transfer(value);
    close();
}

void SavedListWindow::btnUebernehmen_Pressed(CustomButton*)
{
    ListBox1_DoublePressed();
}

void SavedListWindow::Button1_Pressed(CustomButton*)
{
    close();
}

bool SavedListWindow::canShow_MouseDown(Canvas*, int, int)
{
    QString link;
    // Tolerant mode lets Qt repair small slips in a typed link, such as a blank, which becomes
    // "%20".
    if (chosenValue(&link))
        Platform::openLink(QUrl(link, QUrl::TolerantMode), Platform::LinkSchemes::LinkTemplates, this);
    return false;
}

void SavedListWindow::ListBox1_MouseMove(int x, int y)
{
    // The tooltip is made on hovering rather than when the row is added, so it matches the cell
    // even after an edit.
    QTreeWidgetItem* item = ListBox1->itemAt(x, y);
    const int column = ListBox1->header()->logicalIndexAt(x);
    // Below the last row there is no item, and beside the last column logicalIndexAt() gives -1;
    // this check also keeps the index into the prefixes in range.
    if (!item || column < 0 || column >= Columns)
        return;
    const char* const prefixes[Columns] = {m_kind.valuePrefix, NotePrefix, DatePrefix};
    // A tooltip would read the user's note as markup (and load a picture it names); blanks
    // stay as they were typed.
    item->setToolTip(
        column, Qt::convertFromPlainText(QString::fromUtf8(prefixes[column]) + item->text(column), Qt::WhiteSpacePre));
}

void SavedListWindow::icon_MouseEnter(Canvas* control)
{
    control->setCursor(Qt::PointingHandCursor);
    control->setToolTip(iconTip(control));
}

void SavedListWindow::icon_MouseExit(Canvas*)
{
    unsetCursor();
}

bool SavedListWindow::canHelp_MouseDown(Canvas*, int, int)
{
    const QString address = ServiceAddresses::value(m_input.settings, m_kind.helpPage);
    // fromEncoded() takes the address as already percent-encoded, so sequences such as "%20" in it
    // are not encoded a second time.
    Platform::openLink(QUrl::fromEncoded(address.toUtf8()), Platform::LinkSchemes::WebPages, this);
    return false;
}

bool SavedListWindow::closeOnEsc(QWidget* control, QKeyEvent* key)
{
    return closesOnEsc(control, key);
}

void SavedListWindow::canHeader_Paint(QPainter* g)
{
    // The size is read at each paint because the header is anchored left and right and widens with
    // the window; the fixed design width would leave the added part unpainted.
    paintHeader(*g, canHeader->size());
}
