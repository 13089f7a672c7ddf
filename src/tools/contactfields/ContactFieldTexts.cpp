/*
 * Puts translated texts on the controls of two windows by walking one constant table per window. A
 * row names its control by object name, says which property to write and holds the German source
 * text. apply picks the table, applyRows finds the target and translates the text at that moment,
 * and set writes it in the way the widget's type needs. Object names are the only link between
 * table and window, so a renamed control needs its row renamed too. A later call overwrites the
 * earlier texts.
 */
#include "tools/contactfields/ContactFieldTexts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "widgets/RaziduzoNote.h"

namespace {

// HintAndTip writes one text to both places, so a field's cue and its help tag cannot drift apart.
enum Property { HintAndTip, Tip, Text, Title };

// Holds only pointers to string literals, which live as long as the program, so the tables own
// nothing. Rows that leave out the last value get example = false.
struct Row
{
    const char* control; // nullptr: the window itself
    Property property;
    const char* de;
    bool example = false; // set again by the example contact
};

// QT_TRANSLATE_NOOP only marks the literal for the translation tools and leaves it German; the
// lookup happens later in tr. The context string must equal the class name, or tr would not find
// the entry. Being a named constant, the text serves both the table and cardText.
const char* const CardDe = QT_TRANSLATE_NOOP(
    "ContactFieldTexts",
    "Füllen Sie hier alle Felder aus, welche für Sie relevant sind. Geburtsdatum wird aut. in ein engl. "
    "Format umgewandelt. Trennen Sie NACHNAME und VORNAME mit einem Semikolon (;) zur korrekten Verarbeitung.");
const char* const AssistantDe = QT_TRANSLATE_NOOP(
    "ContactFieldTexts",
    "Zur korrekten Formatierung des Namens nutzen Sie bitte die dafür vorgesehenen Felder. Alternativ nutzen "
    "Sie die korrekte Schreibweise:\n\n<Nachname>;<Vorname>;<zusätzliche Vornamen>;<Präfix>;<Suffix>");

// clang-format off
const Row MehrFelder[] = {
    {"RaziduzoNote1", Text, CardDe},
    {"txtName", HintAndTip, QT_TRANSLATE_NOOP("ContactFieldTexts", "Nachname; Vorname; zus. Vorname; Titel"), true},
    {"btnMoreName", Tip, QT_TRANSLATE_NOOP("ContactFieldTexts", "Eingabehilfe")},
    {"txtStrasse", HintAndTip, QT_TRANSLATE_NOOP("ContactFieldTexts", "Straße und Hausnummer"), true},
    {"txtPLZ", HintAndTip, QT_TRANSLATE_NOOP("ContactFieldTexts", "PLZ")},
    {"txtWohnort", HintAndTip, QT_TRANSLATE_NOOP("ContactFieldTexts", "Ort"), true},
    {"txtLand", HintAndTip, QT_TRANSLATE_NOOP("ContactFieldTexts", "Land")},
    {"txtTelefon", HintAndTip, QT_TRANSLATE_NOOP("ContactFieldTexts", "+49 Telefonnr."), true},
    {"txtFax", HintAndTip, QT_TRANSLATE_NOOP("ContactFieldTexts", "ggf. +49 Faxnr."), true},
    {"txtMobil", HintAndTip, QT_TRANSLATE_NOOP("ContactFieldTexts", "+49 Mobilnr."), true},
    {"txtHTTP", HintAndTip, QT_TRANSLATE_NOOP("ContactFieldTexts", "Website"), true},
    {"txtFirma", HintAndTip, QT_TRANSLATE_NOOP("ContactFieldTexts", "Firma")},
    {"txtBeruf", HintAndTip, QT_TRANSLATE_NOOP("ContactFieldTexts", "Position, Abteilung"), true},
    {"txtAbteilung", HintAndTip, QT_TRANSLATE_NOOP("ContactFieldTexts", "Abteilung")},
    {"Label2", Text, QT_TRANSLATE_NOOP("ContactFieldTexts", "Geburtstag")},
    {"chkGeburtstag", Text, QT_TRANSLATE_NOOP("ContactFieldTexts", "Geburtstag nicht verwenden")},
    {"DateControl1", Tip, QT_TRANSLATE_NOOP("ContactFieldTexts", "Geburtstag")},
    {"Label3", Text, QT_TRANSLATE_NOOP("ContactFieldTexts", "Notiz (z. B. LinkedIn-Profil)"), true},
    {"txtNotiz", Tip, QT_TRANSLATE_NOOP("ContactFieldTexts", "Notiz (z. B. LinkedIn-Profil)"), true},
    {"Label4", Text, QT_TRANSLATE_NOOP("ContactFieldTexts", "Die hier eingegebene Notiz erscheint im Kontakt.")},
    {"popAdr", Tip, QT_TRANSLATE_NOOP("ContactFieldTexts", "Adresse privat od. geschäftlich")},
    {"popTel", Tip, QT_TRANSLATE_NOOP("ContactFieldTexts", "Telefon privat od. geschäftlich")},
    {"popFax", Tip, QT_TRANSLATE_NOOP("ContactFieldTexts", "Fax privat od. geschäftlich")},
    {"popEmail", Tip, QT_TRANSLATE_NOOP("ContactFieldTexts", "E-Mail privat od. geschäftlich")},
    {"Button1", Text, QT_TRANSLATE_NOOP("ContactFieldTexts", "Übernehmen")},
    {"Button2", Text, QT_TRANSLATE_NOOP("ContactFieldTexts", "Schließen")},
    {"btnKOVvorlage", Text, QT_TRANSLATE_NOOP("ContactFieldTexts", "Allgemeine KOV Vorlage")},
    {"canCheckURL", Tip, QT_TRANSLATE_NOOP("ContactFieldTexts", "Adresse im Browser öffnen...")},
};
// clang-format on

// clang-format off
const Row NameHilfe[] = {
    {nullptr, Title, QT_TRANSLATE_NOOP("ContactFieldTexts", "vCard - Hilfe bei der Namenseingabe")},
    {"Label1", Text, AssistantDe},
    {"lblPraefix", Text, QT_TRANSLATE_NOOP("ContactFieldTexts", "Beispiel (Titel): Dr. med., Prof., Dipl. Inf.")},
    {"lblSuffix", Text, QT_TRANSLATE_NOOP("ContactFieldTexts", "Beispiel (Namenszusatz): sen., jun.")},
    {"Label2", Text, QT_TRANSLATE_NOOP("ContactFieldTexts", "Präfix:")},
    {"Label3", Text, QT_TRANSLATE_NOOP("ContactFieldTexts", "Vorname:")},
    {"Label4", Text, QT_TRANSLATE_NOOP("ContactFieldTexts", "zus. Vorname:")},
    {"Label5", Text, QT_TRANSLATE_NOOP("ContactFieldTexts", "Nachname:")},
    {"Label6", Text, QT_TRANSLATE_NOOP("ContactFieldTexts", "Suffix:")},
    {"Button1", Text, QT_TRANSLATE_NOOP("ContactFieldTexts", "Übernehmen")},
    {"Button2", Text, QT_TRANSLATE_NOOP("ContactFieldTexts", "Schließen")},
};
// clang-format on

void set(QWidget* target, Property property, const QString& text)
{
    switch (property) {
    case HintAndTip:
        // The cast gives nullptr for anything but a line edit, which then gets the tooltip alone.
        if (auto* field = qobject_cast<QLineEdit*>(target))
            field->setPlaceholderText(text);
        target->setToolTip(text);
        break;
    case Tip:
        target->setToolTip(text);
        break;
    // These types offer no common setter, so the casts are tried in turn; a widget of none of them
    // is left unchanged.
    case Text:
        if (auto* label = qobject_cast<QLabel*>(target))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(target))
            button->setText(text);
        else if (auto* card = qobject_cast<RaziduzoNote*>(target))
            card->setContent(text);
        break;
    case Title:
        target->setWindowTitle(text);
        break;
    }
}

