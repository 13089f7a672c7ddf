#pragma once

#include <QCoreApplication>
#include <QString>

// A picture of the code that cannot be made (beyond the one picture limit, or no memory for
// it) is said in one wording, in the user's language, on every route that hands the code out:
// copy, print, the picture exports, the export windows, the canvas designer and the checker.
class UnmadePicture
{
    Q_DECLARE_TR_FUNCTIONS(UnmadePicture)

public:
    static QString message();
};
