#include "dialogs/small/frmNeu.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include "app/App.h"
#include "assets/Assets.h"
#include "dialogs/small/DialogText.h"
#include "forms/ControlTable.h"
#include "forms/FixedDialog.h"
#include "platform/LineEnd.h"
#include "platform/Platform.h"
#include "tools/editor/SingleWindow.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"

namespace {

constexpr const char* kContext = "frmNeu";

// The bar counts in eighths of its length; its scale is 0 to 800 so that 12.5 is whole.
constexpr double kStep = 12.5;
constexpr int kBarScale = 8;

// The step named once the bar has reached a value.
struct Step
{
    double value;
    const char* german;
};
// clang-format off
const Step kSteps[] = {
    {12.5, QT_TRANSLATE_NOOP("frmNeu", "Korrektur-Level wird zurückgesetzt")},
    {25, QT_TRANSLATE_NOOP("frmNeu", "Rand wird zurückgesetzt")},
    {37.5, QT_TRANSLATE_NOOP("frmNeu", "Größe wird zurückgesetzt")},
    {50, QT_TRANSLATE_NOOP("frmNeu", "Hintergrundfarbe wird zurückgesetzt")},
    {62.5, QT_TRANSLATE_NOOP("frmNeu", "Vordergrundfarbe wird zurückgesetzt")},
    {75, QT_TRANSLATE_NOOP("frmNeu", "Logo wird deaktiviert")},
    {87.5, QT_TRANSLATE_NOOP("frmNeu", "Werbetext wird deaktiviert")},
};
// clang-format on

const char* const kQuestion = QT_TRANSLATE_NOOP("frmNeu", "QR-Code wirklich zurücksetzen?");
const char* const kExplanation1 = QT_TRANSLATE_NOOP(
    "frmNeu", "Wenn Sie jetzt auf \"NEUEN QR-CODE ERSTELLEN\" klicken, dann wird Ihr QR-Code zurückgesetzt.");
const char* const kExplanation2 = QT_TRANSLATE_NOOP("frmNeu", "Betroffene Einstellungen:");
const char* const kExplanation3 = QT_TRANSLATE_NOOP(
    "frmNeu", "Farbe, Größe, Rand, Korrektur-Level, Logo- und Text wird deaktiviert.");

QString explanation(const QString& code)
{
    const QString first = DialogText::in(code, kContext, kExplanation1);
    if (first.isNull())
        return {};
    return first + kNativeEol + kNativeEol + DialogText::in(code, kContext, kExplanation2) + kNativeEol
           + DialogText::in(code, kContext, kExplanation3);
}

void setIfGiven(QLabel* label, const QString& text)
{
    if (!text.isNull())
        label->setText(text);
}

} // namespace

frmNeu::frmNeu(const AppServices& services)
    : CommandWindow(nullptr, EscKey::Closes)
    , m_services(services)
{
    Layout();
    CreateControls();
    // Esc keeps the window's own rule (CommandWindow).
    FixedDialog::answerKeys(this, Button1, FixedDialog::EscapeKey::AsItIs);
    Event_Opening();
}

frmNeu* frmNeu::instance(const AppServices& services)
{
    return SingleWindow<frmNeu>::instance(services);
}

void frmNeu::openModal(const AppServices& services)
{
    showModal(instance(services));
}

void frmNeu::Layout()
{
    FixedDialog::setUp(this, "frmNeu", QStringLiteral("Neu"), QSize(530, 268));
}

