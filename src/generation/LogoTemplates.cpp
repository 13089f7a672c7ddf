/*
 * Holds the built-in logo templates in one constant table, from which the popup's rows, the lookup
 * of a picture and the counter caption are all derived. The popup text chosen by the user is
 * itself the key: popupRows hands the names out, and pictureName takes one back and returns the
 * asset name. Adding a row to the table is therefore enough to offer it, find it and count it. The
 * names are the same in both languages; only the counter caption is translated.
 */
#include "generation/LogoTemplates.h"

#include <iterator>

namespace {

struct TemplateRow
{
    // Must be unique, since the lookup stops at the first match, and a renamed row is no longer
    // found under its old text.
    const char* name;    // popup row text, UTF-8
    const char* picture; // asset name of the picture
};

// In popup order: letters sorted without regard to case, numbers by value.
// clang-format off
constexpr TemplateRow Templates[] = {
    {"Ausrufezeichen", "VLNR_Icon_Ausrufe"},
    {"Bewölkt", "VLNR_Icon_Bewoelkt_3x"},
    {"Brot", "VLNR_Icon_Brot_3x"},
    {"Dollar", "VLNR_Icon_Dollar"},
    {"Download", "VLNR_Icon_Download"},
    {"Euro", "VLNR_Icon_Euro"},
    {"Fahne", "VLNR_Icon_Fahne"},
    {"Flugzeug", "VLNR_Icon_Flugzeug"},
    {"Food", "VLNR_Icon_Food"},
    {"Fragezeichen", "VLNR_Icon_Frage"},
    {"Frost", "VLNR_Icon_Frost_3x"},
    {"GPS", "VLNR_Icon_GPS"},
    {"Herz", "VLNR_Icon_Herz"},
    {"Idee", "VLNR_Icon_Idee"},
    {"Kaffee", "VLNR_Icon_Kaffee"},
    {"Kaffee 2", "VLNR_Icon_Kaffee2"},
    {"Kalender", "VLNR_Icon_Kalender"},
    {"Kalender 2", "VLNR_Icon_Kalender2"},
    {"Kalender 3", "VLNR_Icon_Kalender3"},
    {"Kontakt", "VLNR_Icon_Kontakt"},
    {"Kontakt 2", "VLNR_Icon_Kontakt2"},
    {"Kontakt männlich", "VLNR_Icon_AvatarMale"},
    {"Kontakt neutral", "VLNR_Icon_AvatarNeutral"},
    {"Kontakt weiblich", "VLNR_Icon_AvatarFemale"},
    {"LGBTQ", "VLNR_Icon_LGBTQ"},
    {"Link", "VLNR_Icon_Link"},
    {"Link 2", "VLNR_Icon_Link2_3x"},
    {"Link 3", "VLNR_Icon_Link3_ai"},
    {"Link 4", "VLNR_Icon_Link4_ai"},
    {"Link 5", "VLNR_Icon_Link5_ai"},
    {"Lupe", "VLNR_Icon_Lupe"},
    {"Mail", "VLNR_Icon_Mail"},
    {"PDF", "VLNR_Icon_PDFTASTE_3x"},
    {"Pfoten", "VLNR_Icon_Pfoten"},
    {"Regen", "VLNR_Icon_Regen_3x"},
    {"Scan me 1", "VLNR_Icon_ScanMe1"},
    {"Scan me 2", "VLNR_Icon_ScanMe2"},
    {"Scan me 3", "VLNR_Icon_ScanMe3"},
    {"Scan me 4", "VLNR_Icon_ScanMe4"},
    {"Scan me 5", "VLNR_Icon_ScanMe5"},
    {"Scan me 6", "VLNR_Icon_ScanMe6"},
    {"Scan me 7", "VLNR_Icon_ScanMe7"},
    {"Scan me 8", "VLNR_Icon_ScanMe8"},
    {"Scan me 9", "VLNR_Icon_ScanMe9"},
    {"Scan me 10", "VLNR_Icon_ScanMe10"},
    {"Scan me 11", "VLNR_Icon_ScanMe11_ai"},
    {"Scan me 12", "VLNR_Icon_ScanMe12_ai"},
    {"Scan me 13", "VLNR_Icon_ScanMe13_ai"},
    {"Scan me 14", "VLNR_Icon_ScanMe14_ai"},
    {"Scan me 15", "VLNR_Icon_ScanMe15_ai"},
    {"Scan me 16", "VLNR_Icon_ScanMe16_ai"},
    {"Scan me 17", "VLNR_Icon_ScanMe17_ai"},
    {"Scan me 18", "VLNR_Icon_ScanMe18_ai"},
    {"Scan me 19", "VLNR_Icon_ScanMe19_ai"},
    {"Scan me 20", "VLNR_Icon_ScanMe20_ai"},
    {"Scan me 21", "VLNR_Icon_ScanMe21_ai"},
    {"Sonne", "VLNR_Icon_Sonne_3x"},
    {"Sprechblase", "VLNR_Icon_Sprechblase"},
    {"Sprechblase 2", "VLNR_Icon_Sprechblase2"},
    {"Tee", "VLNR_Icon_Tee_3x"},
    {"Teilen", "VLNR_Icon_Share"},
    {"Telefon", "VLNR_Icon_Tel"},
    {"Text", "VLNR_Icon_Text"},
    {"Trinken", "VLNR_Icon_Trinken"},
    {"Uhr", "VLNR_Icon_Uhr"},
    {"vCard", "VLNR_Icon_vCard"},
    {"vCard 3", "VLNR_Icon_vCard3"},
    {"vCard 4", "VLNR_Icon_vCard4"},
    {"WiFi", "VLNR_Icon_WiFi"},
    {"Wolke", "VLNR_Icon_Cloud"},
    {"Zahnrad", "VLNR_Icon_Zahnrad"},
    {"Zitat", "VLNR_Icon_Zitat"},
};
// clang-format on

} // namespace

int LogoTemplates::count()
{
    // Counts the table alone, 72 rows, without the entry for no template.
    return int(std::size(Templates));
}

QStringList LogoTemplates::popupRows()
{
    // The entry for no template takes row 0, so table row i sits at popup row i + 1:
    // "Ausrufezeichen" is row 1, and the popup has 73 rows in all.
    QStringList rows{noTemplate()};
    for (const TemplateRow& row : Templates)
        rows << QString::fromUtf8(row.name);
    return rows;
}

QString LogoTemplates::pictureName(const QString& templateName)
{
    for (const TemplateRow& row : Templates) {
        // Names are decoded as UTF-8 here just as in popupRows, so that "Bewölkt" compares equal
        // to the text the popup shows. The match is exact: "wifi" does not find "WiFi".
        if (templateName == QString::fromUtf8(row.name))
            return QString::fromLatin1(row.picture);
    }
    // A text that is in no row gives a null string, which callers can tell from an asset name.
    return {};
}

LocalText LogoTemplates::counterCaption()
{
    // Taken from the table's size, so the caption follows when rows are added: now "72 Vorlagen
    // verfügbar".
    const QString number = QString::number(count());
    return {number + QStringLiteral(" Vorlagen verfügbar"), number + QStringLiteral(" Templates available")};
}
