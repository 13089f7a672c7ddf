// Creation steps 1 to 5: the controls of the content pages.
#include "mainwindow/Window1.h"

void Window1::CreateControls1() {}
void Window1::CreateControls2() {}
void Window1::CreateControls3() {}
void Window1::CreateControls4() {}
void Window1::CreateControls5() {}
