// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComputerName.h"
#include "CsvName.h"

#include <QTest>

class TestCsvName : public QObject {
    Q_OBJECT
private slots:
    void extension_data();
    void extension();
    void computerName_data();
    void computerName();
};

void TestCsvName::extension_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("other extension replaced") << "/home/t/kekka.txt" << "/home/t/kekka.csv";
    QTest::newRow("no extension") << "/home/t/kekka" << "/home/t/kekka.csv";
    QTest::newRow("already csv") << "/home/t/kekka.csv" << "/home/t/kekka.csv";
    QTest::newRow("only the last extension") << "/home/t/a.b.c" << "/home/t/a.b.csv";
    QTest::newRow("bare dot at the end") << "/home/t/kekka." << "/home/t/kekka.csv";
    QTest::newRow("dot in a folder name") << "/home/t.d/kekka" << "/home/t.d/kekka.csv";
    QTest::newRow("hidden file") << "/home/t/.kekka" << "/home/t/.csv";
    QTest::newRow("Japanese name") << "/home/t/けっか.txt" << "/home/t/けっか.csv";
}

void TestCsvName::extension()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QCOMPARE(QString::fromStdString(WithCsvExtension(chosen.toStdString())), written);
}

void TestCsvName::computerName_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("name");
    QTest::newRow("short name kept") << "classroom" << "classroom";
    QTest::newRow("fifteen kept") << "abcdefghijklmno" << "abcdefghijklmno";
    QTest::newRow("longer cut to fifteen") << "classroom-pc-0123456" << "classroom-pc-01";
    QTest::newRow("empty") << "" << "";
}

void TestCsvName::computerName()
{
    QFETCH(QString, host);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(ShortComputerName(host.toStdString())), name);
}

QTEST_APPLESS_MAIN(TestCsvName)
#include "tst_csv_name.moc"
