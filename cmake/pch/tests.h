// Precompiled once for every test program: what nearly all of them include, the program's
// test start-up (and with it the main window's header) among it.
#pragma once

#include "widgets.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "support/TestMain.h"
