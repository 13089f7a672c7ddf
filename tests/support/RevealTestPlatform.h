#pragma once

#include "support/TestPlatform.h"

// The test platform on a desktop that may have no file manager (revealWorks false).
using RevealTestPlatform = TestPlatform;
