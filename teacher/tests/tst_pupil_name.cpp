// SPDX-License-Identifier: GPL-3.0-or-later
// Whose run a file is: every name a pupil or a desktop's copy gives a
// pupil's file, the names that must stay whole, the names that must meet and
// those that must stay apart, the name shown for a pupil of several forms,
// and a class folder's files, as the folder's listing names them, each given
// to its pupil: a few of one pupil's, and a whole year's in both forms,
// counted from the files' bytes against what was written.
#include "YearFolderMaker.h"
#include "runfiles/ClassFolder.h"
#include "teacher/PupilName.h"
#include "tests/support/ClassFolderMaker.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>

Q_DECLARE_METATYPE(mokupita::YearForm)

namespace mokupita {

namespace {

QString shownNameOf(const std::filesystem::path& relative)
{
    return QString::fromStdString((relative.parent_path() / relative.stem()).generic_string());
}

}  // namespace

class TestPupilName : public QObject {
    Q_OBJECT

private slots:
    void pupilOfRun_data();
    void pupilOfRun();
    void namesMeetByTheirKeys_data();
    void namesMeetByTheirKeys();
    void shownPupilName_data();
    void shownPupilName();
    void oneFolderListsOnePupilsFiles();
    void aYearOfRunsGoesToItsPupils_data();
    void aYearOfRunsGoesToItsPupils();
};

void TestPupilName::pupilOfRun_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("pupil");
    const auto row = [](const char* name, const char* shown, const char* pupil) {
        QTest::newRow(name) << QString::fromUtf8(shown) << QString::fromUtf8(pupil);
    };
    row("the name alone", "あおき", "あおき");
    row("blanks round it", " あおき　", "あおき");
    // A folder one level down names its pupil, whatever the files are called.
    row("folder: a file", "いとう/kekka", "いとう");
    row("folder: a numbered file", "いとう/kekka1", "いとう");
    row("folder: a file named for another pupil", "いとう/あおき", "いとう");
    row("folder: copied by Windows", "いとう - コピー/kekka", "いとう");
    row("folder: a listing error's name", "いとう/", "いとう");
    // What a pupil adds: a number or a date, with or without a separator.
    row("number", "あおき2", "あおき");
    row("number of two digits", "あおき12", "あおき");
    row("underscore and date", "あおき_0106", "あおき");
    row("hyphen and date", "あおき-2025-01-06", "あおき");
    row("date, no separator", "あおき2025-01-06", "あおき");
    row("date with underscores", "あおき_2025_01_06", "あおき");
    row("date with dots", "あおき 2025.1.6", "あおき");
    row("date of eight digits", "あおき20250106", "あおき");
    row("space and number", "あおき 2", "あおき");
    row("full-width space and number", "あおき　2", "あおき");
    row("full-width digits", "あおき１２", "あおき");
    row("full-width underscore and digits", "あおき＿０１０６", "あおき");
    row("full-width hyphen", "あおき－２", "あおき");
    row("hyphen U+2010", "あおき‐2", "あおき");
    row("minus sign", "あおき−2", "あおき");
    row("en dash", "あおき–2", "あおき");
    row("number in parentheses", "あおき (2)", "あおき");
    row("number in parentheses, no space", "あおき(2)", "あおき");
    row("full-width parentheses", "あおき（２）", "あおき");
    row("circled digit", "あおき①", "あおき");
    // What the desktops' copies add.
    row("Windows ja", "あおき - コピー", "あおき");
    row("Windows ja, second copy", "あおき - コピー (2)", "あおき");
    row("Windows ja, no spaces", "あおき-コピー", "あおき");
    row("Windows en", "あおき - Copy", "あおき");
    row("Windows en, third copy", "あおき - Copy (3)", "あおき");
    row("GNOME ja", "あおき (コピー)", "あおき");
    row("GNOME ja, another", "あおき (別のコピー)", "あおき");
    row("GNOME ja, third", "あおき (3 番目のコピー)", "あおき");
    row("GNOME ja, third, no space", "あおき (3番目のコピー)", "あおき");
    row("GNOME en", "あおき (copy)", "あおき");
    row("GNOME en, another", "あおき (another copy)", "あおき");
    row("GNOME en, 3rd", "あおき (3rd copy)", "あおき");
    row("GNOME en, 11th", "あおき (11th copy)", "あおき");
    row("GNOME en, 21st", "あおき (21st copy)", "あおき");
    row("GNOME en, 22nd", "あおき (22nd copy)", "あおき");
    row("newer GNOME en", "Aoki (Copy)", "Aoki");
    row("newer GNOME en, second", "Aoki (Copy 2)", "Aoki");
    row("newer GNOME ja, second", "あおき (コピー 2)", "あおき");
    row("Mac ja", "あおき のコピー", "あおき");
    row("Mac ja, second", "あおき のコピー 2", "あおき");
    row("Mac en", "Aoki copy", "Aoki");
    row("Mac en, second", "Aoki copy 2", "Aoki");
    row("half-width copy mark", "ｱｵｷ (ｺﾋﾟｰ)", "ｱｵｷ");
    row("capitals", "AOKI - COPY (2)", "AOKI");
    // One after another, from the last.
    row("date, then copied", "あおき_0106 - コピー", "あおき");
    row("date, then a second file", "あおき_0106 (2)", "あおき");
    row("date, then copied twice", "あおき_0106 - コピー (2)", "あおき");
    row("separator left by a copy", "あおき_ (2)", "あおき");
    // The shown form is kept as typed.
    row("full-width Latin kept", "ａｏｋｉ２", "ａｏｋｉ");
    row("half-width katakana kept", "ｱｵｷ_0106", "ｱｵｷ");
    // Names that would become empty stay whole; a copy of one is its own.
    row("class number", "12", "12");
    row("full-width class number", "１２", "１２");
    row("date", "2025-01-06", "2025-01-06");
    row("month and day", "0106", "0106");
    row("month-day", "01-06", "01-06");
    row("class number copied", "12 (2)", "12");
    row("class number copied by Windows", "12 - コピー", "12");
    row("date copied", "2025-01-06 (2)", "2025-01-06");
    row("a copy mark alone", "(2)", "(2)");
    // Letters are never taken off.
    row("ends in a letter after a digit", "たろう2号", "たろう2号");
    row("ends in ばん", "あおき2ばん", "あおき2ばん");
    row("long vowel mark", "ルーシー", "ルーシー");
    row("long vowel mark, then a number", "ルーシー2", "ルーシー");
    row("long vowel mark, then a hyphen and number", "ルーシー-2", "ルーシー");
    row("コピー without a separator", "あおきコピー", "あおきコピー");
    row("a word ending in copy", "Kopicopy", "Kopicopy");
    row("family and given name", "あおき ゆうと", "あおき ゆうと");
    row("family and given name, numbered", "あおき ゆうと 2", "あおき ゆうと");
    row("a number in front", "3くみ あおき", "3くみ あおき");
    row("a separator at the end alone", "あおき_", "あおき_");
}

