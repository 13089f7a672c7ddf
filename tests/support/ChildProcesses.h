#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

// The processes of this machine as /proc shows them, for tests that watch the helpers and
// launchers a program starts.
namespace ChildProcesses {

struct Process
{
    QByteArray name;
    QByteArray state; // "Z": ended, but its parent has not looked yet
    qint64 parent = 0;
};

// "pid (name) state ppid ...": the name may hold blanks, so the rest is read from its ")".
inline bool read(qint64 pid, Process& process)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype open = line.indexOf('(');
    const qsizetype close = line.lastIndexOf(')');
    if (open < 0 || close < open)
        return false;
    const QList<QByteArray> rest = line.mid(close + 2).split(' ');
    process = {line.mid(open + 1, close - open - 1), rest.value(0), rest.value(1).toLongLong()};
    return true;
}

// The processes of that name started by `parent`; ended ones whose end the parent has not
// taken in yet only when asked.
inline QList<qint64> named(qint64 parent, const QByteArray& name, bool withEnded = false)
{
    QList<qint64> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        Process process;
        if (number && read(pid, process) && process.name == name && process.parent == parent
            && (withEnded || process.state != "Z"))
            children << pid;
    }
    return children;
}

inline bool running(qint64 pid)
{
    Process process;
    return read(pid, process) && process.state != "Z";
}

} // namespace ChildProcesses
