#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

#include "support/ChildProcesses.h"

// The desktop's launcher (xdg-open) played by a script first on PATH while this object lives:
// it notes every target it is given and ends with the exit status the test chose, as the
// real one ends with 3 when there is no browser or file manager, after the given seconds (as
// one that waits for the browser it started). A negative status makes a launcher that cannot
// start at all.
class FakeLauncher
{
public:
    explicit FakeLauncher(int exitStatus, int seconds = 0)
        : m_path(qgetenv("PATH"))
    {
        const QString script = m_folder.filePath(QStringLiteral("xdg-open"));
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly))
            return;
        const QByteArray shell = exitStatus < 0 ? "/nonexistent/sh" : "/bin/sh";
        const QByteArray wait = seconds > 0 ? "sleep " + QByteArray::number(seconds) + "\n" : QByteArray();
        file.write("#!" + shell + "\nprintf '%s\\n' \"$1\" >> '" + QFile::encodeName(targetsFile()) + "'\n" + wait
                   + "exit " + QByteArray::number(qMax(exitStatus, 0)) + "\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(m_folder.path()) + ':' + m_path);
        m_valid = true;
    }
    ~FakeLauncher() { qputenv("PATH", m_path); }
    FakeLauncher(const FakeLauncher&) = delete;
    FakeLauncher& operator=(const FakeLauncher&) = delete;

    bool isValid() const { return m_valid && m_folder.isValid(); }

    // What the launcher was asked to open, oldest first.
    QStringList targets() const
    {
        QFile file(targetsFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The launchers this process started that it has not yet seen end (zombies included:
    // their end has not been taken in yet).
    static int running() { return int(ChildProcesses::named(qint64(getpid()), "xdg-open", true).size()); }

private:
    QString targetsFile() const { return m_folder.filePath(QStringLiteral("targets")); }

    QTemporaryDir m_folder;
    QByteArray m_path;
    bool m_valid = false;
};
