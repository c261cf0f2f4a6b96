// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/CsvName.h"

#include <QTest>

using namespace mokupita;

class TestCsvName : public QObject {
    Q_OBJECT
private slots:
    void extension_data();
    void extension();
};

void TestCsvName::extension_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("other extension replaced") << "/home/t/kekka.txt"
                                              << "/home/t/kekka.csv";
    QTest::newRow("no extension") << "/home/t/kekka"
                                  << "/home/t/kekka.csv";
    QTest::newRow("already csv") << "/home/t/kekka.csv"
                                 << "/home/t/kekka.csv";
    QTest::newRow("only the last extension") << "/home/t/a.b.c"
                                             << "/home/t/a.b.csv";
    QTest::newRow("bare dot at the end") << "/home/t/kekka."
                                         << "/home/t/kekka.csv";
    QTest::newRow("dot in a folder name") << "/home/t.d/kekka"
                                          << "/home/t.d/kekka.csv";
    QTest::newRow("hidden file") << "/home/t/.kekka"
                                 << "/home/t/.csv";
    QTest::newRow("Japanese name") << "/home/t/けっか.txt"
                                   << "/home/t/けっか.csv";
}

void TestCsvName::extension()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QCOMPARE(QString::fromStdString(withCsvExtension(chosen.toStdString())), written);
}

QTEST_APPLESS_MAIN(TestCsvName)
#include "tst_csv_name.moc"
