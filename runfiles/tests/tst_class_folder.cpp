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
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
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

// The entries to be read, and those listed only to be named.
std::vector<FolderEntry> toRead(const std::vector<FolderEntry>& entries)
{
    std::vector<FolderEntry> kept;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(kept),
                 [](const FolderEntry& entry) { return entry.skippedBecause.empty(); });
    return kept;
}
std::vector<FolderEntry> skipped(const std::vector<FolderEntry>& entries)
{
    std::vector<FolderEntry> kept;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(kept),
                 [](const FolderEntry& entry) { return !entry.skippedBecause.empty(); });
    return kept;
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

enum class BadFile {
    Empty,
    Binary,
    Huge,
    JustOverLimit,
    Folder,
    Pipe,
    Socket,
    Device,
    LinkLoop,
    DanglingLink,
    DamagedLine
};

const QString kSaveAgain = QStringLiteral("ドリルでもう一度保存するか、書き換える前のファイルに戻してください。");
const QString kMoveOut = QStringLiteral("ほかのファイルなら、このフォルダーの外に移してください。");
const QString kNotPlain =
    QStringLiteral("ドリルの記録ではありません（名前は「.csv」で終わりますが、ふつうのファイルではなく、%1です）。"
                   "ドリルの記録はふつうのファイルなので、このままで困ることはありません。");
const QString kOtherName = QStringLiteral("名前が「.csv」で終わらないので、ドリルの記録として読みません。");
const QString kSpreadsheet = QStringLiteral("表計算ソフトのファイルなので読みません。ドリルの記録を表計算ソフトで"
                                            "保存し直したものなら、「CSV」の形式で保存し直してください。");
const QString kDeeper = QStringLiteral(
    "フォルダーの中のフォルダーなので、中を読みません（読むのは、開いたフォルダーとその 1 段下のフォルダーまでです）。");

}  // namespace

Q_DECLARE_METATYPE(BadFile)

class TestClassFolder : public QObject {
    Q_OBJECT
private slots:
    void listsOneLevelDown();
    void othersNamedNotRead();
    void failureWords_data();
    void failureWords();
    void folderNotListed_data();
    void folderNotListed();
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
    const auto listed = listClassFolder(top);
    const auto entries = toRead(listed);
    QCOMPARE(shownNames(entries), (QStringList{"1組/c", "B", "あおい"}));
    QCOMPARE(entries[1].path, top / "B.CSV");
    QCOMPARE(entries[1].size, static_cast<std::uintmax_t>(bytes.size()));
    for (const FolderEntry& entry : entries)
        QVERIFY2(std::holds_alternative<PupilRun>(readRunFile(entry)), entry.shownName.c_str());
    // Named, not read: the other name and the folder two levels down; the
    // links between the class's own folders are none left unread.
    QCOMPARE(shownNames(skipped(listed)), (QStringList{"1組/deeper/", "notes.txt"}));
    QCOMPARE(skipped(listed)[0].path, top / "1組" / "deeper");
}

