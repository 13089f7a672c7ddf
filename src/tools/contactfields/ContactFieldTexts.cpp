#include "tools/contactfields/ContactFieldTexts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "app/App.h"
#include "generation/LocalText.h"
#include "widgets/RaziduzoNote.h"

namespace {

enum Property { HintAndTip, Tip, Text, Title };

struct Row
{
    const char* control; // nullptr: the window itself
    Property property;
    const char* de;
    const char* en;
    bool example = false; // set again by the example contact
};

#define DE(text) QT_TRANSLATE_NOOP("ContactFieldTexts", text)

const char* const CardDe =
    DE("Füllen Sie hier alle Felder aus, welche für Sie relevant sind. Geburtsdatum wird aut. in ein engl. "
       "Format umgewandelt. Trennen Sie NACHNAME und VORNAME mit einem Semikolon (;) zur korrekten Verarbeitung.");
const char* const AssistantDe =
    DE("Zur korrekten Formatierung des Namens nutzen Sie bitte die dafür vorgesehenen Felder. Alternativ nutzen "
       "Sie die korrekte Schreibweise:\n\n<Nachname>;<Vorname>;<zusätzliche Vornamen>;<Präfix>;<Suffix>");

const Row MehrFelder[] = {
    {"RaziduzoNote1", Text, CardDe,
     "Please fill in all fields that are relevant for you. Date of birth is automatically converted to an English "
     "format. Separate LAST NAME and FIRST NAME with a semicolon (;) for correct processing."},
    {"txtName", HintAndTip, DE("Nachname; Vorname; zus. Vorname; Titel"),
     "Last Name First name; additional first name; Title", true},
    {"btnMoreName", Tip, DE("Eingabehilfe"), "Help for typing"},
    {"txtStrasse", HintAndTip, DE("Straße und Hausnummer"), "Street and house number", true},
    {"txtPLZ", HintAndTip, DE("PLZ"), "ZIP"},
    {"txtWohnort", HintAndTip, DE("Ort"), "Place", true},
    {"txtLand", HintAndTip, DE("Land"), "Country"},
    {"txtTelefon", HintAndTip, DE("+49 Telefonnr."), "+49 Telephone no.", true},
    {"txtFax", HintAndTip, DE("ggf. +49 Faxnr."), "if necessary +49 Fax no.", true},
    {"txtMobil", HintAndTip, DE("+49 Mobilnr."), "+49 Mobile no.", true},
    {"txtHTTP", HintAndTip, DE("Website"), "Website", true},
    {"txtFirma", HintAndTip, DE("Firma"), "Company"},
    {"txtBeruf", HintAndTip, DE("Position, Abteilung"), "Position, Department", true},
    {"txtAbteilung", HintAndTip, DE("Abteilung"), "Department"},
    {"Label2", Text, DE("Geburtstag"), "Birthday"},
    {"chkGeburtstag", Text, DE("Geburtstag nicht verwenden"), "Do not use birthday"},
    {"DateControl1", Tip, DE("Geburtstag"), "Birthday"},
    {"Label3", Text, DE("Notiz (z. B. LinkedIn-Profil)"), "Note (e.g. LinkedIn profile)", true},
    {"txtNotiz", Tip, DE("Notiz (z. B. LinkedIn-Profil)"), "Note (e.g. LinkedIn profile)", true},
    {"Label4", Text, DE("Die hier eingegebene Notiz erscheint im Kontakt."), "The note entered here appears in the contact."},
    {"popAdr", Tip, DE("Adresse privat od. geschäftlich"), "Address private or business"},
    {"popTel", Tip, DE("Telefon privat od. geschäftlich"), "Telephone private or business"},
    {"popFax", Tip, DE("Fax privat od. geschäftlich"), "Fax private or business"},
    {"popEmail", Tip, DE("E-Mail privat od. geschäftlich"), "E-Mail private or business"},
    {"Button1", Text, DE("Übernehmen"), "Apply"},
    {"Button2", Text, DE("Schließen"), "Close"},
    {"btnKOVvorlage", Text, DE("Allgemeine KOV Vorlage"), "General KOV template"},
    {"canCheckURL", Tip, DE("Adresse im Browser öffnen..."), "Open address in browser..."},
};

const Row NameHilfe[] = {
    {nullptr, Title, DE("vCard - Hilfe bei der Namenseingabe"), "vCard - Help with entering names"},
    {"Label1", Text, AssistantDe,
     "To format the name correctly, please use the fields provided. Alternatively, use the correct spelling:\n\n"
     "<surname>;<first name>;<additional first names>;<prefix>;<suffix>"},
    {"lblPraefix", Text, DE("Beispiel (Titel): Dr. med., Prof., Dipl. Inf."), "Example (title): Dr. med., Prof., Dipl. Inf."},
    {"lblSuffix", Text, DE("Beispiel (Namenszusatz): sen., jun."), "Example (name suffix): sen., jun."},
    {"Label2", Text, DE("Präfix:"), "Prefix:"},
    {"Label3", Text, DE("Vorname:"), "First name:"},
    {"Label4", Text, DE("zus. Vorname:"), "add. first name:"},
    {"Label5", Text, DE("Nachname:"), "Last name:"},
    {"Label6", Text, DE("Suffix:"), "Suffix:"},
    {"Button1", Text, DE("Übernehmen"), "Apply"},
    {"Button2", Text, DE("Schließen"), "Close"},
};

#undef DE

void set(QWidget* target, Property property, const QString& text)
{
    switch (property) {
    case HintAndTip:
        if (auto* field = qobject_cast<QLineEdit*>(target))
            field->setPlaceholderText(text);
        target->setToolTip(text);
        break;
    case Tip:
        target->setToolTip(text);
        break;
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

template <size_t N>
void applyRows(QWidget* window, const Row (&rows)[N], const QString& language, bool exampleOnly)
{
    for (const Row& row : rows) {
        if (exampleOnly && !row.example)
            continue;
        QWidget* target = row.control ? window->findChild<QWidget*>(QLatin1String(row.control)) : window;
        if (!target)
            continue;
        const LocalText text{QCoreApplication::translate("ContactFieldTexts", row.de), QString::fromUtf8(row.en)};
        set(target, row.property, text.in(language));
    }
}

} // namespace

QString ContactFieldTexts::language()
{
    return App::instance() ? App::instance()->Sprache.toUpper() : QStringLiteral("DE");
}

void ContactFieldTexts::setHint(QLineEdit* field, const QString& text)
{
    field->setPlaceholderText(text);
    field->setToolTip(text);
}

std::function<void(QLineEdit*)> ContactFieldTexts::hint(const QString& text)
{
    return [text](QLineEdit* field) { setHint(field, text); };
}

QString ContactFieldTexts::cardText()
{
    return tr(CardDe);
}

QString ContactFieldTexts::assistantText()
{
    return tr(AssistantDe);
}

void ContactFieldTexts::apply(QWidget* window, Window which, const QString& language, bool exampleOnly)
{
    if (language != QLatin1String("DE") && language != QLatin1String("EN"))
        return;
    if (which == Window::MehrFelder)
        applyRows(window, MehrFelder, language, exampleOnly);
    else
        applyRows(window, NameHilfe, language, exampleOnly);
}
