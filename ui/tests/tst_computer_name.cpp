// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ComputerName.h"

#include <QTest>

using namespace mokupita;

class TestComputerName : public QObject {
    Q_OBJECT
private slots:
    void computerName_data();
    void computerName();
};

void TestComputerName::computerName_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("name");
    QTest::newRow("short name kept") << "classroom"
                                     << "classroom";
    QTest::newRow("fifteen kept") << "abcdefghijklmno"
                                  << "abcdefghijklmno";
    QTest::newRow("longer cut to fifteen") << "classroom-pc-0123456"
                                           << "classroom-pc-01";
    QTest::newRow("empty") << ""
                           << "";
}

void TestComputerName::computerName()
{
    QFETCH(QString, host);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(shortComputerName(host.toStdString())), name);
}

QTEST_APPLESS_MAIN(TestComputerName)
#include "tst_computer_name.moc"
