// The IBAN input rule: what it takes, how it groups it, and what it refuses.
#include <QTest>

#include "support/TestMain.h"
#include "widgets/IbanValidator.h"

// Feeds typed text and a caret position through validate and checks the state, the regrouped text
// and the moved caret. In refused rows the last two columns are mere fillers.
class TestIbanValidator : public QObject
{
    Q_OBJECT

private slots:
    void validate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("caret");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("caretAfter");
        // 22 characters make five full groups and a rest of two. The five blanks between them move
        // a caret at the end from 22 to 27.
        QTest::newRow("capitals and groups")
            << "de89370400440532013000" << 22 << true << "DE89 3704 0044 0532 0130 00" << 27;
        // The caret follows the characters before it, not the blanks: two letters precede position
        // 3, so it lands at 2.
        QTest::newRow("blanks laid out again") << "DE 8937 04" << 3 << true << "DE89 3704" << 2;
        // With exactly four characters before it, the caret stays in front of the new blank, at 4
        // and not 5.
        QTest::newRow("creditor reference") << "rf18539007547034" << 4 << true << "RF18 5390 0754 7034" << 4;
        QTest::newRow("letter as check digit") << "DEx9" << 4 << false << "" << 0;
        // Only blanks are dropped and laid out again; a hyphen makes the entry invalid instead of
        // being stripped.
        QTest::newRow("punctuation") << "DE89-3704" << 9 << false << "" << 0;
        // Case mapping turns these into I, S or K: a different account, so they are refused.
        QTest::newRow("dotless i") << QString::fromUtf8("DE89 ı") << 6 << false << "" << 0;
        QTest::newRow("long s") << QString::fromUtf8("DE89 ſ") << 6 << false << "" << 0;
        QTest::newRow("kelvin sign") << QStringLiteral("DE89 ") + QChar(0x212A) << 6 << false << "" << 0;
        QTest::newRow("umlaut") << QString::fromUtf8("DE89 ä") << 6 << false << "" << 0;
        // Unicode classes this character as a decimal digit, so a check with QChar::isDigit alone
        // would let it in.
        QTest::newRow("full-width digit") << QString::fromUtf8("DE８9") << 4 << false << "" << 0;
        // An IBAN has at most 34 characters. Replacing two ones by DE keeps the length at 35, so
        // length is the only thing wrong here.
        QTest::newRow("35 characters") << QString(35, QLatin1Char('1')).replace(0, 2, QStringLiteral("DE")) << 0
                                       << false << "" << 0;
    }
    void validate()
    {
        QFETCH(QString, typed);
        QFETCH(int, caret);
        QFETCH(bool, accepted);
        QFETCH(QString, shown);
        QFETCH(int, caretAfter);
        IbanValidator rule;
        // validate takes text and caret by reference and rewrites both, so it works on copies of
        // the row's values.
        QString text = typed;
        int pos = caret;
        const QValidator::State state = rule.validate(text, pos);
        if (!accepted) {
            QCOMPARE(state, QValidator::Invalid);
            return;
        }
        QCOMPARE(state, QValidator::Acceptable);
        QCOMPARE(text, shown);
        QCOMPARE(pos, caretAfter);
    }
};

VELTRANO_TEST_MAIN(TestIbanValidator)
#include "tst_widgets_iban.moc"
