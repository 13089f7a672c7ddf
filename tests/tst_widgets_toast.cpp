// The toast's title and message appear exactly as given, even when they look like markup:
// they often carry what the user typed.
#include <QFrame>
#include <QLabel>
#include <QTest>

#include "support/TestMain.h"
#include "widgets/ToastControl.h"

class TestWidgetsToast : public QObject
{
    Q_OBJECT

private slots:
    void textShownAsGiven_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("strike-out") << QStringLiteral("<s>abc</s>");
        QTest::newRow("colour") << QStringLiteral("<font color=red>rot</font>");
        QTest::newRow("entity") << QStringLiteral("&lt;&amp;&gt;");
        QTest::newRow("line break") << QStringLiteral("eins<br>zwei");
    }
    void textShownAsGiven()
    {
        QFETCH(QString, text);
        QWidget window;
        window.resize(600, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ToastControl toasts(&window);
        toasts.TimedNotify(ToastControl::Information, text, text, true, 5);
        QCOMPARE(toasts.Notes().size(), 1);
        for (const char* part : {"Title", "Message"}) {
            auto* label = toasts.Notes().first()->findChild<QLabel*>(QLatin1String(part));
            QVERIFY(label);
            QCOMPARE(label->text(), text);
            // Read as markup, the label would draw only what the tags leave: its ink would
            // be far narrower than the text as typed.
            QImage ink(label->size(), QImage::Format_ARGB32_Premultiplied);
            ink.fill(Qt::transparent);
            label->render(&ink, QPoint(), QRegion(), QWidget::DrawChildren);
            int left = ink.width(), right = -1;
            for (int y = 0; y < ink.height(); ++y)
                for (int x = 0; x < ink.width(); ++x)
                    if (qAlpha(ink.pixel(x, y)) > 0) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            const int asTyped = label->fontMetrics().horizontalAdvance(text);
            QVERIFY2(right - left + 1 >= asTyped * 9 / 10, part);
        }
    }
};

VELTRANO_PLAIN_TEST_MAIN(TestWidgetsToast, QApplication)
#include "tst_widgets_toast.moc"
