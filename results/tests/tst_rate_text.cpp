// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/RateText.h"

#include <QTest>

using namespace mokupita;

class TestRateText : public QObject {
    Q_OBJECT
private slots:
    void rate_data();
    void rate();
    void noRateWithoutAnswers();
    void rounding_data();
    void rounding();
    void decimalSeparator_data();
    void decimalSeparator();
};

void TestRateText::rate_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("answered");
    QTest::addColumn<float>("rate");

    QTest::newRow("three of three") << 3 << 3 << 100.0f;
    QTest::newRow("one of two") << 1 << 2 << 50.0f;
    QTest::newRow("one of sixteen") << 1 << 16 << 6.25f;
    QTest::newRow("two of three") << 2 << 3 << 66.666664f;
    QTest::newRow("none of five") << 0 << 5 << 0.0f;
    QTest::newRow("all of a full run") << 500 << 500 << 100.0f;
}

void TestRateText::rate()
{
    QFETCH(int, right);
    QFETCH(int, answered);
    QFETCH(float, rate);
    QCOMPARE(rightAnswerRate(right, answered).value(), rate);
}

void TestRateText::noRateWithoutAnswers()
{
    QVERIFY(!rightAnswerRate(0, 0).has_value());
}

void TestRateText::rounding_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("answered");
    QTest::addColumn<QString>("text");

    // Rates as the drill stores them: the division first, then × 100, as a float.
    QTest::newRow("tie 6.25 rounds up, not to even") << 1 << 16 << "6.3";
    QTest::newRow("tie 18.75 rounds up") << 3 << 16 << "18.8";
    QTest::newRow("tie 1.25 rounds up") << 1 << 80 << "1.3";
    QTest::newRow("tie 0.25 rounds up") << 1 << 400 << "0.3";
    QTest::newRow("tie 43.75 rounds up") << 7 << 16 << "43.8";
    QTest::newRow("two of three") << 2 << 3 << "66.7";
    QTest::newRow("one of three") << 1 << 3 << "33.3";
    QTest::newRow("one of two") << 1 << 2 << "50.0";
    QTest::newRow("none") << 0 << 7 << "0.0";
    QTest::newRow("all") << 3 << 3 << "100.0";
    QTest::newRow("499 of 500") << 499 << 500 << "99.8";
    QTest::newRow("just below all rounds to 100.0") << 1999 << 2000 << "100.0";
    QTest::newRow("one of 499") << 1 << 499 << "0.2";
}

void TestRateText::rounding()
{
    QFETCH(int, right);
    QFETCH(int, answered);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(rateText(rightAnswerRate(right, answered).value(), ".")), text);
}

void TestRateText::decimalSeparator_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::newRow("full stop (Japanese desktop)") << "."
                                                  << "50.0";
    QTest::newRow("comma (German desktop)") << ","
                                            << "50,0";
    QTest::newRow("momayyez (Persian desktop)") << QStringLiteral("٫") << QStringLiteral("50٫0");
}

void TestRateText::decimalSeparator()
{
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(rateText(50.0f, separator.toStdString())), text);
}

QTEST_APPLESS_MAIN(TestRateText)
#include "tst_rate_text.moc"
