// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the teacher opened, kept up to date while the window is open. Every
// look at the folder runs on a thread of its own; only what is new, changed
// or gone since the last look is read and handed over. A look starts when
// the desktop reports a change in a watched folder, and after a pause once
// the last look ended as well, since a network mount reports none (nor does
// a folder opened without a watcher for the desktop's change events).
//
// Nothing here that may wait on the file system runs on the window's
// thread: a share whose server stops answering holds every call on it for
// many seconds. A look that does not come back is told (answer()), and left
// behind when the folder is closed: its thread is never waited for, and
// what it finds is dropped.
#include "FolderLook.h"

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class QThread;

namespace mokupita {

struct LookChannel;
struct LookDone;
struct LookState;
struct WatchChannel;

class WatchedFolder : public QObject {
    Q_OBJECT

public:
    // The pause between one look's end and the next: short enough that a
    // run saved on a mount without change events shows within two seconds
    // or so. A look at an unchanged folder only looks at its folders' times.
    static constexpr std::chrono::milliseconds kPollInterval{1500};
    // A look that took long is followed by a longer pause (four times its
    // time), up to this: on a share where listing a class of 1,000 takes
    // about 1.8 s, a run saved by another computer still shows within a
    // few seconds, and the share is not listed without end.
    static constexpr std::chrono::milliseconds kLongestPause{3000};
    // Every file is listed again at least this often (less often for a
    // folder whose listing costs more than 50 ms of processor time or takes
    // more than half a second, as a share's does), even
    // when no folder's time moved: a file written over in place leaves
    // them as they were.
    static constexpr std::chrono::milliseconds kFullLookEvery{10000};
    // A look running longer than this is said in the window.
    static constexpr std::chrono::milliseconds kSlowLook{3000};
    // A look with no file read for this long (or three times the last whole
    // look's time, when that is more) is taken for a folder not answering.
    static constexpr std::chrono::milliseconds kNoAnswer{8000};

    // How the current look goes.
    enum class Answer { Answering, Slow, NotAnswering };

    // One look at the sources: lookAt, unless a test hands in its own.
    using Looker = std::function<FolderLook(const std::vector<std::filesystem::path>& sources, const SeenFiles& seen,
                                            const LookProgress& progress)>;
    using Clock = std::function<QDateTime()>;

    // The desktop's change events come through `changeEvents`; without it
    // (nullptr) the folder is looked at again on the timer alone, as on a
    // mount that sends none. The watcher is run on a thread of its own.
    explicit WatchedFolder(std::unique_ptr<QFileSystemWatcher> changeEvents, QObject* parent = nullptr);
    ~WatchedFolder() override;

    // Forgets what was open and reads these folders or files instead.
    void open(const QStringList& paths);
    QStringList openedPaths() const { return m_paths; }
    // True while the first reading of what was opened is not done.
    bool isReading() const { return m_firstLook; }

    // What the window says of the folder: how the look under way goes, the
    // sources the last look could not reach (as opened), and when the last
    // look that reached every source ended (null before one did).
    Answer answer() const { return m_answer; }
    QStringList missingPaths() const { return m_missing; }
    QDateTime reachedAt() const { return m_reachedAt; }

    void setLooker(Looker looker);
    void setClock(Clock clock);
    // How long a look runs before it is slow, and without a file read
    // before it is not answering (kSlowLook and kNoAnswer unless changed).
    void setPatience(std::chrono::milliseconds slow, std::chrono::milliseconds noAnswer);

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
    // answer(), missingPaths() or reachedAt() changed.
    void stateChanged();

private:
    void lookAgain();
    void lookDone(std::uint64_t from, LookDone& done);
    void lookProgressed(std::uint64_t from);
    void checkAnswer();
    void setAnswer(Answer answer);
    void watchFolders(const std::vector<std::filesystem::path>& folders);
    void abandonLook();

    QStringList m_paths;
    std::vector<std::filesystem::path> m_sources;
    Looker m_looker;
    Clock m_clock;
    // What the looks know between them; with the worker while it looks.
    std::unique_ptr<LookState> m_state;
    // The look under way (nullptr when none), shared with its thread.
    std::shared_ptr<LookChannel> m_channel;
    std::uint64_t m_looksBegun = 0;
    std::chrono::steady_clock::time_point m_lookStarted;
    std::chrono::steady_clock::time_point m_lastSign;
    std::chrono::steady_clock::duration m_lastWholeLook{};
    std::chrono::milliseconds m_slowAfter = kSlowLook;
    std::chrono::milliseconds m_noAnswerAfter = kNoAnswer;
    Answer m_answer = Answer::Answering;
    QStringList m_missing;
    QDateTime m_reachedAt;

    // The desktop's change events, on a thread of their own: adding a
    // watch on a mount that does not answer waits as long as any call.
    QFileSystemWatcher* m_watcher = nullptr;
    QThread* m_watchThread = nullptr;
    std::shared_ptr<WatchChannel> m_watchChannel;
    std::set<QString> m_watched;
    std::set<QString> m_unwatchable;  // refused once: not asked again

    QTimer m_poll;
    QTimer m_settle;  // one look for a burst of change events
    QTimer m_watchdog;
    bool m_firstLook = false;
    bool m_lookPending = false;
    bool m_wholeLookWanted = false;
};

}  // namespace mokupita
