// What one check of the picture costs when the text line lies at its bound around the code,
// far right and far below at once: the time to lay code and line into one picture and read
// it with both readers, the picture's size and the memory the process peaked at. Measured
// from the sample code up to the largest code, with the line at 16 and at 100 points.
//   QT_QPA_PLATFORM=offscreen build/bin/bench_textline
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <climits>
#include <cstdio>
#include <sys/resource.h>

#include "generation/PreviewCheck.h"
#include "generation/TextLine.h"

namespace {

struct Case
{
    const char* name;
    QString payload;
    int scale;
    int border;
};

QImage lineImage(int points)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(points);
    font.setBold(true);
    const QString text = QStringLiteral("Größe gqjp Ärger – Linux");
    const QFontMetrics metrics(font);
    QImage line(QSize(metrics.horizontalAdvance(text) + 4, points + 15).expandedTo(QSize(1, metrics.height())),
                QImage::Format_ARGB32_Premultiplied);
    line.fill(Qt::transparent);
    QPainter painter(&line);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(line.rect(), Qt::AlignCenter, text);
    return line;
}

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const Case cases[] = {
        {"sample code, scale 7", QStringLiteral("Mein erster QR-Code!"), 7, 2},
        {"2000 characters, scale 7", QString(2000, QLatin1Char('x')), 7, 2},
        {"2900 characters, scale 20, border 10", QString(2900, QLatin1Char('x')), 20, 10},
    };
    std::printf("%-40s %6s %14s %14s %10s %12s\n", "case", "points", "code", "picture", "ms", "peak MiB");
    for (const Case& c : cases) {
        QrStyle style;
        style.scale = c.scale;
        style.border = c.border;
        const PreviewCheck::Outcome encoded = PreviewCheck::encode(c.payload, style);
        if (encoded.code.isNull()) {
            std::printf("%s: not encoded\n", c.name);
            return 1;
        }
        const QSize code = encoded.code.size();
        for (const int points : {16, 100}) {
            const QImage line = lineImage(points);
            const QPoint place = TextLine::boundedPlace(QPoint(INT_MAX / 2, INT_MAX / 2), line.size(), code);
            PreviewCheck::Job job;
            job.payload = c.payload;
            job.code = encoded.code;
            job.layers = {{line, place, false}};
            job.room.around = PreviewCheck::roomFor(code, QRect(place, line.size()));
            QElapsedTimer timer;
            timer.start();
            const PreviewCheck::Outcome checked = PreviewCheck::check(job);
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            std::printf("%-40s %6d %6d x %-6d %6d x %-6d %10.1f %12.1f%s\n", c.name, points, code.width(),
                        code.height(), checked.shot.width(), checked.shot.height(), ms, double(peakKiB()) / 1024.0,
                        checked.matches ? "" : "  (not read)");
        }
    }
    return 0;
}
