// The main window's frame, preview and styling controls as the user meets them after the
// window has opened: kind, place (parent and window coordinates), text and start state.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>

#include "forms/ControlTable.h"
#include "mainwindow/ReadBackArea.h"
#include "mainwindow/Window1.h"
#include "mainwindow/panels/CheckPanel.h"
#include "mainwindow/panels/TextLinePanel.h"
#include "support/TestMain.h"
#include "support/WindowControls.h"
#include "widgets/Canvas.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/Oval.h"
#include "widgets/PagePanel.h"
#include "widgets/TabPanel.h"
#include "widgets/UpDownArrows.h"

namespace {

// "content", "tab n", "page n" (counted from 1) or the name of the holding control.
QString placeOf(const QWidget* w)
{
    // The widget passed in must have a parent, because the parent is dereferenced further down
    // without a check. The central widget is tested first, so controls lying directly on it never
    // reach the panel lookups.
    const QWidget* parent = w->parentWidget();
    if (parent == Window1::instance()->centralWidget())
        return QStringLiteral("content");
    // A control on a tab has the page as its parent and the TabPanel as its grandparent, so the
    // cast is tried one level above the parent. A null or foreign grandparent makes the cast null
    // and skips the block.
    if (auto* tabs = qobject_cast<TabPanel*>(parent->parentWidget())) {
        for (int i = 0; i < tabs->count(); ++i) {
            // Pages count from 0 in the panel and from 1 in the answer: txtText sits on page(3)
            // and yields "tab 4". If the parent is none of the pages, the search goes on below.
            if (tabs->page(i) == parent)
                return QStringLiteral("tab %1").arg(i + 1);
        }
    }
    // Same lookup for the inner panel. PagePanel1 itself sits on a page of the TabPanel and is
    // answered above as "tab 1", while TextArea1 has a page of PagePanel1 as its parent and gets
    // "page 1".
    if (auto* pages = qobject_cast<PagePanel*>(parent->parentWidget())) {
        for (int i = 0; i < pages->PanelCount(); ++i) {
            if (pages->page(i) == parent)
                return QStringLiteral("page %1").arg(i + 1);
        }
    }
    // Reached by controls inside a group box or on the preview: pbFarbeHG gives "GroupBox3",
    // Canvas2 gives "Canvas1".
    return parent->objectName();
}

QString kindOf(const QWidget* w)
{
    // The meta-object names the most derived class that carries Q_OBJECT. A subclass without that
    // macro would report its base class here.
    QString kind = QString::fromLatin1(w->metaObject()->className());
    // Editable and fixed lists share one class name, so the suffix is what tells cmbLinks
    // ("QComboBox editable") from PopupMenu1 ("QComboBox").
    if (auto* combo = qobject_cast<const QComboBox*>(w); combo && combo->isEditable())
        kind += QStringLiteral(" editable");
    return kind;
}

// What the control shows as its text: caption, title, text, or "cue: " and the cue text
// of an empty field.
QString textOf(const QWidget* w)
{
    // The casts are tried in turn and the first that fits decides. They also match subclasses, so
    // a control derived from one of these Qt types needs no branch of its own.
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        return group->title();
    // The prefix keeps a cue apart from text really entered. A field with neither gives the bare
    // "cue: ", as txtLinks does.
    if (auto* field = qobject_cast<const QLineEdit*>(w))
        return field->text().isEmpty() ? QStringLiteral("cue: ") + field->placeholderText() : field->text();
    // lineEdit() is null for a list that is not editable, so it is tested before the placeholder
    // is read. Such a list with no current text gives an empty string.
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText().isEmpty() && combo->lineEdit()
                   ? QStringLiteral("cue: ") + combo->lineEdit()->placeholderText()
                   : combo->currentText();
    if (auto* area = qobject_cast<const QPlainTextEdit*>(w))
        return area->toPlainText();
    // Canvases, sliders, ovals and panels have no text of their own, so their rows expect an empty
    // string.
    return QString();
}

// Flags of the start state: "hidden", "disabled", "checked", joined by blanks.
QString stateOf(const QWidget* w)
{
    // The flags are always added in the same order, and the result is compared as one string. A
    // row must therefore say "hidden disabled" or "disabled checked", never the reverse.
    QStringList state;
    // isHidden() is true only for a control that was itself hidden. With !isVisible() every
    // control on a tab that is not in front would count as hidden too.
    if (w->isHidden())
        state << QStringLiteral("hidden");
    // Unlike the hidden flag, this one follows the ancestors: disabling GroupBox2 also makes
    // PushButton11 and PushButton13 inside it report "disabled".
    if (!w->isEnabled())
        state << QStringLiteral("disabled");
    if (auto* button = qobject_cast<const QAbstractButton*>(w); button && button->isChecked())
        state << QStringLiteral("checked");
    return state.join(QLatin1Char(' '));
}

} // namespace