void frmNeu::CreateControls()
{
    using namespace ControlTable;
    using W = frmNeu;
    const auto plain = [](QLabel* label) { label->setTextFormat(Qt::PlainText); };
    const auto flat = [](CustomButton* button) { button->setAutoDefault(false); };
    // clang-format off
    build(*this, this, {
        ctl(&W::Label3, "Label3", content, 192, 20, 318, 33, 0)
            .with(plain).font(16).multiline().textColor(Qt::black).text(QString::fromUtf8(kQuestion)),
        ctl(&W::Label1, "Label1", content, 192, 53, 318, 127, 0)
            .with(plain).multiline().textColor(Qt::black).text(explanation(QStringLiteral("DE"))),
        ctl(&W::Canvas1, "Canvas1", content, 20, 20, 150, 150, 0)
            .with([](Canvas* canvas) { canvas->setBackdrop(Assets::picture(u"QR_Neu").image()); }),
        ctl(&W::Timer1, "Timer1", nonVisual)
            .with([](QTimer* timer) { timer->start(500); })
            .on(&QTimer::timeout, &W::Timer1_Action),
        ctl(&W::ProgressBar1, "ProgressBar1", content, 20, 204, 490, 20, 0)
            .with([](QProgressBar* bar) {
                bar->setRange(0, 100 * kBarScale);
                bar->setValue(0);
                bar->setTextVisible(false);
            })
            .hidden(),
        ctl(&W::lblPGB, "lblPGB", content, 192, 182, 318, 17, 0)
            .with(plain).font(10).align(Qt::AlignHCenter).textColor(QColor(128, 128, 128))
            .text(QStringLiteral("Untitled")).hidden(),
        ctl(&W::Button1, "Button1", content, 310, 232, 200, 22, 0)
            .with(flat).text(QStringLiteral("Neuen QR-Code erstellen"))
            .on(&QAbstractButton::clicked, &W::Button1_Pressed),
        ctl(&W::Button2, "Button2", content, 20, 232, 128, 22, 0)
            .with(flat).text(QStringLiteral("Abbrechen"))
            .on(&QAbstractButton::clicked, &W::Button2_Pressed),
    });
    // clang-format on
}

void frmNeu::Event_Opening()
{
    Timer1->stop();
    const QString code = DialogText::language();
    const QString title = DialogText::in(code, kContext, QT_TRANSLATE_NOOP("frmNeu", "Neu"));
    if (!title.isNull())
        setWindowTitle(title);
    setIfGiven(Label3, DialogText::in(code, kContext, kQuestion));
    setIfGiven(Label1, explanation(code));
    const QString cancel = DialogText::in(code, kContext, QT_TRANSLATE_NOOP("frmNeu", "Abbrechen"));
    if (!cancel.isNull())
        Button2->setText(cancel);
    const QString create = DialogText::in(code, kContext, QT_TRANSLATE_NOOP("frmNeu", "Neuen QR-Code erstellen"));
    if (!create.isNull())
        Button1->setText(create);
}

void frmNeu::setProgress(double value)
{
    m_progress = value;
    ProgressBar1->setValue(int(value * kBarScale));
}

void frmNeu::Button1_Pressed(CustomButton* sender)
{
    ProgressBar1->show();
    setIfGiven(lblPGB, DialogText::local(kContext, QT_TRANSLATE_NOOP("frmNeu", "Bereinigung startet...")));
    lblPGB->show();
    sender->setEnabled(false);
    Button2->setEnabled(false);
    // The whole reset happens now; the animation that follows only tells about it.
    m_services.StartNewCode(DialogText::local(kContext, QT_TRANSLATE_NOOP("frmNeu", "Eingabe")));
    Timer1->start(500);
}

void frmNeu::Button2_Pressed(CustomButton*)
{
    Timer1->stop();
    close();
}

void frmNeu::Timer1_Action(QTimer*)
{
    setProgress(m_progress + kStep);
    for (const Step& step : kSteps) {
        if (step.value == m_progress)
            setIfGiven(lblPGB, DialogText::local(kContext, step.german));
    }
    if (m_progress == 100) {
        Platform::instance().playSound(QStringLiteral("announcement-sound.mp3"));
        close();
    }
}

void frmNeu::closeEvent(QCloseEvent* event)
{
    // Closed early (Esc, close box): no further step text and no sound.
    Timer1->stop();
    CommandWindow::closeEvent(event);
}
