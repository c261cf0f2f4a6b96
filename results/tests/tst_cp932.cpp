// SPDX-License-Identifier: GPL-3.0-or-later
// The one conversion to CP932: what it writes, and what it does with a
// character CP932 lacks or bytes that are not UTF-8, as asked (the drill's
// file refuses them, the teacher's class table writes "?" for them).
#include "errors/AppError.h"
#include "results/Cp932.h"

#include <QTest>

using namespace mokupita;

Q_DECLARE_METATYPE(std::string)

class TestCp932 : public QObject {
    Q_OBJECT
private slots:
    void converts_data();
    void converts();
};

void TestCp932::converts_data()
{
    QTest::addColumn<std::string>("utf8");
    QTest::addColumn<QByteArray>("questionMarks");  // what QuestionMark writes
    QTest::addColumn<bool>("throws");               // whether Throw throws

    QTest::newRow("nothing") << std::string() << QByteArray() << false;
    QTest::newRow("ASCII") << std::string("\"1\",\r\n") << QByteArray("\"1\",\r\n") << false;
    QTest::newRow("kana, kanji and the marks")
        << std::string("たろう数○×÷") << QByteArray::fromHex("82bd82eb82a49094819b817e8180") << false;
    QTest::newRow("髙, which CP932 has beyond JIS X 0208")
        << std::string("髙橋") << QByteArray::fromHex("fb fc 8b b4") << false;
    QTest::newRow("a character CP932 lacks") << std::string("a김b") << QByteArray("a?b") << true;
    QTest::newRow("each lacking character one ?") << std::string("김민준") << QByteArray("???") << true;
    QTest::newRow("a byte that is not UTF-8") << std::string("x\xffy") << QByteArray("x?y") << true;
    QTest::newRow("a sequence cut off at the end") << std::string("a\xe3\x81") << QByteArray("a?") << true;
}

void TestCp932::converts()
{
    QFETCH(std::string, utf8);
    QFETCH(QByteArray, questionMarks);
    QFETCH(bool, throws);

    const std::string replaced = utf8ToCp932(utf8, Unencodable::QuestionMark);
    QCOMPARE(QByteArray::fromStdString(replaced), questionMarks);
    if (throws) {
        QVERIFY_THROWS_EXCEPTION(AppError, utf8ToCp932(utf8));
    } else {
        QCOMPARE(QByteArray::fromStdString(utf8ToCp932(utf8)), questionMarks);
        QCOMPARE(QByteArray::fromStdString(utf8ToCp932(utf8, Unencodable::Throw)), questionMarks);
    }
}

QTEST_APPLESS_MAIN(TestCp932)
#include "tst_cp932.moc"
