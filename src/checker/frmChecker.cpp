/*
 * Builds the checker window and brings pictures into it by drop, file dialog, clipboard or
 * hand-over from the main window. Each way ends in the same two steps: takePicture() makes the
 * picture the one under test, then runSelectedTest() checks it with the procedure chosen in
 * RadioGroup1. Reading goes through CheckerPicture, and refused() turns its size limit into a
 * message. Verdicts arrive later through the runner's finished signal, so no handler here may
 * count on a result when it returns. CreateControls() has to run before Event_Opening(), which
 * fills in the translated texts and starts the first test.
 */
#include "checker/frmChecker.h"

#include <QAction>
#include <QClipboard>
#include <QDrag>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>

#include "app/App.h"
#include "app/FileTypes.h"
#include "assets/Assets.h"
#include "checker/CheckZone.h"
#include "checker/CheckerRunner.h"
#include "checker/RadioGroup.h"
#include "checker/SplitButton.h"
#include "forms/AccessibleControls.h"
#include "forms/ControlTable.h"
#include "forms/FixedDialog.h"
#include "platform/NestedLoopScope.h"
#include "platform/Platform.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/ModalWindow.h"

namespace {

// The insert button's menu items, named so that they are told apart by name.
constexpr auto InsertFromMask = "AusMaskeEinfuegen";
constexpr auto EmptyZone = "PruefzoneLeeren";

// The detail list lies to the right of the text area, in a window widened for it.
constexpr int ListLeft = 548;
constexpr int ListWidth = 300;
// Comes to 868 pixels: the list ends at 848 and leaves the same 20 pixel margin as the check zone
// has on the left.
constexpr int WindowWidth = ListLeft + ListWidth + 20;

// The open dialog's first filter: every picture the checker reads. The reader goes by the
// file's content, so a kind counts with all the names its file type knows (".jpe", ".dib").
QString pictureFilter()
{
    // Qt names formats without a dot ("png"), while the file types list extensions with one, so
    // the dot is added here to make the two comparable.
    QStringList readable;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        readable << QLatin1Char('.') + QString::fromLatin1(format).toLower();
    FileTypes::DateiTypenAnlegen();
    QStringList patterns;
    for (const QString& extension : readable)
        patterns << QLatin1Char('*') + extension;
    for (const FileType* type : FileTypes::all()) {
        const QStringList extensions = type->extensionList();
        // One readable extension is enough to bring in the whole type: if only ".jpg" is known to
        // the reader, a type listing ".jpg" and ".jpe" still adds both patterns.
        const bool picture = std::any_of(extensions.begin(), extensions.end(), [&](const QString& extension) {
            return readable.contains(extension, Qt::CaseInsensitive);
        });
        if (!picture)
            continue;
        for (const QString& extension : extensions)
            patterns << QLatin1Char('*') + extension.toLower();
    }
    // Needed because a format usually comes in twice, once from the reader and once from its file
    // type. Both loops write lower case, so equal patterns really are equal strings.
    patterns.removeDuplicates();
    patterns.sort();
    // Follows Qt's filter syntax, a title with the patterns in brackets separated by spaces, for
    // example "Bilder (*.bmp *.png)".
    return frmChecker::tr("Bilder") + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

} // namespace

frmChecker::frmChecker(const CheckerInput& input, QWidget* parent)
    : QDialog(parent)
    , m_input(input)
{
    FixedDialog::setUp(this, "frmChecker", QStringLiteral("QR-Code Überprüfung"), QSize(WindowWidth, 341));
    // Created and connected before Event_Opening() starts the first test, so that no finding can
    // be missed. As a child of the window it is destroyed with it.
    m_runner = new CheckerRunner(this);
    connect(m_runner, &CheckerRunner::finished, this, &frmChecker::testFinished);
    CreateControls();
    Event_Opening();
}

frmChecker::~frmChecker() = default;

frmChecker* frmChecker::showWith(QWidget* parent, const CheckerInput& input, const QImage& picture, int testProcedure)
{
    // The constructor already runs a test on the drop hint. The hand-over below comes after it and
    // replaces both the picture and that test.
    auto* window = new frmChecker(input, parent);
    // Takes the index of the radio button, 0 or 1, not the procedure number 1 or 2 that a finding
    // carries. Setting it raises no SelectionChanged, so the placeholder is not tested once more;
    // DirektCheck() then finds the right procedure selected.
    window->RadioGroup1->setSelectedIndex(testProcedure);
    window->DirektCheck(picture);
    showModalWindow(window);
    return window;
}

frmChecker* frmChecker::showPlain(QWidget* parent, const CheckerInput& input)
{
    return openModalWindow<frmChecker>(input, parent);
}

void frmChecker::CreateControls()
{
    // Positions are fixed pixels inside the 868 by 341 window. The German texts set along the way
    // are replaced by translated ones in Event_Opening(), except for the menu items and accessible
    // names, which are handled right here.
    ImageCanvas = FixedDialog::make<CheckZone>(this, "ImageCanvas", {20, 20, 200, 200});
    ControlTable::setTabIndex(ImageCanvas, 0);
    ImageCanvas->setBackdrop(Assets::picture(u"qrdropper").image());
    AccessibleControls::nameWith(ImageCanvas, "frmChecker", QT_TRANSLATE_NOOP("frmChecker", "Prüfzone"));
    connect(ImageCanvas, &CheckZone::DragExit, this, &frmChecker::ImageCanvas_DragExit);
    connect(ImageCanvas, &CheckZone::DragEnter, this, &frmChecker::ImageCanvas_DragEnter);
    connect(ImageCanvas, &CheckZone::DropObject, this, &frmChecker::ImageCanvas_DropObject);
    connect(ImageCanvas, &Canvas::Paint, this, &frmChecker::ImageCanvas_Paint);
    connect(ImageCanvas, &CheckZone::MouseDrag, this, &frmChecker::ImageCanvas_MouseDrag);
    mImage = Assets::picture(u"lw_einf7").image();

    TextArea1 = FixedDialog::make<QTextEdit>(this, "TextArea1", {232, 20, 296, 200});
    ControlTable::setTabIndex(TextArea1, 1);
    TextArea1->setAcceptRichText(false);
    // Tab moves on to the next control instead of typing a tab character, so the keyboard does not
    // get stuck in the field.
    TextArea1->setTabChangesFocus(true);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FixedDialog::whiteField(TextArea1);
    // What the test read, or why it read nothing; no label stands beside it.
    AccessibleControls::nameWith(TextArea1, "frmChecker", QT_TRANSLATE_NOOP("frmChecker", "Ergebnistext"));

    // Down to the result mark's bottom: three lines of the verdict at 11 pt need it.
    lblCodeType = FixedDialog::make<QLabel>(this, "lblCodeType", {87, 270, 133, 51});
    ControlTable::setTabIndex(lblCodeType, 2);
    lblCodeType->setTextFormat(Qt::PlainText);
    lblCodeType->setWordWrap(true);
    lblCodeType->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblCodeType->setText(QStringLiteral("Untitled"));
    QFont labelFont = lblCodeType->font();
    labelFont.setPointSize(11);
    lblCodeType->setFont(labelFont);

    ImageWell1 = FixedDialog::make<QLabel>(this, "ImageWell1", {454, 131, 150, 150});
    ControlTable::setTabIndex(ImageWell1, 3);
    ImageWell1->hide();

    List = FixedDialog::make<QTreeWidget>(this, "List", {ListLeft, 20, ListWidth, 301});
    ControlTable::setTabIndex(List, 5);
    List->setColumnCount(2);
    List->setHeaderLabels({QStringLiteral("Key"), QStringLiteral("Value")});
    List->setRootIsDecorated(false);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    List->header()->setSectionResizeMode(QHeaderView::Stretch);
    List->header()->setSectionsMovable(false);
    List->setDragEnabled(false);
    connect(List, &QTreeWidget::itemDoubleClicked, this, &frmChecker::List_DoublePressed);
    // The row the keyboard is on is the selected one, also where Tab first brings the keys
    // into the list (which marks its first row without selecting it), so Return shows it.
    connect(List, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* row) {
        // Selects the whole row and clears any other selection. A row that is selected already is
        // left alone.
        if (row && !row->isSelected())
            List->setCurrentItem(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
    // Return on a selected row does what a double click does; the list's own "activated"
    // would fire on a single click on some desktops.
    List->installEventFilter(this);
    AccessibleControls::nameWith(List, "frmChecker", QT_TRANSLATE_NOOP("frmChecker", "Details des Lesers"));

    RadioGroup1 = FixedDialog::make<RadioGroup>(
        this, "RadioGroup1", {232, 232, 304, 26},
        QStringList{QStringLiteral("Testverfahren 1"), QStringLiteral("Erw. Testverfahren 2")});
    ControlTable::setTabIndex(RadioGroup1, 6);
    // Chosen before the signal is connected, and silently anyway: the first test belongs to
    // Event_Opening(), when all controls exist.
    RadioGroup1->setSelectedIndex(0);
    connect(RadioGroup1, &RadioGroup::SelectionChanged, this, &frmChecker::RadioGroup1_SelectionChanged);

    Button2 = FixedDialog::make<CustomButton>(this, "Button2", {397, 270, 139, 22});
    ControlTable::setTabIndex(Button2, 8);
    Button2->setText(QStringLiteral("Schließen"));
    connect(Button2, &QAbstractButton::clicked, this, &QDialog::close);

    Button3 = FixedDialog::make<CustomButton>(this, "Button3", {20, 232, 100, 22});
    ControlTable::setTabIndex(Button3, 9);
    Button3->setText(QStringLiteral("Öffnen..."));
    Button3->setIcon(Assets::picture(u"FolderOpen").icon());
    Button3->setIconSize(QSize(16, 16));
    connect(Button3, &QAbstractButton::clicked, this, &frmChecker::Button3_Pressed);

    Button4 = FixedDialog::make<SplitButton>(this, "Button4", {132, 232, 88, 22});
    ControlTable::setTabIndex(Button4, 10);
    Button4->setText(QStringLiteral("Einfügen"));
    connect(Button4, &QAbstractButton::clicked, this, &frmChecker::Button4_Pressed);
    connect(Button4, &CustomButton::MenuAction, this, &frmChecker::Button4_MenuAction);
    // The menu keeps the language the window was made in; its items act by name.
    const auto item = [this](const char* name, const QString& text) {
        QAction* action = Button4->Menu()->addAction(text);
        action->setObjectName(QString::fromUtf8(name));
    };
    item(InsertFromMask, tr("Aus Maske einfügen"));
    Button4->Menu()->addSeparator();
    item(EmptyZone, tr("Prüfzone leeren"));

    canHelpQRchecker = FixedDialog::make<Canvas>(this, "canHelpQRchecker", {373, 273, 16, 16});
    ControlTable::setTabIndex(canHelpQRchecker, 11);
    canHelpQRchecker->setBackdrop(Assets::picture(u"questionmark2x").image());
    // Hover and mouse press on the help picture are handled in eventFilter(), which the list
    // shares; it tells the two apart by the watched object.
    canHelpQRchecker->installEventFilter(this);
    canHelpQRchecker->setPressable();
    // Its tooltip comes with the mouse; a screen reader hears it from the start.
    AccessibleControls::nameWith(canHelpQRchecker, "frmChecker",
                                 QT_TRANSLATE_NOOP("frmChecker", "Hilfe zur Überprüfung."));

    chkQRuebernehmen = FixedDialog::make<CustomCheckBox>(this, "chkQRuebernehmen", {232, 299, 312, 22});
    ControlTable::setTabIndex(chkQRuebernehmen, 13);
    chkQRuebernehmen->setText(QStringLiteral("Fenster immer mit QR-Code aus Maske starten"));
    connect(chkQRuebernehmen, &CustomCheckBox::ValueChanged, this, [this] {
        // Each change goes straight into the running application's setting, with no OK button in
        // between. Without an App instance the choice lasts only as long as the window.
        if (App* app = App::instance())
            app->CheckerQRuebernehmen = chkQRuebernehmen->isChecked();
    });

    canErgebnis = FixedDialog::make<Canvas>(this, "canErgebnis", {20, 266, 55, 55});
    ControlTable::setTabIndex(canErgebnis, 14);
    canErgebnis->setBackdrop(Assets::picture(u"CheckFehler").image());

    EditPaste = new QAction(this);
    EditPaste->setObjectName(QStringLiteral("EditPaste"));
    EditPaste->setShortcut(QKeySequence::Paste);
    EditPaste->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only when its action belongs to a widget. This action sits in no menu, so
    // without this call Ctrl+V would do nothing in the window.
    addAction(EditPaste);
    connect(EditPaste, &QAction::triggered, this, &frmChecker::EditPaste_Action);
}

void frmChecker::Event_Opening()
{
    // Counterpart of the ValueChanged handler: the box starts with the stored setting, or stays as
    // created when there is no App.
    if (const App* app = App::instance())
        chkQRuebernehmen->setChecked(app->CheckerQRuebernehmen);
    setWindowTitle(tr("QR-Code Überprüfung"));
    Button3->setText(tr("Öffnen... "));
    Button4->setText(tr("Einfügen"));
    RadioGroup1->option(0)->setText(tr("Testverfahren 1"));
    RadioGroup1->option(1)->setText(tr("Erw. Testverfahren 2"));
    Button2->setText(tr("Schließen"));
    chkQRuebernehmen->setText(tr("Fenster immer mit QR-Code aus Maske starten"));
    // The hint goes in before the test, so that the opening check has nothing to judge and the
    // verdict stays neutral.
    showDropHint();
    CheckQR();
}

// --- the check zone ---

void frmChecker::ImageCanvas_Paint(QPainter* g)
{
    // Draws into the zone's full area. The drag flag is passed along, which is why entering,
    // leaving and dropping all have to request a repaint.
    CheckZone::paintPicture(*g, QRect(QPoint(0, 0), ImageCanvas->size()), mImage, mDragInside);
}

void frmChecker::ImageCanvas_DragEnter()
{
    mDragInside = true;
    ImageCanvas->update();
}

void frmChecker::ImageCanvas_DragExit()
{
    mDragInside = false;
    ImageCanvas->update();
}

void frmChecker::ImageCanvas_DropObject(const QMimeData* mime)
{
    if (!mime)
        return;
    // Qt sends no leave event after a drop, so the hover state is ended here; every way out below
    // repaints the zone to show it.
    mDragInside = false;
    // Starting from the present picture means that a drop with neither a picture nor a local file
    // keeps it and simply tests it again.
    QImage picture = mImage;
    const bool hasImage = CheckerPicture::carriesPicture(mime);
    // Only the first address counts, so of several dropped files the others are ignored. A web
    // address is not a local file and does not qualify.
    const bool hasFile = mime->hasUrls() && !mime->urls().isEmpty() && mime->urls().first().isLocalFile();
    // Test 2 reads the file when a picture came with it; test 1 the picture.
    const bool fileFirst = RadioGroup1->SelectedIndex() == 1;
    // With both a picture and a file in the drop, index 0 takes the picture and index 1 the file.
    // With just one of them, that one is used whatever the procedure.
    if (hasImage && !(fileFirst && hasFile)) {
        // Too large or unreadable: the zone keeps its picture and no test starts.
        if (!readMime(mime, &picture)) {
            ImageCanvas->update();
            return;
        }
    } else if (hasFile) {
        // Fails only for a file that is too large. An unreadable one comes back as a null picture,
        // which is taken and tested like any other, so the user gets a verdict on it.
        if (!readFile(mime->urls().first().toLocalFile(), &picture)) {
            ImageCanvas->update();
            return;
        }
    }
    takePicture(picture);
    runSelectedTest();
    ImageCanvas->update();
}

void frmChecker::ImageCanvas_MouseDrag()
{
    if (mImage.isNull())
        return;
    auto* mime = new QMimeData;
    // Carries the decoded picture itself rather than a file, at full size. The drag object takes
    // ownership of the mime data.
    mime->setImageData(mImage);
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    const QPixmap shown = QPixmap::fromImage(mImage);
    drag->setPixmap(shown);
    // Holds the picture by its middle: one of 200 by 200 hangs at (100, 100) from the pointer.
    drag->setHotSpot(QPoint(shown.width() / 2, shown.height() / 2));
    // The drag runs a loop of its own, like a dialog.
    const NestedLoopScope scope(this);
    drag->exec(Qt::CopyAction);
}

bool frmChecker::refused(CheckerPicture::Outcome outcome)
{
    // Only the size limit is reported in words. NotAPicture passes as not refused, and each caller
    // decides what an unreadable picture means for it.
    if (outcome != CheckerPicture::Outcome::TooLarge)
        return false;
    Platform::instance().messageBox(this, QString(), tr("Das Bild ist zu groß für die Überprüfung."),
                                    Platform::Icon::Warning);
    return true;
}

bool frmChecker::readFile(const QString& path, QImage* picture)
{
    const CheckerPicture::Result read = CheckerPicture::fromFile(path);
    // On refusal the caller's picture is left untouched. Otherwise it is overwritten even when
    // nothing could be read, and is then null.
    if (refused(read.outcome))
        return false;
    *picture = read.picture;
    return true;
}

bool frmChecker::readMime(const QMimeData* mime, QImage* picture)
{
    if (!CheckerPicture::carriesPicture(mime))
        return false;
    const CheckerPicture::Result read = CheckerPicture::fromMime(mime);
    // Stricter than readFile(): data that cannot be read as a picture count as a failure as well,
    // without a message, so a caller never receives a null picture as success.
    if (refused(read.outcome) || read.outcome != CheckerPicture::Outcome::Read)
        return false;
    *picture = read.picture;
    return true;
}

// --- buttons ---

void frmChecker::Button3_Pressed()
{
    // Pictures first, so a folder of them shows them; the program's other kinds follow.
    const QString path = Platform::instance().openFileName(
        this, QString(), pictureFilter() + QStringLiteral(";;") + FileTypes::dialogFilter(FileTypes::AlleDateiTypen()));
    // An empty path means the dialog was cancelled; picture and verdict stay as they are.
    if (path.isEmpty())
        return;
    QImage picture;
    if (!readFile(path, &picture))
        return;
    takePicture(picture);
    // Uses mImage, so it has to follow takePicture().
    ImageCanvas->setBackdrop(mImage);
    runSelectedTest();
}

void frmChecker::paste(bool fromButton)
{
    if (fromButton)
        Platform::instance().playSound(QStringLiteral("vlnr_slowswoosh.mp3"));
    // As an opened file: a picture too large is refused in words and the zone keeps its own;
    // a clipboard without a readable picture is checked as none, and the verdict says so.
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    // Without a picture on the clipboard the default result stands in: NotAPicture with a null
    // picture. That is not a refusal, so the null picture replaces the old one and is tested,
    // whereas a drop without a picture keeps the old one.
    const CheckerPicture::Result read = CheckerPicture::carriesPicture(mime) ? CheckerPicture::fromMime(mime)
                                                                             : CheckerPicture::Result{};
    if (!refused(read.outcome)) {
        takePicture(read.picture);
        runSelectedTest();
    }
    ImageCanvas->update();
}

void frmChecker::Button4_Pressed()
{
    paste(true);
}

bool frmChecker::EditPaste_Action()
{
    // Same path as the button, but without the sound.
    paste(false);
    return true;
}

void frmChecker::Button4_MenuAction(QAction* item)
{
    if (!item)
        return;
    Platform& platform = Platform::instance();
    // Compares object names, since the visible texts depend on the language.
    if (item->objectName() == QLatin1String(InsertFromMask)) {
        platform.playSound(QStringLiteral("vlnr_slowswoosh.mp3"));
        // Handed over directly, like the main window's hand-overs: the user's clipboard stays.
        // The picture may come later (after the latest change is drawn), or never.
        if (m_input.handOutPreview) {
            // The answer may arrive after the window has closed and deleted itself. The guarded
            // pointer turns null then, and the callback returns without touching anything; a plain
            // "this" would dangle.
            QPointer<frmChecker> self(this);
            m_input.handOutPreview(this, [self](const QImage& snapshot) {
                // A null snapshot is dropped too, so the zone keeps the picture it had.
                if (!self || snapshot.isNull())
                    return;
                self->takePicture(snapshot);
                self->runSelectedTest();
                self->ImageCanvas->update();
            });
        }
    } else if (item->objectName() == QLatin1String(EmptyZone)) {
        platform.playSound(QStringLiteral("announcement-sound.mp3"));
        // The hint has to be in place before the test below runs, or the old picture would be
        // checked again.
        showDropHint();
        ImageCanvas->update();
        runSelectedTest();
    }
}

bool frmChecker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == List && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the number pad carries the keypad modifier, so that one is masked out. With
        // Ctrl, Shift or Alt held the key goes on to the list as usual.
        const bool confirm = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                             && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const QTreeWidgetItem* row = List->currentItem();
        if (confirm && row && row->isSelected()) {
            // Holding the key down opens the row once. The repeats are still swallowed below, so
            // they do not reach the list either.
            if (!key->isAutoRepeat())
                List_DoublePressed();
            return true;
        }
    }
    // Nothing is consumed in this branch: after the handling here the event goes on to the canvas.
    if (watched == canHelpQRchecker) {
        if (event->type() == QEvent::Enter) {
            canHelpQRchecker->setCursor(Qt::PointingHandCursor);
            canHelpQRchecker->setToolTip(tr("Hilfe zur Überprüfung."));
        } else if (event->type() == QEvent::Leave) {
            unsetCursor();
        } else if (event->type() == QEvent::MouseButtonPress) {
            // The press opens the help page, with the link limited to web page schemes.
            Platform::openLink(QUrl(App::WebAddress(QStringLiteral("Hilfe"))), Platform::LinkSchemes::WebPages, this);
        }
    }
    return QDialog::eventFilter(watched, event);
}
