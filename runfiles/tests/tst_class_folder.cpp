// SPDX-License-Identifier: GPL-3.0-or-later
// Listing a class folder and reading its files: what is listed and how it
// is named, and every way a file can fail to be a run, each refused with its
// reason and none stopping the rest.
#include "runfiles/ClassFolder.h"
#include "tests/support/KnownRun.h"

#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

using namespace mokupita;
namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    QVERIFY(out.good());
}

std::string drillFileBytes()
{
    const QByteArray bytes = twoAnswersFileBytes();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QStringList shownNames(const std::vector<FolderEntry>& entries)
{
    QStringList names;
    for (const FolderEntry& entry : entries)
        names << QString::fromStdString(entry.shownName);
    return names;
}

QString reasonOf(const std::variant<PupilRun, RefusedFile>& result)
{
    const auto* refused = std::get_if<RefusedFile>(&result);
    return refused != nullptr ? QString::fromStdString(refused->reason) : QStringLiteral("(read)");
}

FolderEntry entryFor(const fs::path& path)
{
    FolderEntry entry;
    entry.path = path;
    entry.shownName = path.stem().string();
    return entry;
}

constexpr const char* kNoOtherUser = "(could not become another user)";

// Runs `work` as a user who is refused what its permissions refuse: root
// reads everything, so as root it runs in a child that has become "nobody".
std::string withoutPrivileges(const std::function<std::string()>& work)
{
    if (geteuid() != 0)
        return work();
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return "(no pipe)";
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        std::string text = setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0
                               ? work()
                               : std::string(kNoOtherUser);
        const char* at = text.data();
        std::size_t left = text.size();
        while (left > 0) {
            const ssize_t wrote = write(pipeEnds[1], at, left);
            if (wrote <= 0)
                break;
            at += wrote;
            left -= static_cast<std::size_t>(wrote);
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return text;
}

// The bytes this process has read through read() and its kind so far.
long long bytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return -1;
}

enum class BadFile { Empty, Binary, Huge, JustOverLimit, Folder, Pipe, LinkLoop, DanglingLink, DamagedLine };

}  // namespace

Q_DECLARE_METATYPE(BadFile)

class TestClassFolder : public QObject {
    Q_OBJECT
private slots:
    void listsOneLevelDown();
    void readsNameThatIsNotUtf8();
    void badFileRefused_data();
    void badFileRefused();
    void hugeFileNotReadWhole();
    void fileRemovedAfterListing();
    void fileWithoutReadPermission();
    void subfolderWithoutPermission();
    void changesBetweenListings();
    void folderGone();
};

void TestClassFolder::listsOneLevelDown()
{
    QTemporaryDir dir;
    const fs::path top = dir.path().toStdString();
    const std::string bytes = drillFileBytes();
    writeFile(top / "あおい.csv", bytes);
    writeFile(top / "B.CSV", bytes);
    writeFile(top / "notes.txt", bytes);
    writeFile(top / ".hidden.csv", bytes);
    writeFile(top / "._あおい.csv", std::string("\0\5\x16\7", 4));  // a Mac's companion file
    fs::create_directories(top / "1組" / "deeper");
    fs::create_directories(top / "2組");
    writeFile(top / "1組" / "c.csv", bytes);
    writeFile(top / "1組" / "deeper" / "d.csv", bytes);
    // A hidden folder holds no pupil's run: a synced folder keeps each file's
    // older copies there, renamed, one level down.
    fs::create_directories(top / ".stversions");
    writeFile(top / ".stversions" / "あおい~20261201-090000.csv", bytes);
    // Links in a loop between two subfolders, one to the top, and a second
    // name for a subfolder: each folder listed once, nothing followed deeper.
    fs::create_directory_symlink("../2組", top / "1組" / "loop");
    fs::create_directory_symlink("../1組", top / "2組" / "loop");
    fs::create_directory_symlink(".", top / "self");
    fs::create_directory_symlink("1組", top / "link1組");
    const auto entries = listClassFolder(top);
    QCOMPARE(shownNames(entries), (QStringList{"1組/c", "B", "あおい"}));
    QCOMPARE(entries[1].path, top / "B.CSV");
    QCOMPARE(entries[1].size, static_cast<std::uintmax_t>(bytes.size()));
    for (const FolderEntry& entry : entries)
        QVERIFY2(std::holds_alternative<PupilRun>(readRunFile(entry)), entry.shownName.c_str());
}

