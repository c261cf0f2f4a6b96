// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunOwnSettings.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>

namespace mokupita {

namespace {

// A folder under a device file: none can be made there.
const char* const kNowhere = "/dev/null";

// The private folder's name pattern in the temporary folder: the program's
// name and its process id, which tells a later run whose folder it was. Qt
// gives no temporary folder when TMPDIR names one that does not exist; the
// folder is then looked for where none can be made, rather than at the root.
QString temporaryBase()
{
    const QString temporary = QDir::tempPath();
    return temporary.isEmpty() ? QString::fromLatin1(kNowhere) : temporary;
}

QString folderPattern()
{
    return temporaryBase() + QStringLiteral("/mokupita-%1-XXXXXX").arg(::getpid());
}

// When the process `pid` started, in seconds since the epoch, if it runs.
std::optional<qint64> processStart(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    QFile system(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly) || !system.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The fields after the command's name, which is in brackets and may hold
    // spaces: the start, in clock ticks since the boot, is the 20th of them.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return std::nullopt;
    bool read = false;
    const qint64 ticks = fields.at(19).toLongLong(&read);
    const long perSecond = ::sysconf(_SC_CLK_TCK);
    if (!read || perSecond <= 0)
        return std::nullopt;
    for (const QByteArray& entry : system.readAll().split('\n'))
        if (entry.startsWith("btime "))
            return entry.mid(6).trimmed().toLongLong() + ticks / perSecond;
    return std::nullopt;
}

// Whether the folder `name` in `base` was left by a run of either program
// that is over: the folder is the user's own, and the process its name
// carries is gone, or is a process that started after the folder last
// changed (its id taken again since), or is another user's.
bool leftBehind(const QString& base, const QString& name, qint64 pid)
{
    struct stat folder = {};
    if (::lstat(QFile::encodeName(base + u'/' + name).constData(), &folder) != 0 || !S_ISDIR(folder.st_mode)
        || folder.st_uid != ::geteuid())
        return false;
    if (pid == ::getpid())
        return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0)
        return errno == ESRCH || errno == EPERM;
    const std::optional<qint64> started = processStart(pid);
    // The boot time is given to the second and a start to the clock's tick.
    constexpr qint64 kSlack = 2;
    return started && *started > folder.st_mtime + kSlack;
}

// Removes the folders runs that ended without their own cleaning left (a
// crash, a power cut, a kill that cannot be caught).
void removeLeftBehind()
{
    static const QRegularExpression kOwnName(QStringLiteral("^mokupita-([0-9]+)-[A-Za-z0-9]{6}$"));
    const QString base = temporaryBase();
    const QDir temporary(base);
    for (const QString& name : temporary.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch own = kOwnName.match(name);
        if (own.hasMatch() && leftBehind(base, name, own.captured(1).toLongLong()))
            QDir(temporary.filePath(name)).removeRecursively();
    }
}

void keepSettingsIn(const QString& user)
{
    // The system scope (/etc/xdg) is read behind the user's own file; here a
    // folder that stays empty.
    const QString system = user + QStringLiteral("/system");
    // On Linux the native format is the INI format; both are set, since Qt
    // falls back from one to the other.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, user);
        QSettings::setPath(format, QSettings::SystemScope, system);
    }
}

// The pattern of this run's folder, once the folders of runs over are gone.
QString cleanedFolderPattern()
{
    removeLeftBehind();
    return folderPattern();
}

}  // namespace

RunOwnSettings::RunOwnSettings() : m_folder(cleanedFolderPattern())
{
    // Should no private folder be had, the settings go where no folder can
    // be made either: nothing is written or read at all.
    keepSettingsIn(m_folder.isValid() ? m_folder.path() : QString::fromLatin1(kNowhere));
}

RunOwnSettings::~RunOwnSettings()
{
    // Settings made after this (there are none in the program) must not make
    // the folder again once it is removed, nor reach the user's own.
    keepSettingsIn(QString::fromLatin1(kNowhere));
}

}  // namespace mokupita
