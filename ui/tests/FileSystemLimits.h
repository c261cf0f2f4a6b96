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

// Root may write anywhere; while one of these lives, this thread's file
// access is checked as an ordinary user's, so permissions refuse as they
// would for a pupil's account.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() : previous_(getuid() == 0 ? setfsuid(65534) : -1) {}
    ~AsOrdinaryUser()
    {
        if (previous_ != -1)
            setfsuid(static_cast<uid_t>(previous_));
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    int previous_;
};

// Files may grow to `bytes` while one of these lives; a longer write fails
// as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// Makes an empty folder refuse new files while it lives. Root is refused by
// no permission, so for root a read-only file system is mounted on it.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : folder_(folder)
    {
        const QByteArray path = QFile::encodeName(folder);
        if (geteuid() == 0)
            mounted_ = ready_ = mount("mokupita-test", path.constData(), "tmpfs", MS_RDONLY, "size=16k") == 0;
        else
            ready_ = QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~ReadOnlyFolder()
    {
        if (mounted_)
            umount(QFile::encodeName(folder_).constData());
        else
            QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False when the folder could not be made to refuse.
    bool Ready() const { return ready_; }

private:
    QString folder_;
    bool mounted_ = false;
    bool ready_ = false;
};
