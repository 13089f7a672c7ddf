// Handlers of the content-page controls. Their work comes with the content forms, the
// link templates, the maps and the text-line styling; until then they are bound to their
// controls and do nothing. A MouseDown or KeyDown handler that does nothing lets the
// control handle the event as usual (returns false).
#include "mainwindow/Window1.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>

#include "widgets/BoundedTextArea.h"
#include "widgets/Canvas.h"
#include "widgets/CustomButton.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/CustomRadioButton.h"
#include "widgets/DateControl.h"
#include "widgets/PictureButton.h"
#include "widgets/TimeControl.h"

// "Text"

// "Link"

// "WIFI"

// "Termin"

// "Geodaten"

// "OrtungNavigation"

// PayPal pages

// "IBAN" and "GiroCode"

// "TOTP"

// "Tweet"

