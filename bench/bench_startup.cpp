// Start-up beside a bare Qt window, then the program's own opening split into its steps.
//
//   xvfb-run -a taskset -c 6,7 build/bin/bench_startup [--runs N]
//
// (1) Side by side: the program (Veltrano) and a bare main window (bare_window: 850 x 698,
// one menu, built with the same flags) start in turn, N times each (9) after one warm-up
// each, and each run is timed from exec to its first window drawn on the screen; each one's
// resident memory is read 3 s after that. One probe, preloaded into both (startup_probe),
// takes every figure, so neither program carries measuring code. The program runs on a home
// folder of its own whose settings file points the update check at a closed port of this
// machine; after the warm-up it is a returning user's start. The check's download runs in the
// helper process veltrano-fetch, whose memory is its own and gone once it ends.
// (2) The split: the program's start in this process (--inside, N runs, the same home):
// application object, file types with application and menu, the main window's opening, until
// shown. Prints the medians of each step.
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "BenchSetup.h"
#include "app/App.h"
#include "mainwindow/Window1.h"
#include "startup/Startup.h"

extern char** environ;

namespace {

// One start of the program in this process, the way Startup::Main starts it.
int inside(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();
    BenchHome home;
    App app(argc, argv);
    BenchHome::quiet();
    const qint64 platform = clock.nsecsElapsed();
    Startup::Initialise(app);
    const qint64 initialised = clock.nsecsElapsed();
    Startup::OpenMainWindow();
    const qint64 opened = clock.nsecsElapsed();
    if (!QTest::qWaitForWindowExposed(Window1::instance(), 10000)) {
        std::fprintf(stderr, "main window was not shown\n");
        return 1;
    }
    const qint64 shown = clock.nsecsElapsed();
    std::printf("platform_ms %.1f file_types_app_menu_ms %.1f window_opening_ms %.1f until_shown_ms %.1f "
                "startup_to_window_ms %.1f\n",
                platform / 1e6, (initialised - platform) / 1e6, (opened - initialised) / 1e6, (shown - opened) / 1e6,
                shown / 1e6);
    return 0;
}

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// "key value key value ..." as printed by the probe and by --inside.
QMap<QByteArray, double> figures(const QByteArray& line)
{
    QMap<QByteArray, double> result;
    const QList<QByteArray> words = line.simplified().split(' ');
    for (qsizetype i = 0; i + 1 < words.size(); i += 2)
        result.insert(words.at(i), words.at(i + 1).toDouble());
    return result;
}

double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const size_t middle = samples.size() / 2;
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

class Starter
{
public:
    explicit Starter(const QString& scratch)
        : m_scratch(scratch)
    {
    }

    // Runs the program to its end with the given extra environment; what it prints on
    // standard output lands in the report file, its messages in the log. False when it
    // failed or took longer than 60 s.
    bool run(const QStringList& program, const QList<QByteArray>& extraEnvironment, QByteArray* report)
    {
        const QString reportPath = QDir(m_scratch).filePath(QStringLiteral("report.txt"));
        QFile::remove(reportPath);
        std::vector<QByteArray> environment;
        for (char** entry = environ; *entry; ++entry)
            environment.emplace_back(*entry);
        for (const QByteArray& entry : extraEnvironment)
            environment.push_back(entry);
        environment.push_back("STARTUP_PROBE_REPORT=" + QFile::encodeName(reportPath));
        std::vector<QByteArray> arguments;
        for (const QString& argument : program)
            arguments.push_back(QFile::encodeName(argument));

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const QByteArray log = QFile::encodeName(QDir(m_scratch).filePath(QStringLiteral("messages.log")));
        posix_spawn_file_actions_addopen(&actions, 1, reportPath.toLocal8Bit().constData(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, log.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);

        // The clock is read last, right before the exec.
        environment.push_back("STARTUP_PROBE_T0_NS=" + QByteArray::number(monotonicNs()));
        std::vector<char*> argv, envp;
        for (QByteArray& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        for (QByteArray& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        pid_t child = 0;
        const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            return false;
        int status = 0;
        const qint64 deadline = monotonicNs() + 60'000'000'000LL;
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (monotonicNs() > deadline) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                return false;
            }
            usleep(20000);
        }
        QFile file(reportPath);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        *report = file.readAll();
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 && !report->isEmpty();
    }

private:
    QString m_scratch;
};

struct Side
{
    const char* name;
    QStringList program;
    QList<QByteArray> environment;
    std::vector<double> drawnMs, exposedMs, rssMb, anonMb, fileMb;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--inside") == 0)
        return inside(argc, argv);
    int runs = 9;
    if (argc > 2 && qstrcmp(argv[1], "--runs") == 0)
        runs = std::max(1, atoi(argv[2]));
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "bench_startup needs a display: xvfb-run -a %s\n", argv[0]);
        return 1;
    }