void TestPupilName::pupilOfRun()
{
    QFETCH(QString, shown);
    QFETCH(QString, pupil);
    QCOMPARE(mokupita::pupilOfRun(shown), pupil);
}

void TestPupilName::namesMeetByTheirKeys_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("meet");
    const auto row = [](const char* name, const char* first, const char* second, bool meet) {
        QTest::newRow(name) << QString::fromUtf8(first) << QString::fromUtf8(second) << meet;
    };
    row("half- and full-width katakana", "ｱｵｷ", "アオキ", true);
    row("half-width voiced katakana", "ｶﾞｸ", "ガク", true);
    row("full-width and ASCII digits", "１２", "12", true);
    row("Latin case", "Aoki", "AOKI", true);
    row("full-width Latin", "ａｏｋｉ", "Aoki", true);
    row("spaces within", "あおき　ゆうと", "あおき  ゆうと", true);
    row("numbered run", "あおき2", "あおき", true);
    row("dated run in half-width", "ｱｵｷ_0106", "アオキ (2)", true);
    row("folder and flat", "いとう/kekka", "いとう_0106", true);
    row("Windows copy", "あおき - コピー (2)", "あおき", true);
    row("two pupils", "あおき", "あおい", false);
    row("hiragana and katakana", "あおき", "アオキ", false);
    row("a name ending in a letter", "たろう2号", "たろう", false);
    row("a given name after the family name", "やまだ ゆい", "やまだ", false);
    row("two class numbers", "12", "13", false);
    row("two dates", "2025-01-06", "2025-01-07", false);
    row("voiced and unvoiced", "かとう", "がとう", false);
}

