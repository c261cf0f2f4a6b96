// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/EntryNumber.h"

#include <QTest>

#include <cstdint>
#include <optional>
#include <string>

using namespace mokupita;

Q_DECLARE_METATYPE(std::optional<std::int32_t>)

namespace {
const std::optional<std::int32_t> kNotANumber;
}

class TestEntryNumber : public QObject {
    Q_OBJECT

private slots:
    void readsWholeNumbers_data();
    void readsWholeNumbers();
    void refusesQuotient_data();
    void refusesQuotient();
    void readsRemainder_data();
    void readsRemainder();
    void namesTheTextInTheMessage();
};

void TestEntryNumber::readsWholeNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<std::int32_t>>("expected");

    QTest::newRow("one digit") << "5" << std::optional<std::int32_t>(5);
    QTest::newRow("two digits") << "42" << std::optional<std::int32_t>(42);
    QTest::newRow("zero") << "0" << std::optional<std::int32_t>(0);
    QTest::newRow("leading zeros") << "007" << std::optional<std::int32_t>(7);
    QTest::newRow("plus sign") << "+3" << std::optional<std::int32_t>(3);
    QTest::newRow("minus sign") << "-7" << std::optional<std::int32_t>(-7);
    QTest::newRow("leading blanks") << "  8" << std::optional<std::int32_t>(8);
    QTest::newRow("blanks then sign") << " -2" << std::optional<std::int32_t>(-2);
    QTest::newRow("largest") << "2147483647" << std::optional<std::int32_t>(2147483647);
    QTest::newRow("smallest") << "-2147483648" << std::optional<std::int32_t>(-2147483647 - 1);
    QTest::newRow("full-width digit") << "５" << std::optional<std::int32_t>(5);
    QTest::newRow("full-width digits") << "０９" << std::optional<std::int32_t>(9);
    QTest::newRow("full-width minus") << "－１" << std::optional<std::int32_t>(-1);
    QTest::newRow("full-width and ASCII mixed") << "1２" << std::optional<std::int32_t>(12);

    QTest::newRow("empty") << "" << kNotANumber;
    QTest::newRow("blanks only") << "   " << kNotANumber;
    QTest::newRow("sign only") << "-" << kNotANumber;
    QTest::newRow("two signs") << "+-1" << kNotANumber;
    QTest::newRow("letters") << "ab" << kNotANumber;
    QTest::newRow("trailing blank") << "5 " << kNotANumber;
    QTest::newRow("trailing letter") << "5a" << kNotANumber;
    QTest::newRow("blank after sign") << "- 5" << kNotANumber;
    QTest::newRow("dollar hex") << "$A" << kNotANumber;
    QTest::newRow("0x hex") << "0x10" << kNotANumber;
    QTest::newRow("decimal point") << "1.5" << kNotANumber;
    QTest::newRow("above range") << "2147483648" << kNotANumber;
    QTest::newRow("below range") << "-2147483649" << kNotANumber;
    QTest::newRow("far above range") << "99999999999999999999999" << kNotANumber;
    QTest::newRow("full-width plus is not a sign") << "＋１" << kNotANumber;
    QTest::newRow("ideographic space is not a blank") << "　５" << kNotANumber;
    QTest::newRow("other full-width letter") << "Ａ" << kNotANumber;
    QTest::newRow("kanji numeral") << "五" << kNotANumber;
}

void TestEntryNumber::readsWholeNumbers()
{
    QFETCH(QString, text);
    QFETCH(std::optional<std::int32_t>, expected);
    QCOMPARE(entryNumber(text.toStdString()), expected);
}

void TestEntryNumber::refusesQuotient_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<std::int32_t>>("expected");

    QTest::newRow("a number") << "4" << std::optional<std::int32_t>(4);
    QTest::newRow("zero is taken") << "0" << std::optional<std::int32_t>(0);
    QTest::newRow("minus two is taken") << "-2" << std::optional<std::int32_t>(-2);
    QTest::newRow("empty") << "" << kNotANumber;
    QTest::newRow("letters") << "ab" << kNotANumber;
    QTest::newRow("minus one") << "-1" << kNotANumber;
    QTest::newRow("full-width minus one") << "－１" << kNotANumber;
    QTest::newRow("blank then minus one") << " -1" << kNotANumber;
}

void TestEntryNumber::refusesQuotient()
{
    QFETCH(QString, text);
    QFETCH(std::optional<std::int32_t>, expected);
    QCOMPARE(quotientEntry(text.toStdString()), expected);
}

void TestEntryNumber::readsRemainder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<std::int32_t>>("expected");

    QTest::newRow("empty counts as 0") << "" << std::optional<std::int32_t>(0);
    QTest::newRow("a number") << "3" << std::optional<std::int32_t>(3);
    QTest::newRow("minus one is taken") << "-1" << std::optional<std::int32_t>(-1);
    QTest::newRow("full-width") << "２" << std::optional<std::int32_t>(2);
    QTest::newRow("a blank is not empty") << " " << kNotANumber;
    QTest::newRow("letters") << "ab" << kNotANumber;
}

void TestEntryNumber::readsRemainder()
{
    QFETCH(QString, text);
    QFETCH(std::optional<std::int32_t>, expected);
    QCOMPARE(remainderEntry(text.toStdString()), expected);
}

void TestEntryNumber::namesTheTextInTheMessage()
{
    QCOMPARE(QString::fromStdString(notAWholeNumberMessage("ab")), QStringLiteral("'ab' は整数ではありません"));
    QCOMPARE(QString::fromStdString(notAWholeNumberMessage("ｘ")), QStringLiteral("'ｘ' は整数ではありません"));
}

QTEST_APPLESS_MAIN(TestEntryNumber)
#include "tst_entry_number.moc"
