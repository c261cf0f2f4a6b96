// SPDX-License-Identifier: GPL-3.0-or-later
#include "WatchedFolder.h"

#include <QFileInfo>
#include <QPromise>
#include <QtConcurrent>

#include <utility>

namespace mokupita {

namespace {

// How long the desktop's change events settle before the folder is looked at:
// a file being saved brings several.
constexpr std::chrono::milliseconds kSettleTime{150};

}  // namespace

WatchedFolder::WatchedFolder(std::unique_ptr<QFileSystemWatcher> changeEvents, QObject* parent)
    : QObject(parent), m_watcher(std::move(changeEvents))
{
    m_poll.setInterval(kPollInterval);
    connect(&m_poll, &QTimer::timeout, this, &WatchedFolder::lookAgain);
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleTime);
    connect(&m_settle, &QTimer::timeout, this, &WatchedFolder::lookAgain);
    if (m_watcher)
        connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, [this] { m_settle.start(); });
    connect(&m_look, &QFutureWatcher<std::shared_ptr<FolderLook>>::finished, this, &WatchedFolder::lookDone);
    connect(&m_look, &QFutureWatcher<std::shared_ptr<FolderLook>>::progressValueChanged, this, [this](int done) {
        if (m_firstLook && m_lookGeneration == m_generation)
            emit progressed(done, m_look.progressMaximum());
    });
}

WatchedFolder::~WatchedFolder()
{
    // The worker must not outlive what it reports to.
    m_look.cancel();
    m_look.waitForFinished();
}

void WatchedFolder::open(const QStringList& paths)
{
    ++m_generation;
    m_paths = paths;
    m_sources.clear();
    for (const QString& path : paths)
        m_sources.emplace_back(QFileInfo(path).absoluteFilePath().toStdString());
    m_seen.clear();
    m_firstLook = true;
    m_look.cancel();
    watchFolders();
    m_poll.start();
    lookAgain();
}

void WatchedFolder::lookAgain()
{
    if (m_sources.empty())
        return;
    if (m_look.isRunning()) {
        m_lookPending = true;
        return;
    }
    m_lookPending = false;
    m_lookGeneration = m_generation;
    auto work = [sources = m_sources, seen = m_seen](QPromise<std::shared_ptr<FolderLook>>& promise) {
        auto look =
            std::make_shared<FolderLook>(lookAt(sources, seen, [&promise](std::size_t done, std::size_t total) {
                promise.setProgressRange(0, static_cast<int>(total));
                promise.setProgressValue(static_cast<int>(done));
                return !promise.isCanceled();
            }));
        if (!promise.isCanceled())
            promise.addResult(std::move(look));
    };
    emit lookBegun();
    m_look.setFuture(QtConcurrent::run(std::move(work)));
}

void WatchedFolder::lookDone()
{
    const bool current = m_lookGeneration == m_generation;
    if (current && m_look.future().resultCount() > 0) {
        const std::shared_ptr<FolderLook> look = m_look.future().result();
        m_seen = std::move(look->seen);
        const bool fresh = m_firstLook;
        m_firstLook = false;
        emit looked(*look, fresh);
        // A subfolder made since the last look is watched from now on.
        watchFolders();
    }
    if (!current || m_lookPending)
        lookAgain();
}

void WatchedFolder::watchFolders()
{
    // The folders opened (or holding a file opened), and every folder a file
    // was found in: what the last look already listed, so that nothing is
    // listed again on the window's thread. A new empty subfolder is not
    // watched; the timer finds what is saved into it.
    if (!m_watcher)
        return;
    QStringList folders;
    for (const QString& path : m_paths) {
        const QFileInfo info(path);
        folders << (info.isDir() ? info.absoluteFilePath() : info.absolutePath());
    }
    for (const auto& [path, stamp] : m_seen)
        folders << QString::fromStdString(path.parent_path().string());
    folders.removeDuplicates();
    folders.sort();
    QStringList watched = m_watcher->directories();
    watched.sort();
    if (watched == folders)
        return;
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    m_watcher->addPaths(folders);
}

}  // namespace mokupita