    const QString bin = QFileInfo(QFile::decodeName(argv[0])).absolutePath();
    QTemporaryDir scratch;
    const QByteArray home = QFile::encodeName(scratch.path());
    // The settings file of a user who has started the program before, the update check
    // pointed at a closed port here.
    QDir().mkpath(scratch.filePath(QStringLiteral(".local/share")));
    {
        QFile settings(scratch.filePath(QStringLiteral(".local/share/Veltrano.xml")));
        if (!settings.open(QIODevice::WriteOnly))
            return 1;
        settings.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>\n"
                       "<setting namestring=\"settUpdateURL\" valuestring=\"http://127.0.0.1:9/vlnr_version.txt\"/>\n"
                       "</settings>\n");
    }
    QDir().mkpath(scratch.filePath(QStringLiteral("tmp")));
    const QList<QByteArray> homeEnvironment = {
        "HOME=" + home,
        "XDG_DATA_HOME=" + home + "/.local/share",
        "XDG_CONFIG_HOME=" + home + "/.config",
        "XDG_CACHE_HOME=" + home + "/.cache",
        "TMPDIR=" + home + "/tmp",
        "VELTRANO_BENCH_HOME=" + home,
    };
    const QByteArray probe = "LD_PRELOAD=" + QFile::encodeName(bin + QStringLiteral("/libstartup_probe.so"));

    Starter starter(scratch.path());
    Side sides[] = {
        {"bare window",
         {bin + QStringLiteral("/bare_window")},
         homeEnvironment + QList<QByteArray>{probe},
         {},
         {},
         {},
         {},
         {}},
        {"Veltrano",
         {bin + QStringLiteral("/Veltrano")},
         homeEnvironment + QList<QByteArray>{probe},
         {},
         {},
         {},
         {},
         {}},
    };
    // In turn, so that both see the same load of the machine; the first round warms up.
    for (int round = 0; round <= runs; ++round) {
        for (Side& side : sides) {
            QByteArray report;
            if (!starter.run(side.program, side.environment, &report)) {
                std::fprintf(stderr, "%s did not start (messages: %s/messages.log)\n", side.name,
                             qPrintable(scratch.path()));
                scratch.setAutoRemove(false);
                return 1;
            }
            if (round == 0)
                continue;
            const QMap<QByteArray, double> f = figures(report);
            side.drawnMs.push_back(f.value("drawn_ms"));
            side.exposedMs.push_back(f.value("exposed_ms"));
            side.rssMb.push_back(f.value("rss_kb") / 1024);
            side.anonMb.push_back(f.value("anon_kb") / 1024);
            side.fileMb.push_back(f.value("file_kb") / 1024);
        }
    }
    std::printf("== exec to first window drawn, and resident memory 3 s later (medians of %d runs each)\n", runs);
    for (const Side& side : sides)
        std::printf("%-12s start-up %7.1f ms (exposed %7.1f ms)   resident %6.1f MB (anonymous %5.1f, files %5.1f)\n",
                    side.name, median(side.drawnMs), median(side.exposedMs), median(side.rssMb), median(side.anonMb),
                    median(side.fileMb));
    const Side& bare = sides[0];
    const Side& program = sides[1];
    std::printf("ratio        start-up %7.2f (target <= 1.5)          resident %6.2f (target <= 1.5)\n",
                median(program.drawnMs) / median(bare.drawnMs), median(program.rssMb) / median(bare.rssMb));

    std::vector<QMap<QByteArray, double>> splits;
    QList<QByteArray> steps; // in the order printed
    for (int round = 0; round < runs; ++round) {
        QByteArray report;
        if (!starter.run({QFile::decodeName(argv[0]), QStringLiteral("--inside")}, homeEnvironment, &report)) {
            std::fprintf(stderr, "the split start failed (messages: %s/messages.log)\n", qPrintable(scratch.path()));
            scratch.setAutoRemove(false);
            return 1;
        }
        splits.push_back(figures(report));
        if (steps.isEmpty()) {
            const QList<QByteArray> words = report.simplified().split(' ');
            for (qsizetype i = 0; i < words.size(); i += 2)
                steps << words.at(i);
        }
    }
    std::printf("== the program's start in one process (medians of %d runs)\n", runs);
    for (const QByteArray& key : steps) {
        std::vector<double> values;
        for (const auto& split : splits)
            values.push_back(split.value(key));
        std::printf("%-24s %7.1f\n", key.constData(), median(values));
    }
    return 0;
}
