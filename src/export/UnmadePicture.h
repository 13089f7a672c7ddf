#pragma once

#include <QCoreApplication>
#include <QString>

// A picture of the code that cannot be made is said in one wording, in the user's language,
// on every route that hands the code out: copy, print, the picture exports, the export
// windows, the canvas designer and the checker. Each cause has its own words: a picture
// beyond the one picture limit (or no memory for it), and a text line larger than any
// picture around the code may hold, which a smaller code only makes worse. Every route says
// it in a box without a title of its own and with the critical icon.
class UnmadePicture
{
    Q_DECLARE_TR_FUNCTIONS(UnmadePicture)

public:
    static QString message();
    static QString lineTooLargeTitle();
    static QString lineTooLarge();
};
