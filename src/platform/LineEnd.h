#pragma once

#include <QString>

// Line break inside texts shown to the user (messages, error reports): the platform's own.
// Files the program writes always use CR LF regardless.
#ifdef Q_OS_WIN
inline const QString kNativeEol = QStringLiteral("\r\n");
#else
inline const QString kNativeEol = QStringLiteral("\n");
#endif
