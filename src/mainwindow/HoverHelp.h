#pragma once

class QWidget;
class RaziduzoTooltip;

// Hover help shared by many controls of the window and its pages: the control's tooltip
// item of `tooltips` is shown or hidden. A control without an item (or no controller yet)
// gets nothing.
void showHoverItem(RaziduzoTooltip* tooltips, QWidget* control);
void hideHoverItem(RaziduzoTooltip* tooltips, QWidget* control);