void TestPupilName::namesMeetByTheirKeys()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, meet);
    const QString firstKey = pupilKey(mokupita::pupilOfRun(first));
    const QString secondKey = pupilKey(mokupita::pupilOfRun(second));
    if (meet)
        QCOMPARE(firstKey, secondKey);
    else
        QVERIFY2(firstKey != secondKey, qPrintable(firstKey));
}

void TestPupilName::shownPupilName_data()
{
    QTest::addColumn<QStringList>("forms");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one form") << QStringList{QStringLiteral("あおき")} << QStringLiteral("あおき");
    QTest::newRow("the form of most runs")
        << QStringList{QStringLiteral("アオキ"), QStringLiteral("ｱｵｷ"), QStringLiteral("ｱｵｷ")}
        << QStringLiteral("ｱｵｷ");
    QTest::newRow("tie: full-width katakana first")
        << QStringList{QStringLiteral("ｱｵｷ"), QStringLiteral("アオキ")} << QStringLiteral("アオキ");
    QTest::newRow("tie, listed the other way")
        << QStringList{QStringLiteral("アオキ"), QStringLiteral("ｱｵｷ")} << QStringLiteral("アオキ");
    QTest::newRow("tie: ASCII before full-width")
        << QStringList{QStringLiteral("ａｏｋｉ"), QStringLiteral("aoki")} << QStringLiteral("aoki");
    QTest::newRow("tie: capital first") << QStringList{QStringLiteral("aoki"), QStringLiteral("Aoki"),
                                                       QStringLiteral("aoki"), QStringLiteral("Aoki")}
                                        << QStringLiteral("Aoki");
    QTest::newRow("most runs over the order")
        << QStringList{QStringLiteral("aoki"), QStringLiteral("Aoki"), QStringLiteral("aoki")}
        << QStringLiteral("aoki");
    QTest::newRow("no form") << QStringList{} << QString();
}

void TestPupilName::shownPupilName()
{
    QFETCH(QStringList, forms);
    QFETCH(QString, shown);
    QCOMPARE(mokupita::shownPupilName(forms), shown);
}