// What is not a run's name, and what is two levels down, is named with why
// and never opened; hidden names stay out.
void TestClassFolder::othersNamedNotRead()
{
    QTemporaryDir dir;
    const fs::path top = dir.path().toStdString();
    writeFile(top / "a.csv", drillFileBytes());
    writeFile(top / "成績.xlsx", std::string(300 * 1024, 'x'));
    writeFile(top / "NOTES.TXT", std::string(300 * 1024, 'x'));
    writeFile(top / "csv", "");
    writeFile(top / ".hidden.txt", "");
    fs::create_directories(top / "2組" / "前の学期");
    writeFile(top / "2組" / "b.csv", drillFileBytes());
    writeFile(top / "2組" / "b.ods", std::string(300 * 1024, 'x'));
    writeFile(top / "2組" / "前の学期" / "c.csv", drillFileBytes());
    fs::create_directories(top / "2組" / ".git");
    fs::create_symlink("2組/b.csv", top / "link-to-b");

    const auto listed = listClassFolder(top);
    QCOMPARE(shownNames(toRead(listed)), (QStringList{"2組/b", "a"}));
    const long long before = bytesReadSoFar();
    QStringList reasons;
    for (const FolderEntry& entry : skipped(listed)) {
        const auto result = readRunFile(entry);
        QVERIFY(std::holds_alternative<RefusedFile>(result));
        QVERIFY(std::get<RefusedFile>(result).skipped);
        reasons << QString::fromStdString(entry.shownName) + u'：' + reasonOf(result);
    }
    QCOMPARE(reasons,
             (QStringList{"2組/b.ods：" + kSpreadsheet, "2組/前の学期/：" + kDeeper, "NOTES.TXT：" + kOtherName,
                          "csv：" + kOtherName, "link-to-b：" + kOtherName, "成績.xlsx：" + kSpreadsheet}));
    // Named only: not a byte of the 900 KB beside the runs read.
    QVERIFY(bytesReadSoFar() - before < 4096);
    // A file refused is not skipped.
    QVERIFY(!std::get<RefusedFile>(readRunFile(entryFor(top / "csv"))).skipped);
}

// Every failure a read or a listing can meet is told in words, with what to
// do; only one that none of them expects shows its number.
void TestClassFolder::failureWords_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("folder");
    const auto row = [](const char* name, int error, const QString& read, const QString& folder) {
        QTest::newRow(name) << error << read << folder;
    };
    const QString reopen = QStringLiteral("フォルダーを開き直してください。");
    const QString usb =
        QStringLiteral("読み取りエラーです。USB メモリーやディスクが傷んでいるか、読んでいる間に抜かれ"
                       "ました。USB メモリーなら差し直してから、")
        + reopen;
    const QString device =
        QStringLiteral("ファイルのある装置が見つかりません。USB メモリーなどが抜かれたのかもしれませ"
                       "ん。差し直してから、")
        + reopen;
    const QString timedOut =
        QStringLiteral("ネットワークのフォルダーが応答しません。ネットワークとファイルのあるコンピュ"
                       "ーターを確かめて、しばらくしてから")
        + reopen;
    const QString hostDown =
        QStringLiteral("ネットワークのフォルダーのあるコンピューターにつながりません。電源とネット"
                       "ワークを確かめて、")
        + reopen;
    const QString cut =
        QStringLiteral("ネットワークのフォルダーとのつながりが切れました。ネットワークを確かめて、") + reopen;
    const QString stale =
        QStringLiteral("ネットワークのフォルダーで、開いている間に中身が入れ替わりました。") + reopen;
    const QString loop = QStringLiteral("リンクが輪になっていて、たどり着けません。リンクを作り直すか、リンクではなく"
                                        "そのものを置いてください。");
    const QString tooLong =
        QStringLiteral("場所と名前が長すぎます。名前を短くするか、もっと浅いフォルダーに移してくだ"
                       "さい。");
    const QString tooMany =
        QStringLiteral("このコンピューターで開いているファイルが多すぎます。ほかのプログラムを閉じて"
                       "から、")
        + reopen;
    const QString memory = QStringLiteral("メモリーが足りません。ほかのプログラムを閉じてから、") + reopen;
    const QString file = QStringLiteral("ファイルを読めません。");
    const QString folder = QStringLiteral("フォルダー「3組」を開けません。");
    row("ENOENT", ENOENT,
        QStringLiteral("ファイルが見つかりません（読む前に消されたか、名前が変わりました）。別の名前で残っていれば、"
                       "そのファイルを次に読み込みます。"),
        QStringLiteral(
            "フォルダー「3組」が見つかりません（消されたか、名前が変わったか、USB メモリーが抜かれました）。"
            "フォルダーを選び直してください。"));
    const QString noRight = QStringLiteral("持ち主か管理者に、読めるようにしてもらってください。");
    row("EACCES", EACCES, QStringLiteral("ファイルを読む権限がありません。ファイルの") + noRight,
        QStringLiteral("フォルダー「3組」を開く権限がありません。フォルダーの") + noRight);
    row("EPERM", EPERM, QStringLiteral("ファイルを読む権限がありません。ファイルの") + noRight,
        QStringLiteral("フォルダー「3組」を開く権限がありません。フォルダーの") + noRight);
    row("ENOTDIR", ENOTDIR,
        QStringLiteral("ファイルが見つかりません（ファイルのあったフォルダーが、読む前に別のものに替わりました）。")
            + reopen,
        QStringLiteral("「3組」はフォルダーではありません。フォルダーを選び直してください。"));
    row("EIO", EIO, file + usb, folder + usb);
    row("ENXIO (a device gone)", ENXIO, file + device, folder + device);
    row("ENODEV", ENODEV, file + device, folder + device);
    row("ETIMEDOUT", ETIMEDOUT, file + timedOut, folder + timedOut);
    row("EHOSTDOWN", EHOSTDOWN, file + hostDown, folder + hostDown);
    row("EHOSTUNREACH", EHOSTUNREACH, file + hostDown, folder + hostDown);
    row("ENETUNREACH", ENETUNREACH, file + hostDown, folder + hostDown);
    row("ENOTCONN", ENOTCONN, file + cut, folder + cut);
    row("ECONNRESET", ECONNRESET, file + cut, folder + cut);
    row("ESTALE", ESTALE, file + stale, folder + stale);
    row("ELOOP", ELOOP, file + loop, folder + loop);
    row("ENAMETOOLONG", ENAMETOOLONG, file + tooLong, folder + tooLong);
    row("EMFILE", EMFILE, file + tooMany, folder + tooMany);
    row("ENFILE", ENFILE, file + tooMany, folder + tooMany);
    row("ENOMEM", ENOMEM, file + memory, folder + memory);
    const QString number =
        QStringLiteral("（エラー番号 %1）。フォルダーを開き直してください。直らないときは、この番号を"
                       "管理者に伝えてください。")
            .arg(EOVERFLOW);
    row("any other: its number", EOVERFLOW, QStringLiteral("ファイルを読めません") + number,
        QStringLiteral("フォルダー「3組」を開けません") + number);
}

