#pragma once

#include "support/TestPlatform.h"
#include "widgets/RaziduzoAnimator.h"
#include "widgets/modal/RaziduzoModalInstance.h"

namespace OverlayAnimation {

// Runs an overlay's show or hide animation to its end on the test's still clock: the first
// tick starts it, the second, its length later, ends it.
inline void run(RaziduzoModalInstance* overlay, TestPlatform& clock)
{
    overlay->Animator()->animTimer_Action();
    clock.micro += (overlay->AnimationLength + 1) * 1000.0;
    overlay->Animator()->animTimer_Action();
}

} // namespace OverlayAnimation
