#pragma once

// Helpers for the tests that fill a content page of the real main window, press its button
// and read the regenerated code back: find the page's controls, type into them, wait for
// the check, decode the preview with both decoders, read a standard payload back with a
// real parser, and a platform that answers dialogs and records what left the program.

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QQueue>
#include <QTest>
#include <QUrl>

#include "app/App.h"
#include "generation/QrCodeModel.h"
#include "generation/QrDecoder.h"
#include "generation/ZBarDecoder.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/TextPage.h"
#include "platform/Platform.h"
#include "support/TestPlatform.h"
#include "support/WindowControls.h"
#include "widgets/PagePanel.h"
#include "widgets/TabPanel.h"
#include "widgets/ToastControl.h"

namespace FormKit {

// The platform as the form tests want it: speech there, and a clock that stands still.
inline TestPlatform formPlatform()
{
    TestPlatform platform;
    platform.hasSpeech = true;
    platform.clock = QDateTime(QDate(2025, 3, 14), QTime(9, 5, 7), Qt::UTC);
    return platform;
}

inline Window1* window()
{
    return Window1::instance();
}

// The preview and its verdict are those of the model's latest state.
inline void settle()
{
    QTRY_VERIFY_WITH_TIMEOUT(!window()->CheckPending(), 30000);
}

// Shows the window once, with its first code made and checked.
inline void open()
{
    if (!window()->isVisible()) {
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }
    settle();
}

template <typename T>
T* find(const char* name)
{
    return windowControl<T>(name);
}

// Shows page `index` (from 0) of the input tab, so its controls take clicks.
inline void showPage(int index)
{
    window()->TabPanel1->setSelectedPanelIndex(0);
    window()->inputPanel()->showPage(index);
    QCoreApplication::processEvents();
}

inline QPlainTextEdit* payloadArea()
{
    return window()->textPage()->payloadArea();
}

inline QString payload()
{
    return TextPage::rawPayload(payloadArea());
}

// Types the text into a field as a user would, replacing what it held.
inline void type(QLineEdit* field, const QString& text)
{
    field->selectAll();
    field->del();
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(field, c.toLatin1());
            continue;
        }
        // QTest maps ASCII only; other letters come as the keyboard delivers them, as text.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &release);
    }
    QCOMPARE(field->text(), text);
}

// Empties the field and sends the text key by key as the keyboard delivers it; the field's
// own rules decide what it keeps.
inline void typeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A multi-line text is pasted in whole: typed line ends would depend on the key mapping.
inline void fill(QPlainTextEdit* area, const QString& text)
{
    area->setPlainText(text);
}

inline void press(QAbstractButton* button)
{
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

inline void press(const char* button)
{
    press(find<QAbstractButton>(button));
}

// What a reader gets from the code of this payload: every line end as CR LF.
inline QString asRead(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// The payload as the text area holds it: its line ends are single line feeds.
inline QString asTyped(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Waits for the code of `expected` and decodes the preview as drawn with both decoders.
inline void verifyPreviewReads(const QString& expected)
{
    QCOMPARE(App::instance()->Code().payload(), asTyped(expected));
    settle();
    const QImage shown = window()->PreviewSnapshot();
    const DecodeResult zxing = QrDecoder::decode(shown);
    QVERIFY2(zxing.valid, qPrintable(zxing.errorText));
    QCOMPARE(zxing.text, asRead(expected));
    const DecodeResult zbar = ZBarDecoder::decode(shown);
    QVERIFY2(zbar.valid, qPrintable(zbar.errorText));
    QCOMPARE(zbar.text, asRead(expected));
}

inline int toastsTitled(const QString& title)
{
    int count = 0;
    for (QFrame* note : window()->NotificationProvider1->Notes()) {
        for (QLabel* label : note->findChildren<QLabel*>())
            count += label->text() == title;
    }
    return count;
}

inline int toastCount()
{
    return int(window()->NotificationProvider1->Notes().size());
}

// The message of the toast titled `title`, and its colour; null when there is none.
inline QString toastMessage(const QString& title, QColor* background = nullptr)
{
    for (QFrame* note : window()->NotificationProvider1->Notes()) {
        if (note->findChild<QLabel*>(QStringLiteral("Title"))->text() != title)
            continue;
        if (background)
            *background = note->palette().color(QPalette::Window);
        return note->findChild<QLabel*>(QStringLiteral("Message"))->text();
    }
    return {};
}

// The texts of the toasts on show, titles and messages.
inline QStringList toastTexts()
{
    QStringList texts;
    for (QFrame* note : window()->NotificationProvider1->Notes()) {
        for (QLabel* label : note->findChildren<QLabel*>())
            texts << label->text();
    }
    return texts;
}

inline void clearToasts()
{
    for (QFrame* note : window()->NotificationProvider1->Notes())
        delete note;
}

// Runs a Python script of the system's interpreter on `input` and gives the JSON object
// it prints; the readers of standard formats (vobject, icalendar) come from Debian.
inline QJsonObject python(const QString& script, const QString& input)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
    if (!process.waitForStarted(10000))
        qFatal("python3 did not start");
    process.write(input.toUtf8());
    process.closeWriteChannel();
    process.waitForFinished(30000);
    const QByteArray out = process.readAllStandardOutput();
    if (process.exitCode() != 0)
        qWarning("python: %s", process.readAllStandardError().constData());
    return QJsonDocument::fromJson(out).object();
}

} // namespace FormKit