void TestClassFolder::failureWords()
{
    QFETCH(int, error);
    QFETCH(QString, read);
    QFETCH(QString, folder);
    QCOMPARE(QString::fromStdString(readFailureText(error)), read);
    QCOMPARE(QString::fromStdString(folderFailureText("3組", error)), folder);
}

// A folder opened that cannot be listed is named by its path, with why.
void TestClassFolder::folderNotListed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("gone") << QStringLiteral("4組")
                          << QStringLiteral("」が見つかりません（消されたか、名前が変わったか、USB メモリーが抜かれま"
                                            "した）。フォルダーを選び直してください。");
    QTest::newRow("a file") << QStringLiteral("a.csv")
                            << QStringLiteral("」はフォルダーではありません。フォルダーを選び直してください。");
    QTest::newRow("links in a loop") << QStringLiteral("loop")
                                     << QStringLiteral(
                                            "」を開けません。リンクが輪になっていて、たどり着けません。リンクを"
                                            "作り直すか、リンクではなくそのものを置いてください。");
    QTest::newRow("a name too long") << QString(300, u'a')
                                     << QStringLiteral(
                                            "」を開けません。場所と名前が長すぎます。名前を短くするか、もっと"
                                            "浅いフォルダーに移してください。");
}

void TestClassFolder::folderNotListed()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const fs::path top = dir.path().toStdString();
    writeFile(top / "a.csv", drillFileBytes());
    fs::create_symlink("loop", top / "loop");
    const fs::path opened = top / name.toStdString();
    const auto entries = listClassFolder(opened);
    QCOMPARE(entries.size(), std::size_t(1));
    const QString head = name == u"a.csv" ? QStringLiteral("「") : QStringLiteral("フォルダー「");
    QCOMPARE(reasonOf(readRunFile(entries[0])), head + QString::fromStdString(opened.string()) + reason);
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
    QTest::newRow("empty") << BadFile::Empty
                           << QStringLiteral("ファイルが空です（保存の途中で止まったか、中身が消されました）。")
                                  + kSaveAgain;
    QTest::newRow("binary") << BadFile::Binary
                            << QStringLiteral(
                                   "ドリルの記録ではありません（文字のファイルではなく、画像や表計算ソフトの"
                                   "ファイルなどです）。表計算ソフトで開いて保存したものなら、「CSV」の形式"
                                   "で保存し直してください。");
    QTest::newRow("100 MB") << BadFile::Huge
                            << QStringLiteral(
                                   "ドリルの記録ではありません（ファイルが 100 MB あります。ドリルの記録は "
                                   "1 MB より小さいファイルです）。")
                                   + kMoveOut;
    QTest::newRow("just over the limit")
        << BadFile::JustOverLimit
        << QStringLiteral("ドリルの記録ではありません（ファイルが 1 MB あります。ドリルの記録は 1 MB より小さいファイ"
                          "ルです）。")
               + kMoveOut;
    QTest::newRow("a folder named .csv")
        << BadFile::Folder
        << QStringLiteral("ファイルではなく、名前が「.csv」で終わるフォルダーです。中のファイルを読むには、フォルダー"
                          "の名前から「.csv」を取ってください（読むのは、開いたフォルダーとその 1 段下のフォルダーま"
                          "でです）。");
    QTest::newRow("a pipe named .csv (no writer: must not wait)") << BadFile::Pipe << kNotPlain.arg(u"パイプ");
    QTest::newRow("a socket named .csv") << BadFile::Socket << kNotPlain.arg(u"ソケット");
    QTest::newRow("a device named .csv") << BadFile::Device << kNotPlain.arg(u"装置を表す特別なファイル");
    QTest::newRow("links in a loop") << BadFile::LinkLoop
                                     << QStringLiteral("ファイルを読めません。リンクが輪になっていて、たどり着けませ"
                                                       "ん。リンクを作り直すか、リンクではなくそのものを置いてくださ"
                                                       "い。");
    QTest::newRow("a link to nothing")
        << BadFile::DanglingLink
        << QStringLiteral("ファイルが見つかりません（読む前に消されたか、名前が変わりました）。別の名前で残っていれ"
                          "ば、そのファイルを次に読み込みます。");
    QTest::newRow("one damaged line")
        << BadFile::DamagedLine
        << QStringLiteral("問題と答えの欄が「23÷5=4 あまり 3」のような形になっていません。ファイルが壊れているか、"
                          "ドリルのあとで書き換えられています。")
               + kSaveAgain + QStringLiteral("（3 行目）");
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
    case BadFile::Socket: {
        const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(bad.native().size() < sizeof address.sun_path);
        std::strcpy(address.sun_path, bad.c_str());
        QCOMPARE(bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        close(socketFd);
        break;
    }
    case BadFile::Device:
        fs::create_symlink("/dev/null", bad);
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
    const auto entries = toRead(listClassFolder(top));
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
             QStringLiteral("ファイルが見つかりません（読む前に消されたか、名前が変わりました）。別の名前で残っていれ"
                            "ば、そのファイルを次に読み込みます。"));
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
    QCOMPARE(QString::fromStdString(reason),
             QStringLiteral(
                 "ファイルを読む権限がありません。ファイルの持ち主か管理者に、読めるようにしてもらってくださ"
                 "い。"));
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
             QStringLiteral("3組/: フォルダー「3組」を開く権限がありません。フォルダーの持ち主か管理者に、読めるよう"
                            "にしてもらってください。\nb: read\n"));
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
             QString::fromStdString(
                 "フォルダー「" + gone.string()
                 + "」が見つかりません（消されたか、名前が変わったか、USB メモリーが抜かれました）。"
                   "フォルダーを選び直してください。"));
}

QTEST_APPLESS_MAIN(TestClassFolder)
#include "tst_class_folder.moc"
