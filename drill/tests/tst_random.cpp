// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/Random.h"

#include <QTest>

#include <array>

using namespace mokupita;

class TestRandom : public QObject {
    Q_OBJECT
private slots:
    void largeBoundHasNoModuloBias();
    void smallBoundsReachEveryValue_data();
    void smallBoundsReachEveryValue();
};

// With a bound of 3 * 2^30, taking a raw 32-bit value modulo the bound would
// give the lowest quarter of the range twice as often as the rest: half the
// draws would fall below 2^30 instead of a third.
void TestRandom::largeBoundHasNoModuloBias()
{
    Random random;
    constexpr std::uint32_t kBound = 3u << 30;
    constexpr int kDraws = 30000;
    int low = 0;
    for (int i = 0; i < kDraws; ++i) {
        const std::uint32_t value = random.below(kBound);
        QVERIFY(value < kBound);
        if (value < (1u << 30))
            ++low;
    }
    const double share = double(low) / kDraws;
    QVERIFY2(share > 0.31 && share < 0.36, qPrintable(QString::number(share)));
}

void TestRandom::smallBoundsReachEveryValue_data()
{
    QTest::addColumn<int>("bound");
    QTest::newRow("one value") << 1;
    QTest::newRow("two values") << 2;
    QTest::newRow("nine values") << 9;
}

void TestRandom::smallBoundsReachEveryValue()
{
    QFETCH(int, bound);
    Random random;
    std::array<int, 9> seen{};
    for (int i = 0; i < 900; ++i) {
        const std::uint32_t value = random.below(static_cast<std::uint32_t>(bound));
        QVERIFY(value < std::uint32_t(bound));
        ++seen[value];
    }
    for (int v = 0; v < bound; ++v)
        QVERIFY2(seen[v] > 0, qPrintable(QString("value %1 never drawn").arg(v)));
}

QTEST_APPLESS_MAIN(TestRandom)
#include "tst_random.moc"
