#pragma once

#include <QStringList>
#include <functional>

// The font families the text line offers, in the order the font popup lists them: this
// machine's. The fonts differ between machines, which is why a document names its font by
// family as well as by row; a test puts another machine's list here.
namespace TextLineFonts {

QStringList families();
// Another list in place of this machine's for the font popups filled from now on; an empty
// function gives this machine's list again.
void setFamiliesSource(std::function<QStringList()> source);

} // namespace TextLineFonts
