// SPDX-License-Identifier: GPL-3.0-or-later
#include "WatchedFolder.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QThread>

#include <time.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <utility>

namespace mokupita {

namespace {

// How long the desktop's change events settle before the folder is looked at:
// a file being saved brings several.
constexpr std::chrono::milliseconds kSettleTime{150};
// How often a look under way is checked on for the window.
constexpr std::chrono::milliseconds kWatchdogTick{250};

using Steady = std::chrono::steady_clock;

}  // namespace

// What the looks know between them, handed to each look's thread and back,
// so that nothing of it is copied for a look: the files seen, the folders
// listed and their times when they were.
struct LookState {
    SeenFiles seen;
    std::vector<std::filesystem::path> folders;
    FolderTimes times;
    Steady::time_point lastWholeLook;
    // When the next whole look is due at the latest, after the last.
    Steady::duration wholeLookEvery = WatchedFolder::kFullLookEvery;
    // The last whole look reached every source: until one has, every look
    // is whole.
    bool reachedAll = false;
};

// What a look's thread hands back.
struct LookDone {
    std::unique_ptr<LookState> state;
    // Nothing when no folder's time moved and no whole look was due.
    std::unique_ptr<FolderLook> look;
    Steady::duration took{};
};

// Between the window's thread and one look's. The look posts to `receiver`
// under `lock`, and the receiver clears it under the same lock before it
// goes: a look that comes back after that finds no one, and drops what it
// found.
struct LookChannel {
    // Which look it is: what it posts is matched with the look under way.
    std::uint64_t number = 0;
    std::mutex lock;
    WatchedFolder* receiver = nullptr;
    std::atomic<bool> abandoned{false};
    std::atomic<int> done{0};
    std::atomic<int> total{0};
    std::atomic<bool> progressPosted{false};
    std::atomic<int> filesRead{0};
};

// Between the window's thread and the watcher's, as LookChannel: `work` counts
// what was asked of the watcher and not done yet.
struct WatchChannel {
    std::mutex lock;
    WatchedFolder* receiver = nullptr;
    std::atomic<int> work{0};
};

namespace {

// A whole look's processor time is at most 1 / kWholeLookShare of the time
// to the next, and its time from start to end at most 1 / kWholeLookWallShare.
constexpr int kWholeLookShare = 200;
constexpr int kWholeLookWallShare = 20;

Steady::duration threadCpuTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

FolderTimes timesOf(const std::vector<std::filesystem::path>& folders, const LookState& before,
                    const FolderTimes& taken)
{
    // The folders timed before the look keep the times taken then: a file
    // saved while the look listed them moves them on for the next.
    FolderTimes times;
    times.reserve(folders.size());
    std::vector<std::filesystem::path> untimed;
    for (const std::filesystem::path& folder : folders) {
        const auto at = std::lower_bound(before.folders.begin(), before.folders.end(), folder);
        if (at != before.folders.end() && *at == folder)
            times.push_back(taken[static_cast<std::size_t>(at - before.folders.begin())]);
        else
            times.push_back(folderTimes({folder}).front());
    }
    return times;
}

LookDone lookOnce(const WatchedFolder::Looker& looker, const std::vector<std::filesystem::path>& sources,
                  std::unique_ptr<LookState> state, bool whole, const LookProgress& progress)
{
    const Steady::time_point start = Steady::now();
    LookDone done;
    const FolderTimes taken = folderTimes(state->folders);
    if (!whole && state->reachedAll && start - state->lastWholeLook < state->wholeLookEvery
        && taken == state->times) {
        done.state = std::move(state);
        done.took = Steady::now() - start;
        return done;
    }
    const Steady::duration cpuStart = threadCpuTime();
    auto look = std::make_unique<FolderLook>(looker(sources, state->seen, progress));
    // A large folder is listed whole less often, so that what this costs
    // the processor stays under half a per cent of one core; and a folder
    // slow to list (a share, where the time goes to the file server and the
    // desktop's client of it, not to this program) so that it is listed at
    // most a twentieth of the time. Only a look that read nothing tells what
    // the listing alone costs.
    if (look->read.empty())
        state->wholeLookEvery =
            std::max<Steady::duration>({WatchedFolder::kFullLookEvery, kWholeLookShare * (threadCpuTime() - cpuStart),
                                        kWholeLookWallShare * (Steady::now() - start)});
    state->seen = std::move(look->seen);
    state->times = timesOf(look->folders, *state, taken);
    state->folders = look->folders;
    state->reachedAll = look->missing.empty();
    state->lastWholeLook = start;
    done.state = std::move(state);
    done.look = std::move(look);
    done.took = Steady::now() - start;
    return done;
}

}  // namespace

WatchedFolder::WatchedFolder(std::unique_ptr<QFileSystemWatcher> changeEvents, QObject* parent)
    : QObject(parent),
      m_looker(lookAt),
      m_clock([] { return QDateTime::currentDateTime(); }),
      m_state(std::make_unique<LookState>())
{
    m_poll.setSingleShot(true);
    connect(&m_poll, &QTimer::timeout, this, &WatchedFolder::lookAgain);
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleTime);
    connect(&m_settle, &QTimer::timeout, this, &WatchedFolder::lookAgain);
    m_watchdog.setInterval(kWatchdogTick);
    connect(&m_watchdog, &QTimer::timeout, this, &WatchedFolder::checkAnswer);
    if (changeEvents) {
        m_watcher = changeEvents.release();
        m_watchChannel = std::make_shared<WatchChannel>();
        m_watchChannel->receiver = this;
        m_watchThread = new QThread;
        m_watchThread->setObjectName(QStringLiteral("folderWatch"));
        m_watcher->setParent(nullptr);
        m_watcher->moveToThread(m_watchThread);
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
            m_wholeLookWanted = true;
            m_settle.start();
        });
        m_watchThread->start();
    }
}