void TestClassFolder::readsNameThatIsNotUtf8()
{
    QTemporaryDir dir;
    const fs::path top = dir.path().toStdString();
    const fs::path odd = top / std::string("\x82\xa0\xff.csv");  // a CP932 name, and a byte no text has
    writeFile(odd, drillFileBytes());
    const auto entries = listClassFolder(top);
    QCOMPARE(entries.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(entries[0].shownName), QStringLiteral("\uFFFD\uFFFD\uFFFD"));
    QCOMPARE(entries[0].path, odd);
    const auto result = readRunFile(entries[0]);
    QVERIFY2(std::holds_alternative<PupilRun>(result), qPrintable(reasonOf(result)));
    QCOMPARE(std::get<PupilRun>(result).run.answeredCount, 2);
    QCOMPARE(QString::fromStdString(std::get<PupilRun>(result).pupil), QStringLiteral("\uFFFD\uFFFD\uFFFD"));
}

void TestClassFolder::badFileRefused_data()
{
    QTest::addColumn<BadFile>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << BadFile::Empty << QStringLiteral("空のファイルです");
    QTest::newRow("binary") << BadFile::Binary
                            << QStringLiteral(
                                   "ドリルで保存したファイルではありません（文字のファイルではありません）");
    QTest::newRow("100 MB") << BadFile::Huge
                            << QStringLiteral(
                                   "ファイルが大きすぎます（100 MB）。ドリルで保存したファイルは1 MB以下です");
    QTest::newRow("just over the limit")
        << BadFile::JustOverLimit
        << QStringLiteral("ファイルが大きすぎます（1 MB）。ドリルで保存したファイルは1 MB以下です");
    QTest::newRow("a folder named .csv") << BadFile::Folder << QStringLiteral("ファイルではなくフォルダーです");
    QTest::newRow("a pipe named .csv (no writer: must not wait)")
        << BadFile::Pipe << QStringLiteral("ふつうのファイルではありません");
    QTest::newRow("links in a loop") << BadFile::LinkLoop << QStringLiteral("ファイルへのリンクがループしています");
    QTest::newRow("a link to nothing") << BadFile::DanglingLink
                                       << QStringLiteral(
                                              "ファイルがありません（読む前に消されたか、名前が変わりました）");
    QTest::newRow("one damaged line") << BadFile::DamagedLine
                                      << QStringLiteral("3行目：問題が「23÷5=4 あまり 3」のような形ではありません");
}

