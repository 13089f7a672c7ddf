#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>

#include "app/App.h"
#include "checker/frmChecker.h"
#include "export/word/frmWord.h"
#include "export/word/frmWordSettings.h"
#include "mainwindow/Window1.h"
#include "tools/contactfields/frmMehrFelder.h"
#include "tools/contactfields/frmNameHilfe.h"

// Opens any window of the program by its name, the way the program opens it; the windows
// that the program shows with a nested loop are built here and shown without one, and are
// owned here until the next close().
class WindowsByName
{
public:
    // `main` is the parent of the contact windows. A window opened through App::OpenWindow
    // is the active modal one; where it opens only once the code on show is the input's (the
    // canvas designer), waitMs gives it time.
    QWidget* open(const QString& name, QWidget* main, int waitMs = 0)
    {
        if (name == QLatin1String("frmWord") || name == QLatin1String("frmWordSettings")) {
            WordExportInput input;
            input.capturePreview = [] { return Window1::instance()->CapturePreview(); };
            m_word = std::make_unique<frmWord>(input);
            if (name == QLatin1String("frmWord"))
                return m_word.get();
            m_wordSettings = std::make_unique<frmWordSettings>(*m_word);
            return m_wordSettings.get();
        }
        if (name == QLatin1String("frmChecker")) {
            m_checker = std::make_unique<frmChecker>();
            return m_checker.get();
        }
        if (name == QLatin1String("frmMehrFelder"))
            return frmMehrFelder::open(main, ContactForm{}, false);
        if (name == QLatin1String("frmNameHilfe"))
            return frmNameHilfe::open(main);
        if (!App::OpenWindow(name))
            return nullptr;
        if (waitMs > 0 && !QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, waitMs))
            return nullptr;
        return QApplication::activeModalWidget();
    }

    // Closes a window open() gave; true once it is gone or hidden.
    bool close(QWidget* window)
    {
        const bool owned = window == m_word.get() || window == m_wordSettings.get() || window == m_checker.get();
        m_wordSettings.reset();
        m_word.reset();
        m_checker.reset();
        if (!window || owned)
            return true;
        QPointer<QWidget> gone(window);
        window->close();
        return QTest::qWaitFor([&gone] { return !gone || !gone->isVisible(); }, 5000);
    }

private:
    std::unique_ptr<frmWord> m_word;
    std::unique_ptr<frmWordSettings> m_wordSettings;
    std::unique_ptr<frmChecker> m_checker;
};