// One pupil's files as a pupil and the desktops name them, beside another
// pupil's of a near name and a third written in two widths, saved by the
// drill's own writer: the folder's listing, through the rule, gives each
// pupil all their own files and no other.
void TestPupilName::oneFolderListsOnePupilsFiles()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDateTime saved(QDate(2026, 1, 6), QTime(10, 50));
    const Drill run = playRun({10, 40, 0, 0}, 3, [](int k) { return k == 2; });
    const QStringList aoki{QStringLiteral("あおき"),      QStringLiteral("あおき2"),
                           QStringLiteral("あおき (2)"),  QStringLiteral("あおき - コピー"),
                           QStringLiteral("あおき_0106"), QStringLiteral("あおき＿０１１３"),
                           QStringLiteral("あおき/0120")};
    const QStringList katakana{QStringLiteral("ｱｵｷ"), QStringLiteral("アオキ_0106")};
    const QStringList aoi{QStringLiteral("あおい")};
    for (const QStringList* names : {&aoki, &katakana, &aoi})
        for (const QString& name : *names)
            saveRun(folder.path(), name, run, saved);

    std::map<QString, QStringList> byKey;
    std::map<QString, QStringList> forms;
    for (const FolderEntry& entry : listClassFolder(folder.path().toStdString())) {
        QVERIFY(entry.listingError.empty());
        const QString pupil = mokupita::pupilOfRun(QString::fromStdString(entry.shownName));
        byKey[pupilKey(pupil)] << QString::fromStdString(entry.shownName);
        forms[pupilKey(pupil)] << pupil;
    }
    QCOMPARE(byKey.size(), std::size_t{3});
    QStringList sortedAoki = aoki;
    sortedAoki.sort();
    byKey[pupilKey(u"あおき")].sort();
    QCOMPARE(byKey[pupilKey(u"あおき")], sortedAoki);
    QCOMPARE(byKey[pupilKey(u"アオキ")].size(), katakana.size());
    QCOMPARE(byKey[pupilKey(u"あおい")], aoi);
    QCOMPARE(mokupita::shownPupilName(forms[pupilKey(u"あおき")]), QStringLiteral("あおき"));
    QCOMPARE(mokupita::shownPupilName(forms[pupilKey(u"アオキ")]), QStringLiteral("アオキ"));
}

void TestPupilName::aYearOfRunsGoesToItsPupils_data()
{
    QTest::addColumn<YearForm>("form");
    QTest::newRow("a folder per pupil") << YearForm::FolderPerPupil;
    QTest::newRow("flat, dated names") << YearForm::Flat;
}

// A year of 35 pupils' runs: every file the listing names goes to the pupil
// it was written for, 35 pupils in all, and the count from the files' bytes,
// each file given to its pupil by the rule, is what was written.
void TestPupilName::aYearOfRunsGoesToItsPupils()
{
    QFETCH(YearForm, form);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::filesystem::path path = folder.path().toStdString();
    const std::optional<YearFolder> made = makeYearFolder(path, form);
    QVERIFY(made.has_value());
    const std::size_t runs = kYearPupils.size() * yearLessonDays().size();
    QCOMPARE(made->runs.size(), runs);

    std::map<QString, QString> writtenFor;
    for (const YearRun& run : made->runs)
        writtenFor[shownNameOf(run.relative)] = QString::fromStdString(run.pupil);
    const std::vector<FolderEntry> listed = listClassFolder(path);
    QCOMPARE(listed.size(), runs);
    std::set<QString> keys;
    for (const FolderEntry& entry : listed) {
        const QString shown = QString::fromStdString(entry.shownName);
        QVERIFY2(writtenFor.count(shown) == 1, qPrintable(shown));
        const QString key = pupilKey(mokupita::pupilOfRun(shown));
        QVERIFY2(key == pupilKey(writtenFor[shown]), qPrintable(shown + QStringLiteral(" → ") + key));
        keys.insert(key);
    }
    QCOMPARE(keys.size(), kYearPupils.size());

    const CountedYear counted = countYearFolder(path, [](const std::filesystem::path& relative) {
        return mokupita::pupilOfRun(shownNameOf(relative)).toStdString();
    });
    QVERIFY2(counted.faults.empty(), counted.faults.empty() ? "" : counted.faults.front().c_str());
    const std::string difference = yearDifference(made->tally, counted.tally);
    QVERIFY2(difference.empty(), difference.c_str());

    // Some problems are harder than others: of the problems met often, the
    // one most missed is missed in several times the share of the least.
    double most = 0.0;
    double least = 1.0;
    for (const auto& [problem, year] : made->tally.problems) {
        if (year.met < 40)
            continue;
        const double share = static_cast<double>(year.wrong) / year.met;
        most = std::max(most, share);
        least = std::min(least, share);
    }
    QVERIFY2(most > 3 * least, qPrintable(QStringLiteral("%1 against %2").arg(most).arg(least)));
}

}  // namespace mokupita

QTEST_GUILESS_MAIN(mokupita::TestPupilName)
#include "tst_pupil_name.moc"
