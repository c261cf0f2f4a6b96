// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the teacher opened, kept up to date while the window is open. Every
// look at the folder runs on a worker thread; only what is new, changed or
// gone since the last look is read and handed over. A look starts when the
// desktop reports a change in a watched folder, and every kPollInterval as
// well, since a network mount reports none (nor does a folder opened without
// a watcher for the desktop's change events).
#include "FolderLook.h"

#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace mokupita {

class WatchedFolder : public QObject {
    Q_OBJECT

public:
    // Short enough that a run saved on a mount without change events still
    // shows within two seconds; a look at an unchanged folder only lists it.
    static constexpr std::chrono::milliseconds kPollInterval{1500};

    // The desktop's change events come through `changeEvents`; without it
    // (nullptr) the folder is looked at again on the timer alone, as on a
    // mount that sends none.
    explicit WatchedFolder(std::unique_ptr<QFileSystemWatcher> changeEvents, QObject* parent = nullptr);
    ~WatchedFolder() override;

    // Forgets what was open and reads these folders or files instead.
    void open(const QStringList& paths);
    QStringList openedPaths() const { return m_paths; }
    // True while the first reading of what was opened is not done.
    bool isReading() const { return m_firstLook; }

signals:
    // The first reading: `done` files of `total` read.
    void progressed(int done, int total);
    // What changed. The first look after open() comes with `fresh` set:
    // whatever was shown before belongs to another folder. The look is the
    // receiver's to take the runs out of (moved, not copied): connect it
    // directly, on the window's thread.
    void looked(mokupita::FolderLook& look, bool fresh);
    // A look has begun on the worker: the moment the program starts on a
    // change (the benchmark times its work from here).
    void lookBegun();

private:
    void lookAgain();
    void lookDone();
    void watchFolders();

    QStringList m_paths;
    std::vector<std::filesystem::path> m_sources;
    SeenFiles m_seen;
    // Handed over by a pointer: a future's result is copied out of it, and
    // taking it out instead leaves the future unfinished for good.
    QFutureWatcher<std::shared_ptr<FolderLook>> m_look;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    QTimer m_poll;
    QTimer m_settle;  // one look for a burst of change events
    // Bumped by open(): a look begun before it is dropped.
    int m_generation = 0;
    int m_lookGeneration = 0;
    bool m_firstLook = false;
    bool m_lookPending = false;
};

}  // namespace mokupita
