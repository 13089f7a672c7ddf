/*
 * Lets the user describe a calendar event and turns the form into the code's payload.
 * CreateControls makes the controls and binds the handlers, so it has to run before any other
 * method here: until then the control pointers are null. A changed date or time picker writes its
 * value as text into a hidden label, and relabelPickers does the same for all four at once. The
 * generate handler reads the pickers themselves, not those labels, and sets the payload only when
 * CalendarPayload accepts the form.
 */
#include "mainwindow/pages/TerminPage.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "forms/PageRows.h"
#include "generation/content/CalendarPayload.h"
#include "platform/Platform.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/DateControl.h"
#include "widgets/TimeControl.h"

using namespace ControlTable;
using namespace PageRows;

TerminPage::TerminPage(QWidget* parent)
    : ContentPage(parent)
{
}

// The last step, relabelPickers, reads all four pickers and writes all four hidden labels, so it
// has to stay behind the table that makes them, and a row taken out of the table leaves it with a
// null pointer.
void TerminPage::CreateControls(QWidget* root)
{
    using P = TerminPage;
    // clang-format off
    build(*this, root, {
        label(&P::Label13, "Label13", here, 43, 532, 765, 37, L | T | R, 0)
            .text(QT_TR_NOOP("Codieren Sie hier einen festgelegten Termin z. B. vor einer Veranstaltung. Der "
                             "Endbenutzer scannt den QR-Code und kann den Termin im eigenen Kalender übernehmen."))
            .multiline(),
        label(&P::Label12, "Label12", here, 43, 500, 233, 20, L | T, 1)
            .text(QT_TR_NOOP("Termine / Kalendereintrag")).font(0, Bold),
        field(&P::txtTerminZusammen, "txtTerminZusammen", here, 43, 581, 342, 22,
              L | T | R, 2)
            .cue(QT_TR_NOOP("Titel des Termins")),
        label(&P::Label24, "Label24", here, 397, 581, 55, 20, T | R, 3)
            .text(QT_TR_NOOP("Beginn:")).align(Qt::AlignRight),
        label(&P::Label25, "Label25", here, 574, 581, 56, 20, T | R, 5)
            .text(QT_TR_NOOP("Uhrzeit:")).align(Qt::AlignRight),
        label(&P::Label26, "Label26", here, 397, 615, 55, 20, T | R, 7)
            .text(QT_TR_NOOP("Ende:")).align(Qt::AlignRight),
        label(&P::Label27, "Label27", here, 574, 615, 56, 20, T | R, 9)
            .text(QT_TR_NOOP("Uhrzeit:")).align(Qt::AlignRight),
        field(&P::txtTerminBeschreibung, "txtTerminBeschreibung", here, 43, 615, 342,
              48, L | T | R, 11)
            .cue(QT_TR_NOOP("Terminbeschreibung")),
        field(&P::txtTerminWo, "txtTerminWo", here, 464, 641, 242, 22, T | R, 12)
            .cue(QT_TR_NOOP("Ortschaft / Anschrift")),
        label(&P::engBeginn, "engBeginn", here, 407, 500, 61, 20, L | T, 15)
            .text(QStringLiteral("BDatum")).hidden(),
        label(&P::engBeginnZeit, "engBeginnZeit", here, 480, 500, 61, 20, L | T, 16)
            .text(QStringLiteral("bZeit")).hidden(),
        label(&P::engEnd, "engEnd", here, 564, 500, 61, 20, L | T, 17)
            .text(QStringLiteral("EDatum")).hidden(),
        label(&P::engEndZeit, "engEndZeit", here, 637, 500, 61, 20, L | T, 18)
            .text(QStringLiteral("EZeit")).hidden(),
        // Tab visits each row's date before its time.
        plain(&P::TimeStart, "TimeStart", here, 642, 581, 72, 23, T | R, 20)
            .with(timeDefaults).labelledBy(&P::Label24, &P::Label25)
            .on(&TimeControl::timeChanged, &P::TimeStart_ValueChanged),
        plain(&P::DateStart, "DateStart", here, 464, 581, 108, 23, T | R, 19)
            .with(dateDefaults).labelledBy(&P::Label24)
            .on(&DateControl::dateChanged, &P::DateStart_ValueChanged),
        plain(&P::DateEnde, "DateEnde", here, 464, 615, 108, 23, T | R, 21)
            .with(dateDefaults).labelledBy(&P::Label26)
            .on(&DateControl::dateChanged, &P::DateEnde_ValueChanged),
        plain(&P::TimeEnde, "TimeEnde", here, 642, 615, 72, 23, T | R, 22)
            .with(timeDefaults).labelledBy(&P::Label26, &P::Label27)
            .on(&TimeControl::timeChanged, &P::TimeEnde_ValueChanged),
        plain(&P::pbTerminGen, "pbTerminGen", here, 718, 641, 97, 22, R | B, 23)
            .text(QT_TR_NOOP("Generieren"))
            .on(&QAbstractButton::clicked, &P::pbTerminGen_Pressed),
        plain(&P::chkFullDay, "chkFullDay", here, 718, 581, 90, 22, T | R, 24)
            .text(QT_TR_NOOP("ganztägig"))
            .on(&CustomCheckBox::ValueChanged, &P::chkFullDay_ValueChanged),
    });
    // clang-format on
    // The labels hold the pickers' values from the start, so an event made with untouched
    // pickers carries their dates and times, never the labels' placeholders.
    relabelPickers();
}