// N is deduced from the array, so a table can grow or shrink without a count to maintain.
template <size_t N>
void applyRows(QWidget* window, const Row (&rows)[N], bool exampleOnly)
{
    for (const Row& row : rows) {
        // With exampleOnly, txtName is written again, while txtPLZ, whose row has no flag, keeps
        // what it shows.
        if (exampleOnly && !row.example)
            continue;
        // findChild searches nested children too. A null name means the window itself, as in the
        // assistant's Title row; the other table has no such row, so that window keeps the title
        // it was built with.
        QWidget* target = row.control ? window->findChild<QWidget*>(QLatin1String(row.control)) : window;
        // A row whose control does not exist in this window is passed over and the rest still
        // apply.
        if (!target)
            continue;
        set(target, row.property, ContactFieldTexts::tr(row.de));
    }
}

} // namespace

void ContactFieldTexts::setHint(QLineEdit* field, const QString& text)
{
    field->setPlaceholderText(text);
    field->setToolTip(text);
}

// The lambda keeps its own copy of the text, so it can run after the caller's string is gone, for
// example while a control table is being built.
std::function<void(QLineEdit*)> ContactFieldTexts::hint(const QString& text)
{
    return [text](QLineEdit* field) { setHint(field, text); };
}

// Translates on each call, so the result follows the translator installed at that time; without a
// matching entry tr gives back the German source.
QString ContactFieldTexts::cardText()
{
    return tr(CardDe);
}

QString ContactFieldTexts::assistantText()
{
    return tr(AssistantDe);
}

// No row of the assistant's table is flagged as example, so exampleOnly changes nothing there.
void ContactFieldTexts::apply(QWidget* window, Window which, bool exampleOnly)
{
    if (which == Window::MehrFelder)
        applyRows(window, MehrFelder, exampleOnly);
    else
        applyRows(window, NameHilfe, exampleOnly);
}