void TestClassFolder::badFileRefused()
{
    QFETCH(BadFile, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const fs::path top = dir.path().toStdString();
    const fs::path bad = top / "bad.csv";
    switch (kind) {
    case BadFile::Empty:
        writeFile(bad, "");
        break;
    case BadFile::Binary:
        writeFile(bad, std::string("\xff\xd8\xff\xe0\0\x10JFIF\0", 11));
        break;
    case BadFile::Huge:
        writeFile(bad, "");
        fs::resize_file(bad, 100 * 1024 * 1024);  // sparse: no disk taken
        break;
    case BadFile::JustOverLimit:
        writeFile(bad, drillFileBytes() + std::string(kLargestRunFile + 1 - drillFileBytes().size(), '\n'));
        break;
    case BadFile::Folder:
        fs::create_directory(bad);
        break;
    case BadFile::Pipe:
        QCOMPARE(mkfifo(bad.c_str(), 0600), 0);
        break;
    case BadFile::LinkLoop:
        fs::create_symlink("other.txt", bad);
        fs::create_symlink("bad.csv", top / "other.txt");
        break;
    case BadFile::DanglingLink:
        fs::create_symlink("gone.csv", bad);
        break;
    case BadFile::DamagedLine: {
        std::string bytes = drillFileBytes();
        bytes.erase(bytes.size() - 5, 1);  // the last remainder lost
        writeFile(bad, bytes);
        break;
    }
    }
    // Beside a good file, which is read all the same.
    writeFile(top / "good.csv", drillFileBytes());
    const auto entries = listClassFolder(top);
    QCOMPARE(shownNames(entries), (QStringList{"bad", "good"}));
    QCOMPARE(reasonOf(readRunFile(entries[0])), reason);
    QVERIFY(std::holds_alternative<PupilRun>(readRunFile(entries[1])));
}

void TestClassFolder::hugeFileNotReadWhole()
{
    QTemporaryDir dir;
    const fs::path huge = fs::path(dir.path().toStdString()) / "huge.csv";
    writeFile(huge, drillFileBytes());
    fs::resize_file(huge, 100 * 1024 * 1024);
    const long long before = bytesReadSoFar();
    QVERIFY(before >= 0);
    QVERIFY(std::holds_alternative<RefusedFile>(readRunFile(entryFor(huge))));
    // Refused from its size: not a byte of it read.
    QVERIFY(bytesReadSoFar() - before < 4096);
}

void TestClassFolder::fileRemovedAfterListing()
{
    QTemporaryDir dir;
    const fs::path top = dir.path().toStdString();
    writeFile(top / "a.csv", drillFileBytes());
    writeFile(top / "b.csv", drillFileBytes());
    const auto entries = listClassFolder(top);
    QCOMPARE(entries.size(), std::size_t(2));
    fs::remove(top / "a.csv");
    QCOMPARE(reasonOf(readRunFile(entries[0])),
             QStringLiteral("ファイルがありません（読む前に消されたか、名前が変わりました）"));
    QVERIFY(std::holds_alternative<PupilRun>(readRunFile(entries[1])));
}

void TestClassFolder::fileWithoutReadPermission()
{
    QTemporaryDir dir;
    const fs::path top = dir.path().toStdString();
    fs::permissions(top, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read
                             | fs::perms::others_exec);
    writeFile(top / "a.csv", drillFileBytes());
    fs::permissions(top / "a.csv", fs::perms::none);
    const std::string reason = withoutPrivileges([&top] {
        const auto entries = listClassFolder(top);
        return entries.size() == 1 ? std::get<RefusedFile>(readRunFile(entries[0])).reason : "(not listed)";
    });
    if (reason == kNoOtherUser)
        QSKIP("root here, without the right to become another user: nothing is refused to root");
    QCOMPARE(QString::fromStdString(reason), QStringLiteral("ファイルを読む権限がありません"));
}

void TestClassFolder::subfolderWithoutPermission()
{
    QTemporaryDir dir;
    const fs::path top = dir.path().toStdString();
    fs::permissions(top, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read
                             | fs::perms::others_exec);
    fs::create_directory(top / "3組");
    writeFile(top / "3組" / "a.csv", drillFileBytes());
    writeFile(top / "b.csv", drillFileBytes());
    fs::permissions(top / "3組", fs::perms::none);
    const std::string listing = withoutPrivileges([&top] {
        std::ostringstream text;
        for (const FolderEntry& entry : listClassFolder(top)) {
            const auto result = readRunFile(entry);
            text << entry.shownName << ": "
                 << (std::holds_alternative<RefusedFile>(result) ? std::get<RefusedFile>(result).reason : "read")
                 << "\n";
        }
        return text.str();
    });
    fs::permissions(top / "3組", fs::perms::owner_all);
    if (listing == kNoOtherUser)
        QSKIP("root here, without the right to become another user: nothing is refused to root");
    QCOMPARE(QString::fromStdString(listing),
             QStringLiteral("3組/: フォルダー「3組」を開く権限がありません\nb: read\n"));
}

void TestClassFolder::changesBetweenListings()
{
    QTemporaryDir dir;
    const fs::path top = dir.path().toStdString();
    writeFile(top / "a.csv", drillFileBytes());
    writeFile(top / "b.csv", drillFileBytes());
    writeFile(top / "c.csv", drillFileBytes());
    const auto before = listClassFolder(top);
    fs::remove(top / "a.csv");
    writeFile(top / "b.csv", drillFileBytes() + "\r\n");  // saved again
    writeFile(top / "d.csv", drillFileBytes());           // new
    const FolderChanges changes = compareListings(before, listClassFolder(top));
    QCOMPARE(shownNames(changes.addedOrChanged), (QStringList{"b", "d"}));
    QCOMPARE(changes.removed, (std::vector<fs::path>{top / "a.csv"}));
}

void TestClassFolder::folderGone()
{
    QTemporaryDir dir;
    const fs::path gone = fs::path(dir.path().toStdString()) / "4組";
    const auto entries = listClassFolder(gone);
    QCOMPARE(entries.size(), std::size_t(1));
    QCOMPARE(reasonOf(readRunFile(entries[0])),
             QString::fromStdString("フォルダー「" + gone.string()
                                    + "」がありません（消されたか、名前が変わりました）"));
}

QTEST_APPLESS_MAIN(TestClassFolder)
#include "tst_class_folder.moc"