WatchedFolder::~WatchedFolder()
{
    abandonLook();
    if (!m_watchThread)
        return;
    {
        const std::lock_guard<std::mutex> lock(m_watchChannel->lock);
        m_watchChannel->receiver = nullptr;
    }
    // The watcher goes on its own thread, after whatever was asked of it.
    QThread* thread = m_watchThread;
    QMetaObject::invokeMethod(m_watcher, [watcher = m_watcher, thread] {
        delete watcher;
        thread->quit();
    });
    // Its thread is waited for only when it is not held in a call on a
    // folder that does not answer; else it is left to end by itself, and
    // the program does not wait for it.
    if (m_watchChannel->work.load() == 0 && thread->wait(std::chrono::milliseconds(500)))
        delete thread;
    else
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
}

void WatchedFolder::setLooker(Looker looker)
{
    m_looker = std::move(looker);
}

void WatchedFolder::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

void WatchedFolder::setPatience(std::chrono::milliseconds slow, std::chrono::milliseconds noAnswer)
{
    m_slowAfter = slow;
    m_noAnswerAfter = noAnswer;
}

void WatchedFolder::abandonLook()
{
    if (!m_channel)
        return;
    {
        const std::lock_guard<std::mutex> lock(m_channel->lock);
        m_channel->receiver = nullptr;
    }
    m_channel->abandoned.store(true);
    m_channel.reset();
    m_watchdog.stop();
}

void WatchedFolder::open(const QStringList& paths)
{
    // A look under way at what was open is left to end by itself.
    abandonLook();
    m_paths = paths;
    m_sources.clear();
    for (const QString& path : paths)
        m_sources.emplace_back(QDir::cleanPath(QDir::current().absoluteFilePath(path)).toStdString());
    m_state = std::make_unique<LookState>();
    m_firstLook = true;
    m_lastWholeLook = {};
    m_missing.clear();
    m_reachedAt = QDateTime();
    m_answer = Answer::Answering;
    emit stateChanged();
    lookAgain();
}

void WatchedFolder::lookAgain()
{
    if (m_sources.empty())
        return;
    if (m_channel) {
        // Never a look beside one under way: the next comes when it ends.
        m_lookPending = true;
        return;
    }
    m_poll.stop();
    m_lookPending = false;
    const bool whole = m_firstLook || std::exchange(m_wholeLookWanted, false);
    auto channel = std::make_shared<LookChannel>();
    channel->receiver = this;
    channel->number = ++m_looksBegun;
    m_channel = channel;
    m_lookStarted = Steady::now();
    m_lastSign = m_lookStarted;
    m_watchdog.start();
    emit lookBegun();
    // A thread of its own, never waited for: a look held by a folder that
    // does not answer must not hold the window, nor the program's end.
    std::thread([channel, looker = m_looker, sources = m_sources, state = std::move(m_state), whole]() mutable {
        const LookProgress progress = [&channel](std::size_t done, std::size_t total) {
            if (channel->abandoned.load())
                return false;
            channel->done.store(static_cast<int>(done));
            channel->total.store(static_cast<int>(total));
            channel->filesRead.fetch_add(1);
            if (!channel->progressPosted.exchange(true)) {
                const std::lock_guard<std::mutex> lock(channel->lock);
                if (WatchedFolder* receiver = channel->receiver)
                    QMetaObject::invokeMethod(
                        receiver, [receiver, from = channel->number] { receiver->lookProgressed(from); },
                        Qt::QueuedConnection);
            }
            return true;
        };
        auto done = std::make_shared<LookDone>(lookOnce(looker, sources, std::move(state), whole, progress));
        const std::lock_guard<std::mutex> lock(channel->lock);
        if (WatchedFolder* receiver = channel->receiver)
            QMetaObject::invokeMethod(
                receiver, [receiver, from = channel->number, done] { receiver->lookDone(from, *done); },
                Qt::QueuedConnection);
    }).detach();
}

