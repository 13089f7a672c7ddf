#pragma once

class QString;
class QWidget;
class RaziduzoTooltip;

// Hover help shared by many controls of the window and its pages: the control's tooltip
// item of `tooltips` is shown or hidden. A control without an item (or no controller yet)
// gets nothing.
void showHoverItem(RaziduzoTooltip* tooltips, QWidget* control);
void hideHoverItem(RaziduzoTooltip* tooltips, QWidget* control);
// A help icon is entered: the pointing hand, and its text tooltip with `text` (made and
// listed on the first entry, wrapped at maximumWidth) shown. A null text (a language code
// without a text) keeps the item's text and makes no item.
void showHelpItem(RaziduzoTooltip* tooltips, QWidget* control, const QString& text, int maximumWidth);
