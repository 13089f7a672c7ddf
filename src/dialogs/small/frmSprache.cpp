#include "dialogs/small/frmSprache.h"

#include <QLabel>

#include "app/App.h"
#include "assets/Assets.h"
#include "dialogs/small/DialogText.h"
#include "forms/ControlTable.h"
#include "forms/FixedDialog.h"
#include "tools/editor/SingleWindow.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomRadioButton.h"

namespace {

constexpr const char* kContext = "frmSprache";

QImage flag(const QString& code)
{
    return Assets::picture(code == QLatin1String("EN") ? u"english" : u"german").image();
}

} // namespace

frmSprache::frmSprache(const AppServices& services)
    : CommandWindow(nullptr, EscKey::Closes)
    , m_services(services)
{
    Layout();
    CreateControls();
    // Esc keeps the window's own rule (CommandWindow).
    FixedDialog::answerKeys(this, Button1, FixedDialog::EscapeKey::AsItIs);
    Event_Opening();
}

frmSprache* frmSprache::instance(const AppServices& services)
{
    return SingleWindow<frmSprache>::instance(services);
}

void frmSprache::openWindow(const AppServices& services)
{
    showModal(instance(services));
}

void frmSprache::Layout()
{
    FixedDialog::setUp(this, "frmSprache", QStringLiteral("Sprache im Programm"), QSize(458, 202));
    // No close box: only the two buttons and Esc close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void frmSprache::CreateControls()
{
    using namespace ControlTable;
    using W = frmSprache;
    // clang-format off
    build(*this, this, {
        ctl(&W::Label1, "Label1", content, 20, 20, 418, 34, 0)
            .with([](QLabel* label) { label->setTextFormat(Qt::PlainText); })
            .textColor(Qt::black).multiline()
            .text(QStringLiteral("Wählen Sie hier die gewünschte Sprache aus, welche im gesamten Programm "
                                 "verwendet werden soll.")),
        ctl(&W::Canvas1, "Canvas1", content, 274, 66, 100, 59, 0)
            .with([](Canvas* canvas) {
                canvas->setBackdrop(flag(QStringLiteral("DE")));
                canvas->setEnabled(false);
            }),
        ctl(&W::Button1, "Button1", content, 238, 166, 200, 22, 0)
            .with([](CustomButton* button) { button->setAutoDefault(false); })
            .text(QStringLiteral("Übernehmen"))
            .on(&QAbstractButton::clicked, &W::Button1_Pressed),
        ctl(&W::Button2, "Button2", content, 20, 166, 128, 22, 0)
            .with([](CustomButton* button) { button->setAutoDefault(false); })
            .text(QStringLiteral("Abbrechen"))
            .on(&QAbstractButton::clicked, &W::Button2_Pressed),
        ctl(&W::Radio1, "Radio1", content, 84, 79, 100, 22, 0)
            .text(QStringLiteral("Deutsch")).checked()
            .on(&CustomRadioButton::ValueChanged, &W::Radio1_ValueChanged),
        ctl(&W::Radio2, "Radio2", content, 84, 100, 100, 22, 0)
            .text(QStringLiteral("Englisch"))
            .on(&CustomRadioButton::ValueChanged, &W::Radio2_ValueChanged),
    });
    // clang-format on
}

void frmSprache::Event_Opening()
{
    const QString code = DialogText::normalised(DialogText::language());
    if (code == QLatin1String("DE")) {
        Radio1->setValue(true);
        setTexts(code);
    }
    if (code == QLatin1String("EN")) {
        // Runs Radio2's handler as a click would: the English picture and texts.
        Radio2->setValue(true);
        setTexts(code);
    }
}

void frmSprache::setTexts(const QString& code)
{
    const auto text = [&code](const char* german) { return DialogText::in(code, kContext, german); };
    Label1->setText(text(QT_TRANSLATE_NOOP("frmSprache", "Wählen Sie hier die gewünschte Sprache aus, welche im "
                                                         "gesamten Programm verwendet werden soll.")));
    Button2->setText(text(QT_TRANSLATE_NOOP("frmSprache", "Abbrechen")));
    Button1->setText(text(QT_TRANSLATE_NOOP("frmSprache", "Übernehmen")));
    setWindowTitle(text(QT_TRANSLATE_NOOP("frmSprache", "Sprache im Programm")));
    Radio1->setText(text(QT_TRANSLATE_NOOP("frmSprache", "Deutsch")));
    Radio2->setText(text(QT_TRANSLATE_NOOP("frmSprache", "Englisch")));
}

void frmSprache::choose(const QString& code)
{
    // The choice holds from now on for every window opened later and for the next save of
    // the settings; the main window keeps its texts until the choice is applied.
    if (App* app = App::instance())
        app->Sprache = code;
    setTexts(code);
    Canvas1->setBackdrop(flag(code));
}

void frmSprache::Radio1_ValueChanged(CustomRadioButton* sender, bool)
{
    if (sender->Value())
        choose(QStringLiteral("DE"));
}

void frmSprache::Radio2_ValueChanged(CustomRadioButton* sender, bool)
{
    if (sender->Value())
        choose(QStringLiteral("EN"));
}

void frmSprache::Button1_Pressed(CustomButton*)
{
    const QString code = DialogText::normalised(DialogText::language());
    // Every window rebuilds its texts in that language and the main window starts over with
    // its sample text; an unknown code changes nothing.
    m_services.SwitchLanguage(code);
    m_services.SaveSettings();
    close();
}

void frmSprache::Button2_Pressed(CustomButton*)
{
    close();
}
