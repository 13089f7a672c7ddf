/*
 * Asks for a function code in a modal window and answers with a message box. The constructor sets
 * up the frame, builds the controls with German captions and then lets Event_Opening replace them
 * in the user's language. The test button checks the typed text against the stored salted hash
 * through BetaCode. The result decides only which message appears: no setting is written, and the
 * handler leaves the window open.
 */
#include "dialogs/small/frmBetatester.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "assets/Assets.h"
#include "dialogs/small/BetaCode.h"
#include "dialogs/small/DialogText.h"
#include "forms/ControlTable.h"
#include "forms/FixedDialog.h"
#include "platform/LineEnd.h"
#include "platform/Platform.h"
#include "tools/editor/SingleWindow.h"
#include "widgets/CustomButton.h"
#include "widgets/ModalWindow.h"

namespace {

// Must equal the context written in the QT_TRANSLATE_NOOP marks, since a translation is found by
// context and source text together. With a different name the English window would fall back to
// German.
constexpr const char* kContext = "frmBetatester";

const char* const kHeading = QT_TRANSLATE_NOOP("frmBetatester", "Zugriff für Betatester");
const char* const kExplanation = QT_TRANSLATE_NOOP(
    "frmBetatester",
    "Damit Sie als Betatester auch neue Funktionen testen können, welche noch nicht veröffentlicht, aber schon "
    "zu Testzwecken implementiert wurden, dann geben Sie hier den benötigten Funktionscode ein.");
const char* const kCue = QT_TRANSLATE_NOOP("frmBetatester", "Funktionscode");
const char* const kCancel = QT_TRANSLATE_NOOP("frmBetatester", "Abbrechen");
const char* const kTest = QT_TRANSLATE_NOOP("frmBetatester", "Funktion jetzt testen...");

} // namespace

// The store may be null, in which case BetaCode::current uses the built-in value. The pointer is
// kept and read again at each press of the test button, so a store that is given must still exist
// then.
frmBetatester::frmBetatester(RaziduzoSettings* settings)
    : CommandWindow(nullptr, EscKey::Closes)
    , m_settings(settings)
{
    Layout();
    CreateControls();
    Event_Opening();
}

frmBetatester* frmBetatester::instance(RaziduzoSettings* settings)
{
    return SingleWindow<frmBetatester>::instance(settings);
}

void frmBetatester::openModal(RaziduzoSettings* settings)
{
    showModal(instance(settings));
}

void frmBetatester::Layout()
{
    FixedDialog::setUp(this, "frmBetatester", QStringLiteral("Betatester"), QSize(530, 268));
}

// The layout is fixed to a content of 530 by 268. The field is centred, with 151 pixels to its
// left and 530 - 151 - 227 = 152 to its right, and Button3 ends at 294 + 216 = 510, in line with
// the labels above.
void frmBetatester::CreateControls()
{
    using namespace ControlTable;
    using W = frmBetatester;
    const auto plain = [](QLabel* label) { label->setTextFormat(Qt::PlainText); };
    // clang-format off
    build(*this, this, {
        ctl(&W::Label3, "Label3", content, 20, 20, 490, 33, 0)
            .with(plain).font(20).multiline().textColor(Qt::black).text(QString::fromUtf8(kHeading)),
        ctl(&W::Label1, "Label1", content, 20, 53, 490, 59, 0)
            .with(plain).multiline().textColor(Qt::black).text(QString::fromUtf8(kExplanation)),
        ctl(&W::TextField1, "TextField1", content, 151, 138, 227, 46, 0)
            .with([](QLineEdit* field) {
                FixedDialog::whiteField(field);
                field->setFrame(true);
            })
            .font(30).align(Qt::AlignHCenter).cue(QString::fromUtf8(kCue))
            .onKeyDown(&W::TextField1_KeyDown),
        ctl(&W::Button2, "Button2", content, 20, 232, 128, 22, 0)
            .with([](CustomButton* button) { button->setAutoDefault(false); })
            .text(QString::fromUtf8(kCancel))
            .on(&QAbstractButton::clicked, &W::Button2_Pressed),
        ctl(&W::Button3, "Button3", content, 294, 232, 216, 22, 0)
            .with([](CustomButton* button) {
                // Enter presses an auto-default button in a QDialog. With this off on both
                // buttons, Enter in the field does not become a click that way.
                button->setAutoDefault(false);
                button->ButtonColor = QColor(255, 147, 0);
                button->ButtonDownColor = QColor(255, 105, 53);
                button->ButtonHoverColor = QColor(255, 212, 121);
                button->setIcon(Assets::picture(u"Beta").icon());
                button->setIconSize(QSize(16, 16));
            })
            .text(QString::fromUtf8(kTest))
            .on(&QAbstractButton::clicked, &W::Button3_Pressed),
    });
    // clang-format on
    TextField1->setFocus();
}

void frmBetatester::Event_Opening()
{
    const QString code = DialogText::language();
    const auto text = [&code](const char* german) { return DialogText::in(code, kContext, german); };
    // For a code such as "FR" each lookup would give a null string, and the setters below would
    // blank the captions.
    if (DialogText::normalised(code).isEmpty())
        return; // the German captions stay
    setWindowTitle(QStringLiteral("Betatester"));
    Label3->setText(text(kHeading));
    Label1->setText(text(kExplanation));
    TextField1->setPlaceholderText(text(kCue));
    Button2->setText(text(kCancel));
    Button3->setText(text(kTest));
}

// Upper and lower case count as the same, because BetaCode lower-cases the entry before hashing
// it.
void frmBetatester::Button3_Pressed(CustomButton*)
{
    // Read at the press, so the answer follows the language chosen by then, even if the captions
    // were set in an earlier one.
    const QString code = DialogText::language();
    // Taken exactly as typed: a blank before or after the code makes it another code.
    const bool valid = BetaCode::matches(TextField1->text(), BetaCode::current(m_settings));
    // Stays null unless a text is found; the test at the end relies on null, not on empty.
    QString message;
    if (!valid) {
        message = DialogText::in(code, kContext,
                                 QT_TRANSLATE_NOOP("frmBetatester", "Sie haben keinen gültigen Testcode eingegeben."));
    } else {
        const QString first = DialogText::in(
            code, kContext, QT_TRANSLATE_NOOP("frmBetatester", "Sehr gut, Sie testen die neue eCard-Funktion."));
        // Tested before joining: a null text plus line ends is no longer null, so an unknown
        // language code would bring up a box of blank lines.
        if (!first.isNull()) {
            message = first + kNativeEol
                      + DialogText::in(code, kContext,
                                       QT_TRANSLATE_NOOP("frmBetatester",
                                                         "Diese ist noch nicht implementiert. Die ersten Fenster "
                                                         "kommen mit den nächsten Updates."))
                      + kNativeEol + kNativeEol
                      + DialogText::in(
                          code, kContext,
                          QT_TRANSLATE_NOOP("frmBetatester", "Vielen Dank für Ihre Unterstützung ❤️"));
        }
    }
    // A language code the program does not know gets no answer at all.
    if (!message.isNull())
        Platform::instance().messageBox(this, QStringLiteral("Betatester"), message);
}

// Nothing needs undoing, since the entry is read only when the test button is pressed.
void frmBetatester::Button2_Pressed(CustomButton*)
{
    close();
}

// Offers the field's keys to the window's Esc handling and passes its answer on unchanged.
bool frmBetatester::TextField1_KeyDown(QLineEdit*, QKeyEvent* key)
{
    return closesOnEsc(this, key);
}