void WatchedFolder::lookProgressed(std::uint64_t from)
{
    // Posted before its look was left behind by open(): not this look's.
    if (!m_channel || from != m_channel->number)
        return;
    m_channel->progressPosted.store(false);
    m_lastSign = Steady::now();
    if (m_firstLook)
        emit progressed(m_channel->done.load(), m_channel->total.load());
}

void WatchedFolder::checkAnswer()
{
    if (!m_channel)
        return;
    const Steady::time_point now = Steady::now();
    const auto noAnswer = std::max<Steady::duration>(m_noAnswerAfter, 3 * m_lastWholeLook);
    if (now - m_lastSign > noAnswer)
        setAnswer(Answer::NotAnswering);
    else if (now - m_lookStarted > m_slowAfter)
        setAnswer(Answer::Slow);
}

void WatchedFolder::setAnswer(Answer answer)
{
    if (answer == m_answer)
        return;
    m_answer = answer;
    emit stateChanged();
}

void WatchedFolder::lookDone(std::uint64_t from, LookDone& done)
{
    if (!m_channel || from != m_channel->number)
        return;
    m_channel.reset();
    m_watchdog.stop();
    m_state = std::move(done.state);
    bool changed = m_answer != Answer::Answering;
    m_answer = Answer::Answering;
    if (done.look) {
        FolderLook& look = *done.look;
        m_lastWholeLook = done.took;
        QStringList missing;
        for (const std::filesystem::path& source : look.missing) {
            const auto at = std::find(m_sources.begin(), m_sources.end(), source);
            missing << (at != m_sources.end() ? m_paths.value(static_cast<int>(at - m_sources.begin()))
                                              : QString::fromStdString(source.string()));
        }
        changed |= missing != m_missing;
        m_missing = missing;
        if (missing.isEmpty()) {
            changed |= m_reachedAt.isNull();
            m_reachedAt = m_clock();
        }
        const bool fresh = std::exchange(m_firstLook, false);
        emit looked(look, fresh);
        // A subfolder made since the last look is watched from now on.
        watchFolders(look.folders);
    } else if (m_missing.isEmpty()) {
        m_reachedAt = m_clock();
    }
    if (changed)
        emit stateChanged();
    if (m_lookPending) {
        lookAgain();
        return;
    }
    // A look that took long is followed by a longer pause: on a slow share
    // the folder is not listed all the time.
    const auto pause = std::clamp<Steady::duration>(4 * done.took, kPollInterval, kLongestPause);
    m_poll.start(std::chrono::duration_cast<std::chrono::milliseconds>(pause));
}

void WatchedFolder::watchFolders(const std::vector<std::filesystem::path>& folders)
{
    // The folders the last look listed: the folders opened (and those
    // holding a file opened) and every folder a file was found in. A new
    // empty subfolder is not watched; the looks find what is saved into it.
    if (!m_watcher)
        return;
    std::set<QString> wanted;
    for (const std::filesystem::path& folder : folders) {
        QString path = QString::fromStdString(folder.string());
        if (!m_unwatchable.contains(path))
            wanted.insert(std::move(path));
    }
    if (wanted == m_watched)
        return;
    QStringList added;
    QStringList removed;
    std::set_difference(wanted.begin(), wanted.end(), m_watched.begin(), m_watched.end(), std::back_inserter(added));
    std::set_difference(m_watched.begin(), m_watched.end(), wanted.begin(), wanted.end(),
                        std::back_inserter(removed));
    m_watched = std::move(wanted);
    m_watchChannel->work.fetch_add(1);
    QMetaObject::invokeMethod(m_watcher, [watcher = m_watcher, channel = m_watchChannel, added, removed] {
        if (!removed.isEmpty())
            watcher->removePaths(removed);
        const QStringList failed = added.isEmpty() ? QStringList() : watcher->addPaths(added);
        channel->work.fetch_sub(1);
        // A folder the desktop would not watch (locked, or a mount that
        // watches nothing) is not asked again at every look, nor warned of
        // again.
        const std::lock_guard<std::mutex> lock(channel->lock);
        if (WatchedFolder* receiver = channel->receiver; receiver && !failed.isEmpty())
            QMetaObject::invokeMethod(receiver, [receiver, failed] {
                for (const QString& path : failed) {
                    receiver->m_unwatchable.insert(path);
                    receiver->m_watched.erase(path);
                }
            });
    });
}

}  // namespace mokupita