// All slots work on the one Window1 instance, and Qt Test runs them in the order they are
// declared. The table of start states therefore has to stay ahead of the slots that show the text
// line or switch the radio buttons, and those slots put the visible state back when they are done.
class TestMainWindowControls : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all other slots. Rows such as txtQRInhalt, lblCodeType and the last tab
    // caption show the result of the first check, so they hold only after the pending check has
    // ended.
    void initTestCase()
    {
        Window1* w = Window1::instance();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The first code is checked off the user-interface thread.
        QTRY_VERIFY_WITH_TIMEOUT(!w->CheckPending(), 30000);
        // The controls of every page, as after a visit to each.
        makeAllPages();
    }

    // Each row fills the columns in the order they are added here. The names and types must agree
    // with the QFETCH lines in controls(), or the test aborts at run time.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("state");

        // Only the text arrives as a QString, since it may hold umlauts and emojis. The other
        // strings are read as Latin-1 and have to stay plain ASCII.
        auto row = [](const char* name, const char* kind, const char* place, QRect geometry, const QString& text,
                      const char* state) {
            // The control's name is also the row's tag, so a failure names the control and a
            // single one can be run by its tag.
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << QString::fromLatin1(place)
                                << geometry << text << QString::fromLatin1(state);
        };
        // Preview area and tab panel.
        // The opening's first code (406 x 406) sizes and centres the preview; the text line
        // follows it, and the logo is centred over it.
        // The preview lies on the sheet that scrolls above the splitter.
        row("Canvas1", "Canvas", "PreviewSheet", {222, 12, 406, 406}, "", "");
        // Shares the preview's left edge and width and ends on its lower edge: 398 + 20 = 418 = 12
        // + 406.
        row("lblQRtext", "QLabel", "Canvas1", {222, 398, 406, 20}, "Beispieltext", "hidden");
        // Centred over Canvas1: 222 + 406/2 - 100/2 = 375 across and 12 + 406/2 - 100/2 = 165
        // down. A different size of the first code moves this row as well.
        row("Canvas2", "Canvas", "Canvas1", {375, 165, 100, 100}, "", "hidden");
        row("ImageWell1", "QLabel", "content", {366, 28, 150, 150}, "", "hidden");
        row("TabPanel1", "TabPanel", "content", {20, 452, 810, 227}, "", "");
        // The remembered text line; on a first start its default.
        row("txtText", "QLineEdit", "tab 4", {138, 490, 222, 22}, "Beispieltext", "disabled");
        row("sliderSchriftgroesse", "QSlider", "tab 4", {309, 650, 222, 24}, "", "disabled");
        row("lblPfad", "QLabel", "tab 3", {143, 515, 388, 20}, "Pfad", "disabled");
        // The same colour that startColours() expects as QColor(255, 128, 255): FF is 255 and 80
        // is 128.
        row("lblFarbwertText", "QLabel", "tab 4", {165, 649, 76, 20}, "&h00FF80FF", "disabled");
        row("ovalTextfarbe", "Oval", "tab 4", {138, 649, 18, 18}, "", "disabled");
        // Page panel and the first fields of its pages.
        row("PagePanel1", "PagePanel", "tab 1", {23, 490, 805, 189}, "", "");
        // counts the sample payload put in when the window opens
        row("txtZeichen", "QLabel", "page 1", {32, 653, 162, 20}, "20 Zeichen", "");
        // These 20 characters are what txtZeichen reports above, and txtQRInhalt expects the same
        // text read back. All three rows change together with the sample.
        row("TextArea1", "QPlainTextEdit", "page 1", {32, 497, 788, 151}, "Mein erster QR-Code!", "");
        // The start entry is not the first one; popupRows() pins it at index 22.
        row("cmbLinks", "QComboBox editable", "page 2", {43, 510, 185, 22}, "Internet", "");
        row("txtLinks", "QLineEdit", "page 2", {240, 510, 462, 22}, "cue: ", "");
        row("lblHilfstextLink", "RaziduzoHTMLLabel", "page 2", {43, 544, 765, 115}, "", "");
        row("Label1", "QLabel", "page 4", {43, 500, 233, 20}, "Wifi / WLAN", "");
        row("txtPasswortWIFI", "QLineEdit", "page 4", {43, 624, 332, 22}, "cue: Passwort / Netzwerkschlüssel", "");
        row("txtSSID", "QLineEdit", "page 4", {43, 582, 332, 22}, "cue: SSID (Name des Netzwerks)", "");
        row("cbVerschlWIFI", "QComboBox editable", "page 4", {536, 582, 142, 22}, "WPA/WPA2", "");
        row("Label2", "QLabel", "page 4", {402, 583, 122, 20}, "Verschlüsselung:", "");
        row("Label4", "QLabel", "page 3", {43, 500, 346, 20}, "Kontakt (MeCard und vCard)", "");
        row("txtName", "QLineEdit", "page 3", {43, 596, 212, 22}, "cue: Vorname / Nachname", "");
        row("txtStrasse", "QLineEdit", "page 3", {43, 630, 212, 22}, "cue: Straße", "");
        row("txtWohnort", "QLineEdit", "page 3", {333, 597, 174, 22}, "cue: Wohnort", "");
        row("txtLand", "QLineEdit", "page 3", {267, 630, 240, 22}, "cue: Land", "");
        // Logo position, colour and matrix groups.
        row("GroupBox2", "QGroupBox", "tab 3", {543, 490, 267, 179}, "Position", "disabled");
        row("lblPixel", "QLabel", "GroupBox2", {563, 614, 227, 20}, "1 Pixel pro Klick", "disabled");
        row("PushButton11", "PictureButton", "GroupBox2", {722, 514, 80, 67}, "", "disabled");
        row("PushButton13", "PictureButton", "GroupBox2", {552, 585, 250, 22}, "Zentrieren", "disabled");
        row("GroupBox3", "QGroupBox", "tab 2", {543, 490, 267, 179}, "Farbe des QR-Codes", "");
        // Black here and white in the row below match the ovalVG and ovalHG fills in
        // startColours().
        row("lblFarbwert2", "QLabel", "GroupBox3", {709, 581, 81, 20}, "&h00000000", "");
        row("lblFarbwert", "QLabel", "GroupBox3", {709, 547, 81, 20}, "&h00FFFFFF", "");
        row("pbFarbeHG", "CustomButton", "GroupBox3", {563, 547, 91, 22}, "Farbe HG", "");
        row("canQRcolorSwitch", "Canvas", "GroupBox3", {591, 610, 16, 16}, "", "");
        row("GroupBox4", "QGroupBox", "tab 2", {40, 490, 267, 179}, "Einstellung der Matrix", "");
        row("PopupMenu1", "QComboBox", "GroupBox4", {168, 597, 80, 22}, "7", "");
        row("PopupMenu2", "QComboBox", "GroupBox4", {168, 564, 80, 22}, "2", "");
        row("puFehlerkorrektur", "QComboBox", "GroupBox4", {168, 530, 80, 22}, "Niedrig (L)", "");
        row("lblRand1", "QLabel", "GroupBox4", {48, 530, 108, 20}, "Fehlerkorrektur:", "");
        row("canHelpScale", "Canvas", "GroupBox4", {252, 600, 16, 16}, "", "");
        // Repeats the size in the Canvas1 row, so both have to change when the sample code, scale
        // or border starts out differently.
        row("lblPix", "QLabel", "GroupBox4", {168, 629, 118, 20}, "406 x 406 px", "");
        row("lblBuchstaben", "QLabel", "tab 4", {40, 557, 91, 20}, "Buchstaben:", "disabled");
        // Logo tab.
        row("canHelpLogo", "Canvas", "tab 3", {434, 493, 16, 16}, "", "hidden");
        row("popIcon", "QComboBox", "tab 3", {143, 547, 170, 20}, "---", "disabled");
        // The 72 templates are the 73 rows of popIcon less the leading "---", as popupRows()
        // counts them.
        row("lblVorlagenzaehler", "QLabel", "tab 3", {325, 547, 144, 20}, "72 Vorlagen verfügbar", "hidden disabled");
        row("UpDownPixelCanvas2", "UpDownArrows", "tab 3", {325, 610, 13, 23}, "", "disabled");
        row("chkFGsave", "CustomCheckBox", "tab 2", {370, 649, 100, 22}, "Speichern", "");
        // While the logo is off, this box and chkCenter are the only controls listed for this tab
        // that are neither disabled nor hidden.
        row("CheckBox2", "CustomCheckBox", "tab 3", {40, 490, 98, 22}, "Bild an/aus", "");
        row("chkCenter", "CustomCheckBox", "tab 3", {40, 642, 266, 22}, "Beim Vergrößern zentriert halten", "checked");
        row("pbBildauswaehlen", "CustomButton", "tab 3", {143, 490, 170, 22}, "Bild wählen...", "disabled");
        row("chkChecker", "CustomCheckBox", "tab 3", {350, 610, 157, 22}, "Gültigkeit prüfen", "disabled checked");
        row("btnAutoCheck", "CustomButton", "tab 3", {351, 637, 156, 22}, "Autom. anpassen", "disabled");
        // Text-line tab.
        row("CheckBox1", "CustomCheckBox", "tab 4", {40, 490, 98, 22}, "Text an/aus", "");
        row("chkTXTsave", "CustomCheckBox", "tab 4", {40, 624, 91, 22}, "Speichern", "disabled");
        row("pbTextfarbe", "CustomButton", "tab 4", {40, 647, 91, 22}, "Farbe", "disabled");
        row("chkFett", "CustomCheckBox", "tab 4", {138, 590, 57, 22}, "Fett", "disabled checked");
        row("optTXTtextfeld", "CustomRadioButton", "tab 4", {138, 558, 93, 22}, "Textfeld", "disabled checked");
        row("optTXTgross", "CustomRadioButton", "tab 4", {326, 558, 76, 22}, "GROSS", "disabled");
        row("canHelpText", "Canvas", "tab 4", {366, 493, 16, 16}, "", "hidden");
        row("canPromptGen", "Canvas", "tab 3", {455, 493, 14, 16}, "", "hidden");
        // The text ends in two blanks, which emojiRows() demands of every row that does not close
        // a group. Trimming them breaks both checks.
        row("popTXTEmojis", "QComboBox", "tab 4", {366, 524, 164, 22},
            QString::fromUtf8("\U0001F449 \u2013 Finger zeigt nach rechts  "), "disabled");
        // Check tab.
        row("GroupBox5", "QGroupBox", "tab 5", {40, 490, 352, 176}, "Ausgelesener Inhalt", "");
        // The opening ends with the first check of the sample code.
        row("txtQRInhalt", "QPlainTextEdit", "GroupBox5", {49, 518, 335, 138}, "Mein erster QR-Code!", "");
        row("GroupBox6", "QGroupBox", "tab 5", {448, 490, 362, 176}, "Überprüfung", "");
        row("lblCodeType", "QLabel", "GroupBox6", {580, 526, 210, 20}, "QR-Code erkannt", "");
        row("pbQRmanuell_check1", "CustomButton", "GroupBox6", {468, 592, 322, 22}, "Erweitertes Prüfverfahren öffnen",
            "");
        row("lilblHinweiPruefung", "LinkLabel", "GroupBox6", {468, 642, 322, 17}, "Hinweis zur Überprüfung...", "");
        // Window services.
        row("WindowSplitter1", "WindowSplitter", "content", {0, 425, 850, 15}, "", "");
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, place);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QString, state);
        // The search covers all descendants and takes the first with that name. The result is
        // unambiguous only as long as namesAreUnique() holds.
        auto* w = Window1::instance()->findChild<QWidget*>(name);
        // A failed check returns from the slot, so the helpers below are never handed a null
        // pointer. For the same reason a row reports only its first mismatch.
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(kindOf(w), kind);
        QCOMPARE(placeOf(w), place);
        // Compared in window coordinates whatever the parent is. Canvas2 is expected at 375, 165,
        // although measured from its parent Canvas1 (222, 12) that is 153, 153.
        QCOMPARE(ControlTable::windowGeometry(w), geometry);
        QCOMPARE(textOf(w), text);
        QCOMPARE(stateOf(w), state);
    }

    // The preview's text line can be selected with the mouse once it shows (its text control
    // is made then, not while the line is hidden).
    void textLineIsSelectableWhenShown()
    {
        auto* line = windowControl<QLabel>("lblQRtext");
        QVERIFY(!line->isVisible());
        // Holds only until the line has been shown for the first time, so no earlier slot may
        // switch it on.
        QVERIFY(!(line->textInteractionFlags() & Qt::TextSelectableByMouse));
        Window1::instance()->textLinePanel()->setShowsLine(true);
        QVERIFY(line->isVisible());
        QVERIFY(line->textInteractionFlags() & Qt::TextSelectableByMouse);
        Window1::instance()->textLinePanel()->setShowsLine(false);
        // Hiding the line does not take the flag away again.
        QVERIFY(line->textInteractionFlags() & Qt::TextSelectableByMouse);
    }

    void namesAreUnique()
    {
        // A name reaches exactly one control, also when case is ignored.
        QSet<QString> seen;
        // Only controls that already exist are found, which is why initTestCase() makes all pages
        // first. Qt's own inner widgets carry "qt_" names that repeat, for example in every scroll
        // area, and would count as duplicates.
        for (QWidget* w : Window1::instance()->centralWidget()->findChildren<QWidget*>()) {
            // Menus of buttons are no controls of the window.
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))
                || qobject_cast<QMenu*>(w))
                continue;
            // Lower case makes names that differ only in case collide, such as "txtName" and
            // "TxtName".
            const QString key = w->objectName().toLower();
            QVERIFY2(!seen.contains(key), qPrintable(w->objectName()));
            seen.insert(key);
        }
    }

    void tabsAndPages()
    {
        Window1* w = Window1::instance();
        QStringList captions;
        for (int i = 0; i < w->TabPanel1->count(); ++i)
            captions << w->TabPanel1->TabCaption(i);
        // The opening ends with the check of the sample code, whose verdict is the last caption.
        QCOMPARE(captions, QStringList({"Eingabe", "Farben und Größe", "Logo im QR", "Text im QR", "Überprüfung: OK"}));
        QCOMPARE(windowControl<PagePanel>("PagePanel1")->PanelCount(), 14);
    }

    void popupRows()
    {
        Window1* w = Window1::instance();
        auto rows = [](const QComboBox* combo) {
            QStringList list;
            for (int i = 0; i < combo->count(); ++i)
                list << combo->itemText(i);
            return list;
        };
        // The rows run from 1 to 20, so a row's index is its value less one: the start value 7 is
        // at index 6.
        QStringList scale;
        for (int n = 1; n <= 20; ++n)
            scale << QString::number(n);
        QCOMPARE(rows(windowControl<QComboBox>("PopupMenu1")), scale);
        QCOMPARE(windowControl<QComboBox>("PopupMenu1")->currentIndex(), 6);
        // The border starts at 0, so here index and value are equal.
        QStringList border;
        for (int n = 0; n <= 10; ++n)
            border << QString::number(n);
        QCOMPARE(rows(windowControl<QComboBox>("PopupMenu2")), border);
        // The order matters beyond the display, because code that picks a level by index relies on
        // it: 0 is L and 3 is H.
        QCOMPARE(rows(windowControl<QComboBox>("puFehlerkorrektur")),
                 QStringList({"Niedrig (L)", "Mittel (M)", "Besser (Q)", "Hoch (H)"}));
        QCOMPARE(rows(w->findChild<QComboBox*>(QStringLiteral("cbVerschlWIFI"))),
                 QStringList({"WPA/WPA2", "WEP", "KEINE"}));

        const QStringList links = rows(w->findChild<QComboBox*>(QStringLiteral("cmbLinks")));
        // With 49 rows the last index is 48, so the two entries checked below are the second and
        // the last.
        QCOMPARE(links.size(), 49);
        QCOMPARE(links.at(1), QStringLiteral("Amazon Wunschliste"));
        QCOMPARE(links.at(48), QStringLiteral("YouTube Video"));
        QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("cmbLinks"))->currentIndex(), 22);

        const QStringList logos = rows(windowControl<QComboBox>("popIcon"));
        // Row 0 stands for no template, and the templates start at index 1.
        QCOMPARE(logos.size(), 73);
        QCOMPARE(logos.first(), QStringLiteral("---"));
        QCOMPARE(logos.at(1), QStringLiteral("Ausrufezeichen"));
        QCOMPARE(logos.last(), QStringLiteral("Zitat"));
    }

    void emojiRows()
    {
        const QComboBox* emojis = windowControl<QComboBox>("popTXTEmojis");
        QCOMPARE(emojis->count(), 81);
        // Row 21 is an empty divider between two groups, rows 0 to 20 and rows 22 to 80. Adding or
        // removing an emoji means adjusting the count of 81 and the indices 20, 21 and 80 used in
        // this slot.
        QVERIFY(emojis->itemText(21).isEmpty());
        for (int i = 0; i < emojis->count(); ++i) {
            const QString row = emojis->itemText(i);
            if (i == 21)
                continue;
            // Emoji and description are parted by an en dash with a blank on each side; a plain
            // hyphen fails.
            QVERIFY2(row.contains(QStringLiteral(" \u2013 ")), qPrintable(row));
            // The last row of each group carries no trailing blanks, every other row two.
            const bool lastOfGroup = i == 20 || i == 80;
            QCOMPARE(row.endsWith(QLatin1String("  ")), !lastOfGroup);
            // Together with the line above this means exactly two trailing blanks, not merely at
            // least two.
            QVERIFY(!row.endsWith(QLatin1String("   ")));
        }
        // U+FE0F after the hand is a variation selector that asks for the coloured emoji form. It
        // is invisible but part of the compared text.
        QCOMPARE(emojis->itemText(4), QString::fromUtf8("\u261D\uFE0F \u2013 erhobener Zeigefinger  "));
        QCOMPARE(emojis->itemText(80), QString::fromUtf8("\U0001F31F \u2013 leuchtender Stern (wichtiger Punkt)"));
    }

    void startColours()
    {
        Window1* w = Window1::instance();
        // Text line, swatch and colour text agree; the code is black on white.
        QCOMPARE(w->lblQRtext->palette().color(QPalette::WindowText), QColor(255, 128, 255));
        QCOMPARE(windowControl<Oval>("ovalTextfarbe")->FillColor(), QColor(255, 128, 255));
        QCOMPARE(windowControl<Oval>("ovalHG")->FillColor(), QColor(255, 255, 255));
        QCOMPARE(windowControl<Oval>("ovalVG")->FillColor(), QColor(0, 0, 0));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("txtZeichen"))->palette().color(QPalette::WindowText),
                 QColor(128, 128, 128));
        QCOMPARE(w->checkPanel()->codeTypeLabel()->palette().color(QPalette::WindowText),
                 QColor(0, 0, 255)); // the first verdict
        QVERIFY(w->checkPanel()->codeTypeLabel()->font().bold());
        QCOMPARE(windowControl<QLabel>("lblFarbwert")->toolTip(), QStringLiteral("Hex-Farbwert"));
        QVERIFY(windowControl<QLabel>("lblFarbwert2")->toolTip().isEmpty());
        QCOMPARE(windowControl<UpDownArrows>("UpDownPixelCanvas2")->toolTip(),
                 QStringLiteral("Pixelgenaue Vergößerung/Verkleinerung"));
        QCOMPARE(windowControl<Canvas>("canEinfTXT")->toolTip(),
                 QStringLiteral("Text aus der Zwischenablage einfügen."));
    }

    void fieldsAndRanges()
    {
        Window1* w = Window1::instance();
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("txtPasswortWIFI"))->echoMode(), QLineEdit::Password);
        QVERIFY(w->checkPanel()->contentArea()->isReadOnly());
        QCOMPARE(windowControl<QSlider>("sliderSchriftgroesse")->value(), 16);
        // A plain QSlider runs from 0 to 99 and stands upright, so these values hold only because
        // the window sets them.
        QCOMPARE(windowControl<QSlider>("sliderPixel")->minimum(), 1);
        QCOMPARE(windowControl<QSlider>("sliderPixel")->maximum(), 100);
        QCOMPARE(windowControl<QSlider>("sliderPixel")->value(), 1);
        QCOMPARE(windowControl<QSlider>("sliderPixel")->orientation(), Qt::Horizontal);
    }

    void caseChoicesExcludeEachOther()
    {
        // Neither of the other two buttons is touched here, so they can only be off because the
        // three form one exclusive group.
        windowControl<CustomRadioButton>("optTXTklein")->setChecked(true);
        QVERIFY(!windowControl<CustomRadioButton>("optTXTtextfeld")->isChecked());
        QVERIFY(!windowControl<CustomRadioButton>("optTXTgross")->isChecked());
        // Also brings back the choice the window starts with, leaving the shared window as it was
        // found.
        windowControl<CustomRadioButton>("optTXTtextfeld")->setChecked(true);
        QVERIFY(!windowControl<CustomRadioButton>("optTXTklein")->isChecked());
    }

    void keyboardOrderOfThePages()
    {
        Window1* w = Window1::instance();
        // Contact page: name, street, (postcode of the page's own controls,) town, country.
        auto* txtName = w->findChild<QWidget*>(QStringLiteral("txtName"));
        QWidget* next = txtName->nextInFocusChain();
        // The focus chain holds every widget, labels included, so those that take no focus are
        // skipped. The chain is a ring, and the loop ends at txtName at the latest, since a line
        // edit accepts focus.
        while (next && next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        QCOMPARE(next, w->findChild<QWidget*>(QStringLiteral("txtStrasse")));
        // Wi-Fi page: network name, password, encryption.
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("txtSSID"))->nextInFocusChain(),
                 static_cast<QWidget*>(w->findChild<QLineEdit*>(QStringLiteral("txtPasswortWIFI"))));
        // The encryption list is editable and so owns an inner line edit. Either the list or that
        // child may follow the password in the chain, and both count as the right order.
        QWidget* afterPassword = w->findChild<QLineEdit*>(QStringLiteral("txtPasswortWIFI"))->nextInFocusChain();
        QVERIFY(afterPassword == w->findChild<QComboBox*>(QStringLiteral("cbVerschlWIFI"))
                || afterPassword->parentWidget() == w->findChild<QComboBox*>(QStringLiteral("cbVerschlWIFI")));
    }
};

// The class carries Q_OBJECT inside a .cpp file, so the .moc include has to follow its definition;
// without it the meta-object code is not built in and linking fails.
VELTRANO_TEST_MAIN(TestMainWindowControls)
#include "tst_mainwindow_controls.moc"
