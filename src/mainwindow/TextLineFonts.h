#pragma once

#include <QStringList>
#include <functional>

// The font families the text line offers, in the order the font popup lists them: this
// machine's. The fonts differ between machines, which is why a document names its font by
// family as well as by row; a test puts another machine's list here.
namespace TextLineFonts {

QStringList families();

// Where two makers have a family, Qt lists each as "Family [Maker]"; another machine may
// have it from one maker and list the family alone. A document names the family alone.
struct Name
{
    QString family;
    QString maker; // empty where the name carries none
};
Name split(const QString& name);
// The row of `families` that is the family `name` names: letter case aside, and of the same
// maker where the name carries one and a row of it is there, else `preferredRow` where it
// holds the family, else the family's first row; -1 where there is none.
int rowOf(const QStringList& families, const QString& name, int preferredRow);
// Another list in place of this machine's for the font popups filled from now on; an empty
// function gives this machine's list again.
void setFamiliesSource(std::function<QStringList()> source);

} // namespace TextLineFonts
