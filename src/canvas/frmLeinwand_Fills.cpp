/*
 * Fills the canvas background with one colour or with a two-colour gradient, chosen by hand or
 * drawn at random. The handlers write colours and direction into m_model and then call setMode,
 * which stores the fill mode and asks for a repaint. Direction buttons and Oval_ markers share one
 * index, and Composition turns it into the letter kept in Ausrichtung and back.
 */
#include "canvas/frmLeinwand.h"

#include <QLabel>

#include <utility>

#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/Oval.h"
#include "widgets/PictureButton.h"

// Both flags false means picture mode, as the plain tiles, file pictures and online pictures
// request it.
void frmLeinwand::setMode(bool einfarbig, bool verlauf)
{
    m_model.Leinwand_einfarbig = einfarbig;
    m_model.Leinwand_verlauf = verlauf;
    canHintergrund->update();
}

void frmLeinwand::leavePictureModeSwitch()
{
    // Writing the switch runs its own handler, which sets the single-colour state of the
    // controls; the caller then decides the mode.
    if (chkUNIverlauf->isChecked())
        chkUNIverlauf->setChecked(false);
}

void frmLeinwand::pbEinfarbig_Pressed()
{
    // The dialog's title is German in every language, like the other file and colour dialogs.
    const QColor chosen = Platform::instance().chooseColor(this, m_model.Hintergrund, QStringLiteral("Farbwert1"),
                                                           true);
    // An invalid colour leaves colour and mode as they were.
    if (chosen.isValid())
        ColorPicker1_ColorSelected(chosen);
}

void frmLeinwand::pbVerlauf_Pressed()
{
    const QColor chosen = Platform::instance().chooseColor(this, m_model.Hintergrund2, QStringLiteral("Farbwert2"),
                                                           true);
    if (chosen.isValid())
        ColorPicker2_ColorSelected(chosen);
}

void frmLeinwand::ColorPicker1_ColorSelected(const QColor& colour)
{
    m_model.Hintergrund = colour;
    // Both fills use the first colour, so the switch decides: on gives (false, true), off gives
    // (true, false). Either one also ends picture mode.
    const bool gradient = chkUNIverlauf->isChecked();
    setMode(!gradient, gradient);
}

void frmLeinwand::ColorPicker2_ColorSelected(const QColor& colour)
{
    // Reached only with the gradient on: its button is disabled otherwise.
    m_model.Hintergrund2 = colour;
    setMode(false, true);
}

void frmLeinwand::checkDirection(int index)
{
    // The old value is put back afterwards, so a nested call does not drop the flag for the outer
    // one.
    const bool setting = std::exchange(m_settingDirections, true);
    for (int i = 0; i < pbR.size(); ++i)
        pbR[i]->setChecked(i == index);
    m_settingDirections = setting;
}

void frmLeinwand::showDirectionMarkers()
{
    int first = -1;
    for (int i = 0; i < 4 && first < 0; ++i)
        if (pbR[i]->isChecked())
            first = i;
    // With no button checked the markers stay as they are.
    if (first < 0)
        return;
    for (int i = 0; i < 4; ++i)
        Oval_[i]->setVisible(i == first);
}

void frmLeinwand::chkUNIverlauf_ValueChanged(bool)
{
    const bool on = chkUNIverlauf->isChecked();
    pbEinfarbig->setEnabled(true);
    pbZufall->setEnabled(true);
    pbVerlauf->setEnabled(on);
    pbZufallMitRichtung->setEnabled(on);
    for (PictureButton* button : std::as_const(pbR))
        button->setEnabled(on);
    if (!on) {
        setMode(true, false);
        // -1 matches no button and so unchecks them all. Ausrichtung is kept, which lets the next
        // switch-on restore it.
        checkDirection(-1);
        for (Oval* marker : std::as_const(Oval_))
            marker->hide();
        return;
    }
    setMode(false, true);
    // The direction chosen last comes back.
    const int index = Composition::directionIndex(m_model.Ausrichtung);
    if (index >= 0)
        checkDirection(index);
    showDirectionMarkers();
}

void frmLeinwand::direction_Pressed(int index)
{
    // The button has already flipped.
    if (pbR[index]->isChecked()) {
        // Unchecks the other buttons, so one direction at most is active.
        checkDirection(index);
        m_model.Ausrichtung = Composition::directionLetter(index);
        for (int i = 0; i < 4; ++i)
            Oval_[i]->setVisible(i == index);
    } else {
        // The active direction released: no gradient pass is left, the backdrop shows.
        Oval_[index]->hide();
    }
    setMode(false, true);
}

void frmLeinwand::randomPair(bool withDirection)
{
    const bool gradient = chkUNIverlauf->isChecked();
    const Composition::RandomPair pair = Composition::drawPair(
        [](int low, int high) { return Platform::instance().randomInt(low, high); }, withDirection);
    static const char* const modes[] = {QT_TR_NOOP("Harmonisch"), QT_TR_NOOP("Kontrastreicher"),
                                        QT_TR_NOOP("Unterschiedlicher"), QT_TR_NOOP("Deutlicher Unterschied")};
    // pair.mode indexes the four captions and must lie between 0 and 3; tr looks up the marked
    // text at run time.
    lblHinweisRandomColor->setText(tr(modes[pair.mode]));
    m_model.Hintergrund = pair.colour1;
    m_model.Hintergrund2 = pair.colour2;
    // A negative direction stands for none and must not reach directionLetter.
    if (withDirection && pair.direction >= 0) {
        m_model.Ausrichtung = Composition::directionLetter(pair.direction);
        checkDirection(pair.direction);
    }
    setMode(!gradient, gradient);
    // Reads the checked buttons, so it has to follow checkDirection.
    showDirectionMarkers();
}
