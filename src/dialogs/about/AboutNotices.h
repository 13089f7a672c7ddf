#pragma once

#include <QString>

// The notice text of the about window's licences page: what the program is built from and
// ships, with each part's licence. It is the same in both languages.
namespace AboutNotices {
QString text();
}
