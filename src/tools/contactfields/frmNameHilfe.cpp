/*
 * Collects the parts of a name in a fixed-size dialog and passes them on as one joined string
 * through the Applied signal. The constructor prepares the window, then builds the controls from a
 * table, then applies the window's texts to them. The dialog itself never touches the name field:
 * whoever opened it connects to Applied on the pointer that open() returns. Button2 closes without
 * a signal.
 */
#include "tools/contactfields/frmNameHilfe.h"

#include <QLabel>
#include <QLineEdit>

#include "forms/PageRows.h"
#include "generation/content/ContactExtras.h"
#include "tools/contactfields/ContactFieldTexts.h"
#include "widgets/CustomButton.h"

using namespace ControlTable;
using namespace PageRows;

// Turns null by itself once the dialog is destroyed, so instance() then returns null instead of a
// dangling pointer.
QPointer<frmNameHilfe> frmNameHilfe::s_open;

namespace {

// The table's coordinates count in this area. Button1 ends at 566 + 130 = 696 and 254 + 22 = 276,
// which leaves a margin of 20 on the right and at the bottom.
const QSize DesignSize(716, 296);
const QColor Grey(128, 128, 128);

} // namespace

frmNameHilfe::frmNameHilfe(QWidget* parent)
    : ContactDialog(parent)
{
    Layout();
    CreateControls();
    Event_Opening();
}

frmNameHilfe::~frmNameHilfe() = default;

// The new dialog is fully constructed before showOnly() runs, even when s_open already points to
// one.
frmNameHilfe* frmNameHilfe::open(QWidget* parent)
{
    return showOnly(s_open, new frmNameHilfe(ownerOf(parent)));
}

frmNameHilfe* frmNameHilfe::instance()
{
    return s_open;
}

void frmNameHilfe::Layout()
{
    setUp("frmNameHilfe", tr("vCard - Hilfe bei der Namenseingabe"), DesignSize);
    // Laid out for this one size: the rows would not gain from more room.
    setFixedSize(DesignSize);
}

void frmNameHilfe::CreateControls()
{
    using W = frmNameHilfe;
    const Qt::Alignment right = Qt::AlignRight;
    // clang-format off
    build(*this, this, {
        plain(&W::Button1, "Button1", here, 566, 254, 130, 22, R | B, 13)
            .text(tr("Übernehmen"))
            .on(&QAbstractButton::clicked, &W::Button1_Pressed),
        plain(&W::Button2, "Button2", here, 20, 254, 107, 22, L | B, 14)
            .text(tr("Abbrechen"))
            .on(&QAbstractButton::clicked, &W::Button2_Pressed),
        label(&W::Label1, "Label1", here, 20, 20, 676, 79, L | T, 0)
            .text(ContactFieldTexts::assistantText())
            .multiline(),
        label(&W::Label2, "Label2", here, 20, 111, 80, 20, L | T, 1).text(tr("Präfix:")).align(right),
        label(&W::Label3, "Label3", here, 20, 143, 80, 20, L | T, 2).text(tr("Vorname:")).align(right),
        label(&W::Label4, "Label4", here, 344, 143, 101, 20, L | T, 3).text(tr("zus. Vorname:")).align(right),
        label(&W::Label5, "Label5", here, 20, 175, 80, 20, L | T, 4).text(tr("Nachname:")).align(right),
        label(&W::Label6, "Label6", here, 20, 207, 80, 20, L | T, 5).text(tr("Suffix:")).align(right),
        field(&W::txtPraefix, "txtPraefix", here, 112, 109, 146, 22, L | T, 6).onKeyDown(&W::closeOnEscape),
        field(&W::txtVorname, "txtVorname", here, 112, 143, 220, 22, L | T, 7).onKeyDown(&W::closeOnEscape),
        field(&W::txtNachname, "txtNachname", here, 112, 175, 584, 22, L | T, 9).onKeyDown(&W::closeOnEscape),
        field(&W::txtSuffix, "txtSuffix", here, 112, 207, 146, 22, L | T, 10).onKeyDown(&W::closeOnEscape),
        field(&W::txtVorname2, "txtVorname2", here, 457, 143, 239, 22, L | T, 8).onKeyDown(&W::closeOnEscape),
        label(&W::lblPraefix, "lblPraefix", here, 270, 111, 426, 20, L | T, 11, Grey)
            .text(tr("Beispiel (Titel): Dr. med., Prof., Dipl. Inf."))
            .font(10),
        label(&W::lblSuffix, "lblSuffix", here, 270, 209, 426, 20, L | T, 12, Grey)
            .text(tr("Beispiel (Namenszusatz): sen., jun."))
            .font(10),
    });
    // clang-format on
    for (QLabel* caption : findChildren<QLabel*>())
        caption->setTextFormat(Qt::PlainText);
    // Follows the numbers in the rows, not their sequence: txtVorname2 is listed after txtSuffix
    // but has 8, so it comes between txtVorname (7) and txtNachname (9).
    applyTabOrder(this);
    txtPraefix->setFocus();
}

void frmNameHilfe::Event_Opening()
{
    ContactFieldTexts::apply(this, ContactFieldTexts::Window::NameHilfe);
}

// The arguments go last name first, unlike the rows on screen, where the prefix leads. Empty
// fields are passed on as empty strings, with no check here. The signal goes out before close(),
// because closing destroys the dialog and its fields.
void frmNameHilfe::Button1_Pressed(CustomButton*)
{
    emit Applied(ContactExtras::joinName(txtNachname->text(), txtVorname->text(), txtVorname2->text(),
                                         txtPraefix->text(), txtSuffix->text()));
    close();
}

void frmNameHilfe::Button2_Pressed(CustomButton*)
{
    close();
}
