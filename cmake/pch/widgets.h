// Precompiled for the folders that build windows: the standard, Qt Gui and Qt Widgets
// headers that most of their files include. Only speeds up the build; every file still
// includes what it uses (the header check compiles each header without this).
#pragma once

#include "gui.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
