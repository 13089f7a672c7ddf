/*
 * Builds a fixed-layout dialog for four page margins and a proofing language, and hands them to
 * the export window that owns it. Edits in the margin fields pass through marginFilter, so a field
 * settles on text that marginValue can read. The language travels as a list index, loaded when the
 * dialog is built and stored back on apply. Nothing reaches the owner before Button2_Pressed;
 * Button1 just closes and leaves the owner's values as they were.
 */
#include "export/word/frmWordSettings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include "app/App.h"
#include "export/word/frmWord.h"
#include "forms/FixedDialog.h"
#include "widgets/CustomButton.h"

namespace {

// Right-aligned in a box 67 wide, so the text ends at the same distance from its field in both
// columns: 40 + 67 = 107, which is 16 before the field at 123.
QLabel* label(QWidget* parent, const char* name, int left, int top, const QString& text)
{
    QLabel* l = FixedDialog::make<QLabel>(parent, name, {left, top, 67, 20});
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

frmWordSettings::frmWordSettings(frmWord& owner)
    : QDialog(&owner)
    , m_owner(owner)
{
    FixedDialog::setUp(this, "frmWordSettings", QStringLiteral("Seitenränder für den Export als Word-Datei"),
                       QSize(469, 213));

    GroupBox1 = FixedDialog::make<QGroupBox>(this, "GroupBox1", {20, 20, 429, 139});
    GroupBox1->setTitle(QStringLiteral("Seitenränder in cm"));
    // Created in keyboard order: top, bottom, left, right, then the language.
    txtOben = FixedDialog::make<QLineEdit>(GroupBox1, "txtOben", {123, 56, 59, 22});
    txtUnten = FixedDialog::make<QLineEdit>(GroupBox1, "txtUnten", {370, 56, 59, 22});
    txtLinks = FixedDialog::make<QLineEdit>(GroupBox1, "txtLinks", {123, 91, 59, 22});
    txtRechts = FixedDialog::make<QLineEdit>(GroupBox1, "txtRechts", {370, 91, 59, 22});
    lblOben = label(GroupBox1, "lblOben", 40, 56, QStringLiteral("Oben:"));
    lblUnten = label(GroupBox1, "lblUnten", 287, 56, QStringLiteral("Unten:"));
    lblLinks = label(GroupBox1, "lblLinks", 40, 91, QStringLiteral("Links:"));
    lblRechts = label(GroupBox1, "lblRechts", 287, 91, QStringLiteral("Rechts:"));
    lblSprache = FixedDialog::make<QLabel>(GroupBox1, "lblSprache", {40, 125, 284, 20});
    lblSprache->setTextFormat(Qt::PlainText);
    lblSprache->setText(QStringLiteral("Korrektursprache:"));
    lblSprache->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmbSprache = FixedDialog::make<QComboBox>(GroupBox1, "cmbSprache", {337, 125, 92, 22});
    // The position in this list is the stored value: 0 is de-DE, 1 is en-US. Reordering the
    // entries would change what Korrektursprache means.
    cmbSprache->addItems({QStringLiteral("de-DE"), QStringLiteral("en-US")});
    Button1 = FixedDialog::make<CustomButton>(this, "Button1", {20, 171, 139, 22});
    Button1->setText(QStringLiteral("Schließen"));
    Button2 = FixedDialog::make<CustomButton>(this, "Button2", {282, 171, 167, 22});
    Button2->setText(QStringLiteral("Übernehmen"));

    for (QLineEdit* field : {txtOben, txtUnten, txtLinks, txtRechts}) {
        FixedDialog::whiteField(field);
        connect(field, &QLineEdit::textChanged, this, [this, field] { marginChanged(field); });
    }
    connect(Button1, &QAbstractButton::clicked, this, &QDialog::close);
    FixedDialog::answerKeys(this, Button2);
    connect(Button2, &QAbstractButton::clicked, this, &frmWordSettings::Button2_Pressed);
    // Must come last, because it writes to the controls created above.
    Event_Opening();
}

void frmWordSettings::Event_Opening()
{
    setWindowTitle(tr("Seitenränder & Sprache für Export (Word-Datei)"));
    GroupBox1->setTitle(tr("Seitenränder in cm"));
    Button1->setText(tr("Schließen"));
    Button2->setText(tr("Übernehmen"));
    lblOben->setText(tr("Oben:"));
    lblUnten->setText(tr("Unten:"));
    lblLinks->setText(tr("Links:"));
    lblRechts->setText(tr("Rechts:"));
    lblSprache->setText(tr("Korrektursprache:"));
    cmbSprache->setCurrentIndex(m_owner.Korrektursprache);
}

QString frmWordSettings::marginFilter(const QString& text)
{
    QString kept;
    bool point = false;
    QString pointed = text;
    pointed.replace(QLatin1Char(','), QLatin1Char('.'));
    for (QChar c : std::as_const(pointed)) {
        // Only ASCII digits pass. A minus sign is dropped like any letter, so a margin cannot
        // become negative.
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            kept.append(c);
        } else if (c == QLatin1Char('.') && !point) {
            kept.append(c);
            point = true;
        }
    }
    // Cuts to one decimal: in "1.25" the point is at 1 and two characters follow, so the text is
    // truncated to 3 characters, "1.2".
    const qsizetype at = kept.indexOf(QLatin1Char('.'));
    if (at >= 0 && kept.size() - at - 1 > 1)
        kept.truncate(at + 2);
    return kept;
}

double frmWordSettings::marginValue(const QString& text)
{
    // Completes what the filter lets through while the user is typing: ".5" becomes "0.5", "5."
    // becomes "5", and "." becomes first "0." and then "0".
    QString number = text;
    if (number.startsWith(QLatin1Char('.')))
        number.prepend(QLatin1Char('0'));
    if (number.endsWith(QLatin1Char('.')))
        number.chop(1);
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    return ok ? value : 0.0;
}

// setText emits textChanged again and so re-enters this method. The comparison ends that: filtered
// text passes the filter unchanged, so the nested call does nothing.
void frmWordSettings::marginChanged(QLineEdit* field)
{
    const QString filtered = marginFilter(field->text());
    if (filtered != field->text()) {
        field->setText(filtered);
        field->setCursorPosition(int(filtered.size()));
    }
}

void frmWordSettings::Button2_Pressed()
{
    // The order is top, bottom, left, right. A field left empty is applied as a margin of 0.
    m_owner.setPageMargins(marginValue(txtOben->text()), marginValue(txtUnten->text()), marginValue(txtLinks->text()),
                           marginValue(txtRechts->text()));
    m_owner.Korrektursprache = cmbSprache->currentIndex();
    close();
}
