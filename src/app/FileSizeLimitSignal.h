#pragma once

namespace Startup {

// A write past the process's file-size limit (ulimit -f) then fails with EFBIG and the
// save shows its message, instead of the signal ending the program. Part of the start-up.
void SurviveFileSizeLimit();

} // namespace Startup