// Writes no label itself: the hidden labels follow through the pickers' change signals, and
// relabelPickers is there for a caller that needs them written regardless.
void TerminPage::pickersToNow()
{
    Platform& platform = Platform::instance();
    DateStart->setDate(platform.now().date());
    DateEnde->setDate(platform.now().date());
    TimeStart->setTime(platform.now().time());
    TimeEnde->setTime(platform.now().time());
}

// Calls the change handlers directly with each picker as its own sender, so the labels are written
// even when no value changed and no signal was sent.
void TerminPage::relabelPickers()
{
    DateStart_ValueChanged(DateStart);
    TimeStart_ValueChanged(TimeStart);
    DateEnde_ValueChanged(DateEnde);
    TimeEnde_ValueChanged(TimeEnde);
    // The casts give the braced list one element type, which it needs because date and time
    // pickers are different classes. update() only queues a repaint, so nothing is drawn inside
    // this loop.
    for (QWidget* picker : {static_cast<QWidget*>(DateStart), static_cast<QWidget*>(DateEnde),
                            static_cast<QWidget*>(TimeStart), static_cast<QWidget*>(TimeEnde)})
        picker->update();
}

void TerminPage::TimeStart_ValueChanged(TimeControl* sender)
{
    // The seconds are always written as 00: a picker at 14:05:37 gives 140500.
    engBeginnZeit->setText(CalendarPayload::timeText(sender->time()));
}

void TerminPage::DateStart_ValueChanged(DateControl* sender)
{
    // Year, month and day run together with leading zeros: 9 May 2031 gives 20310509.
    engBeginn->setText(CalendarPayload::dateText(sender->date()));
}

void TerminPage::DateEnde_ValueChanged(DateControl* sender)
{
    engEnd->setText(CalendarPayload::dateText(sender->date()));
}

void TerminPage::TimeEnde_ValueChanged(TimeControl* sender)
{
    engEndZeit->setText(CalendarPayload::timeText(sender->time()));
}

void TerminPage::chkFullDay_ValueChanged(CustomCheckBox* sender, bool)
{
    // The state comes from the box itself, so the handler acts alike for a change by the user and
    // one by the program.
    const bool allDay = sender->isChecked();
    TimeStart->setEnabled(!allDay);
    TimeEnde->setEnabled(!allDay);
    // Switching to all day only disables the time pickers; their values stay in them and still go
    // into the form.
    if (allDay)
        return;
    // The clock is read once, so start and end get the same moment. Times chosen before the box
    // was ticked are replaced here, not brought back.
    const QTime now = Platform::instance().now().time();
    TimeStart->setTime(now);
    TimeEnde->setTime(now);
}

void TerminPage::pbTerminGen_Pressed(CustomButton*)
{
    // The button takes no focus, so a picker may still show a half-typed value: it is
    // taken first, and a refused one leaves the code as it is beside the picker's note.
    bool taken = true;
    // The braced list is complete before the loop starts, so all four pickers take their typed
    // value, in this order, even when an earlier one refuses. A chain of && on the calls would
    // stop at the first refusal and leave the later pickers unread.
    for (const bool pickerTaken :
         {DateStart->takeTyped(), TimeStart->takeTyped(), DateEnde->takeTyped(), TimeEnde->takeTyped()})
        taken = taken && pickerTaken;
    // Leaves before the scale is preset, so a refused picker value changes neither scale nor
    // payload.
    if (!taken)
        return;
    // Comes before the form is checked, so the scale is preset even when build refuses the form
    // below.
    presetScale(2);
    CalendarForm form;
    form.startDate = DateStart->date();
    form.startTime = TimeStart->time();
    form.endDate = DateEnde->date();
    form.endTime = TimeEnde->time();
    // Both times are filled in whatever this flag says; it is handed on with them for build to
    // weigh.
    form.allDay = chkFullDay->isChecked();
    form.summary = txtTerminZusammen->text();
    form.location = txtTerminWo->text();
    form.description = txtTerminBeschreibung->toPlainText();
    const PayloadResult result = CalendarPayload::build(form);
    // On an error the message is shown and setPayload is not reached, so this handler leaves the
    // earlier payload in place.
    if (!result.ok()) {
        message(result.error);
        return;
    }
    setPayload(result.payload);
}
