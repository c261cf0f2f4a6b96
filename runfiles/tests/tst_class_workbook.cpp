// SPDX-License-Identifier: GPL-3.0-or-later
// The class table's Excel form: the sheet's name and the columns' widths as
// Excel takes them, and the teacher's message when the workbook cannot be
// made. What its cells hold is read back by openpyxl and by LibreOffice
// Calc themselves (check-class-workbook).
#include "errors/AppError.h"
#include "runfiles/ClassWorkbook.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <optional>
#include <string>

using namespace mokupita;

Q_DECLARE_METATYPE(std::string)

namespace {

// TMPDIR set for as long as this lives, as it was afterwards.
class TemporaryFolderSet {
public:
    explicit TemporaryFolderSet(const QString& folder)
    {
        if (const char* before = std::getenv("TMPDIR"))
            m_before = before;
        setenv("TMPDIR", folder.toLocal8Bit().constData(), 1);
    }
    ~TemporaryFolderSet()
    {
        if (m_before)
            setenv("TMPDIR", m_before->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    TemporaryFolderSet(const TemporaryFolderSet&) = delete;
    TemporaryFolderSet& operator=(const TemporaryFolderSet&) = delete;

private:
    std::optional<std::string> m_before;
};

std::string repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

const std::vector<TableRow> kSmallTable{
    {{TableCell::Kind::Text, "名前"}, {TableCell::Kind::Text, "正答率"}},
    {{TableCell::Kind::Text, "=1+1"}, {TableCell::Kind::Number, "65.0"}},
};

}  // namespace

class TestClassWorkbook : public QObject {
    Q_OBJECT

private slots:
    void sheetName_data();
    void sheetName();
    void widthOfText_data();
    void widthOfText();
    void madeAsZip();
    void failureInTeachersWords_data();
    void failureInTeachersWords();
};

void TestClassWorkbook::sheetName_data()
{
    QTest::addColumn<std::string>("className");
    QTest::addColumn<std::string>("sheet");
    QTest::newRow("a class folder's name") << std::string("4年1組") << std::string("4年1組");
    QTest::newRow("every character Excel refuses")
        << std::string("a[b]c:d*e?f/g\\h") << std::string("a_b_c_d_e_f_g_h");
    QTest::newRow("a control character") << std::string("a\tb") << std::string("a_b");
    QTest::newRow("longer than 31") << std::string(40, 'x') << std::string(31, 'x');
    QTest::newRow("32 kanji") << repeated("組", 32) << repeated("組", 31);
    // Excel counts a character beyond the Basic Multilingual Plane as two.
    QTest::newRow("a wide character at the limit") << std::string(30, 'x') + "𠮷" << std::string(30, 'x');
    QTest::newRow("a wide character within it") << std::string(29, 'x') + "𠮷" << std::string(29, 'x') + "𠮷";
    QTest::newRow("apostrophes at the ends") << std::string("'4年'") << std::string("4年");
    QTest::newRow("an apostrophe within") << std::string("4年'1組") << std::string("4年'1組");
    QTest::newRow("nothing") << std::string() << kFallbackSheetName;
    QTest::newRow("apostrophes alone") << std::string("'''") << kFallbackSheetName;
    QTest::newRow("Excel's own History") << std::string("history") << kFallbackSheetName;
    QTest::newRow("bytes that are not UTF-8") << std::string("a\xff") << std::string("a_");
}

void TestClassWorkbook::sheetName()
{
    QFETCH(std::string, className);
    QFETCH(std::string, sheet);
    QCOMPARE(workbookSheetName(className), sheet);
}

void TestClassWorkbook::widthOfText_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("digits") << std::string("05") << 2;
    QTest::newRow("a time") << std::string("2026/12/01 09:05") << 16;
    QTest::newRow("kanji") << std::string("名前") << 4;
    QTest::newRow("hiragana and a full-width space") << std::string("さくら　こ") << 10;
    QTest::newRow("half-width katakana") << std::string("ｱｵｷ") << 3;
    QTest::newRow("a kanji beyond the plane") << std::string("𠮷田") << 4;
    QTest::newRow("Hangul") << std::string("김민준") << 6;
    QTest::newRow("Latin with an accent") << std::string("José") << 4;
}

void TestClassWorkbook::widthOfText()
{
    QFETCH(std::string, text);
    QFETCH(int, width);
    QCOMPARE(displayWidth(text), width);
}

void TestClassWorkbook::madeAsZip()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    std::string bytes;
    {
        const TemporaryFolderSet inFolder(folder.path());
        bytes = classWorkbookBytes(kSmallTable, "4年1組");
    }
    // An .xlsx file is a zip archive; nothing of its making is left behind.
    QCOMPARE(QByteArray::fromStdString(bytes.substr(0, 4)), QByteArray("PK\x03\x04"));
    QVERIFY(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

void TestClassWorkbook::failureInTeachersWords_data()
{
    QTest::addColumn<QString>("temporaryFolder");
    QTest::addColumn<std::string>("sheet");
    QTest::addColumn<QString>("message");
    QTest::newRow("no temporary folder")
        << QStringLiteral("/nonexistent/mokupita") << std::string("4年1組")
        << QStringLiteral(
               "Excel のファイルを作れませんでした（一時ファイルを作れません。ディスクの空きを確かめてください）");
    QTest::newRow("a sheet name Excel refuses")
        << QString() << std::string("a:b")
        << QStringLiteral(
               "Excel のファイルを作れませんでした（libxlsxwriter: Worksheet name cannot contain invalid characters: '[ ] : * ? / \\'）");
}

void TestClassWorkbook::failureInTeachersWords()
{
    QFETCH(QString, temporaryFolder);
    QFETCH(std::string, sheet);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const TemporaryFolderSet inFolder(temporaryFolder.isEmpty() ? folder.path() : temporaryFolder);
    QString thrown;
    try {
        classWorkbookBytes(kSmallTable, sheet);
    } catch (const AppError& error) {
        thrown = QString::fromUtf8(error.what());
    }
    QCOMPARE(thrown, message);
    // Nothing of the workbook begun is left behind.
    QVERIFY(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

QTEST_APPLESS_MAIN(TestClassWorkbook)
#include "tst_class_workbook.moc"
