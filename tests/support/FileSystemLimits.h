// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real refusals from the file system for tests that write files.
#include <QFile>
#include <QString>

#include <csignal>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace mokupita {

// Root may write anywhere; while one of these lives, this thread's file
// access is checked as an ordinary user's, so permissions refuse as they
// would for a pupil's account.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() : m_previous(getuid() == 0 ? setfsuid(65534) : -1) {}
    ~AsOrdinaryUser()
    {
        if (m_previous != -1)
            setfsuid(static_cast<uid_t>(m_previous));
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    int m_previous;
};

// Files may grow to `bytes` while one of these lives; a longer write fails
// as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_previousHandler)(int) = nullptr;
};

// Makes an empty folder refuse new files while it lives. Root is refused by
// no permission, so for root a read-only file system is mounted on it.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : m_folder(folder)
    {
        const QByteArray path = QFile::encodeName(folder);
        if (geteuid() == 0)
            m_mounted = m_ready = mount("mokupita-test", path.constData(), "tmpfs", MS_RDONLY, "size=16k") == 0;
        else
            m_ready = QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~ReadOnlyFolder()
    {
        if (m_mounted)
            umount(QFile::encodeName(m_folder).constData());
        else
            QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False when the folder could not be made to refuse.
    bool ready() const { return m_ready; }

private:
    QString m_folder;
    bool m_mounted = false;
    bool m_ready = false;
};

}  // namespace mokupita
