#pragma once

// What a screen reader hears of a control. Every control without an accessible name of its
// own is named, when it is first polished, after what the user sees of it: the labels or
// the name its row gives, a label whose buddy it is, and only where none of them names it,
// the label that stands beside it, its cue text, its tooltip. The name follows a change of
// language or tooltip. The field inside a combo box or spin box speaks as the box. The
// self-drawn controls (icon canvases, the overlays' contents) and the combo boxes get
// interfaces of their own: a role, that name and, for what takes a click, a press action
// that clicks it. A combo box, named after its label, gives its value as its text and as the
// row its list selects, and tells a reader when the value changes. A text field changes its
// text over the bus only as typing changes it (AccessibleFields).

#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QObject;
class QWidget;

namespace AccessibleControls {

// Installs the interfaces and the naming once the application object exists (so that its
// interfaces come before Qt's own widgets'); later calls, and calls without an application
// with widgets, do nothing.
void install();

// Names the control after these visible labels (joined in order, without their colons).
void nameAfter(QWidget* control, const std::vector<QLabel*>& labels);
// Names the control with a German source text in the context's translation, for a control
// whose visible hint is not a Qt tooltip (a hover note) or that has no label to show.
void nameWith(QWidget* control, const char* context, const char* source);
// Names the control with a text its window makes in the language on show (the hover text
// that the window writes only when the pointer enters), asked again at every change of
// language.
void nameBy(QWidget* control, std::function<QString()> text);

// The name the control gets from what it shows; empty where it shows nothing to name it by
// (a button with a caption: Qt names it after its caption).
QString derivedName(const QWidget* control);
// A label's text as a name: without its access key mark and its closing colon.
QString labelName(const QString& text);

} // namespace AccessibleControls
