// Handlers of the frame, preview and styling controls. Their work comes with the
// preview and styling features; until then they are bound and do nothing.
#include "mainwindow/Window1.h"

#include <QPlainTextEdit>

void Window1::TextArea1_TextChanged(QPlainTextEdit*) {}
