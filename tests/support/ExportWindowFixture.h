#pragma once

// What the tests of the export windows share: a folder for the files they write, the one
// fake platform (its clock set where the page prints the date), and the picture of the
// preview that the windows capture, counted.
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include "support/CaptionFit.h"
#include "support/Shots.h"
#include "support/TestPlatform.h"
#include "support/UseLanguage.h"

class ExportWindowFixture
{
protected:
    QTemporaryDir m_dir;
    TestPlatform m_platform;
    QImage m_preview;
    int m_captures = 0;

    // The input of an export window whose preview is m_preview.
    template <typename Input>
    Input exportInput(const QString& website = QString())
    {
        Input in;
        in.capturePreview = [this] {
            ++m_captures;
            return m_preview;
        };
        in.website = website;
        return in;
    }
    QString target(const QString& name) const { return m_dir.filePath(name); }

    // Fresh for every test: German texts, a new fake platform installed, the preview given.
    void startExportTest(const QImage& preview, const QDateTime& clock = QDateTime())
    {
        useLanguage(QStringLiteral("DE"));
        m_platform = TestPlatform();
        m_platform.clock = clock;
        Platform::setInstance(&m_platform);
        m_preview = preview;
        m_captures = 0;
    }
    void endExportTest() { Platform::setInstance(nullptr); }

    // Shows the window (a picture of it when asked for) and lists the captions that do not fit.
    static QString shotAndMisfits(QWidget* window)
    {
        window->show();
        saveScreenshot(*window, window->objectName());
        return CaptionFit::windowMisfits(window);
    }
};
