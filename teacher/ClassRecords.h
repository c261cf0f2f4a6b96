// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class as read from what the teacher opened: every run, whose it is and
// the day it was saved on, and every file not read, merged look by look.
// The figures of every period (each lesson, and the whole folder) are kept
// up to date by adding and taking away each run's tallies as it comes and
// goes (LessonTallies), and are served to the window's views, its printed
// sheet and its saved table through item models of its own. No widgets.
#include "CellTableModel.h"
#include "FolderLook.h"
#include "LessonFigures.h"
#include "runfiles/ClassFigures.h"
#include "runfiles/PupilRun.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class QStringListModel;

namespace mokupita {

class ClassTableModel;
class HardProblemsModel;
class PupilTableModel;
class RefusedFilesModel;

// One pupil over every day of the folder: what the pupil's window shows.
struct PupilHistory {
    QString name;
    // Every form of the name the runs are saved under, when there is more
    // than one (アオキ and ｱｵｷ): the teacher sees every merge.
    QStringList forms;
    std::vector<PupilRun> runs;  // oldest first
    // The pupil's answers lesson by lesson, oldest first.
    std::vector<std::pair<QDate, Answers>> lessons;
    std::vector<DivisorTally> divisors;  // 1 to 9
};

class ClassRecords : public QObject {
    Q_OBJECT

public:
    // A problem counts among the hard ones once it came up this often in the
    // period: a problem met once and missed once says little.
    static constexpr int kLeastMet = 5;
    // The hard problems listed, with any that tie the last of them.
    static constexpr std::size_t kHardShown = 10;
    // A run whose file fails to read after it was read whole is being saved
    // again, most likely (a spreadsheet or a program writing over it in
    // place): its last good figures stay, marked, for this long, and the
    // file is refused only if it is still not a run then.
    static constexpr std::chrono::milliseconds kKeptWhileSaved{5000};

    // The time the records go by, for how long a run has been kept.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit ClassRecords(QObject* parent = nullptr);
    // With a clock of the caller's own (a test's).
    explicit ClassRecords(Clock clock, QObject* parent = nullptr);
    ~ClassRecords() override;

    // What was opened, for the files' names relative to it.
    void setOpened(const QStringList& paths);
    // Merges one look; `fresh` for the first look at what was opened, which
    // replaces everything before. A run kept while its file is saved again
    // that has been kept kKeptWhileSaved is refused here as well (and on a
    // timer of the records' own, without a look).
    void takeLook(FolderLook& look, bool fresh);
    // The runs kept from their last good reading, their files being saved
    // again.
    int runsBeingSaved() const { return static_cast<int>(m_beingSaved.size()); }

    // The days with runs, newest first.
    QList<QDate> days() const { return m_days; }
    // Shows `day` (a null date: the whole folder). A day with no run shows
    // the whole folder.
    void showDay(QDate day);
    QDate dayShown() const { return m_day; }

    // The views' models, owned by the records.
    PupilTableModel* pupils() const { return m_pupils; }
    ClassTableModel* runs() const { return m_runs; }
    HardProblemsModel* hardProblems() const { return m_hard; }
    RefusedFilesModel* refused() const { return m_refused; }
    // What the folder holds that is not read at all (other names, folders
    // too deep), apart from the files refused.
    RefusedFilesModel* skipped() const { return m_skipped; }
    QStringListModel* missing() const { return m_missing; }

    // Of the period shown: the class's answers to each divisor, the hard
    // problems not listed, the pupils known and those who saved.
    const std::vector<DivisorTally>& tallies() const { return m_tallies; }
    int hardLeftOff() const { return m_hardLeftOff; }
    int pupilsKnown() const { return static_cast<int>(m_names.size()); }
    int pupilsShown() const;
    bool hasRuns() const { return !m_files.empty(); }

    // The pupil of the pupils' model's `row`.
    PupilHistory history(int row) const;

signals:
    // The runs or the period changed, and every figure with them.
    void figuresChanged();
    // The days with runs changed.
    void daysChanged();
    // The files not read changed.
    void refusedChanged();

private:
    // A run and what is worked out of it alone, once, when it is read.
    struct RecordedFile {
        PupilRun run;
        QString form;               // whose, as the file names it
        QString key;                // the same, as names are compared
        QDate day;                  // the local day of the file's time
        CellTableModel::Row cells;  // its row of the runs' table
        std::uint64_t number = 0;   // names the row as it stands
        // Kept from its last good reading since `failedSince`, its file not
        // a run now: why (refused with it if it stays so).
        bool beingSaved = false;
        std::chrono::steady_clock::time_point failedSince;
        std::string failure;
    };
    void recordRun(PupilRun run);
    // Takes the run of `path` out of the class; false when there was none.
    bool forgetRun(const std::filesystem::path& path);
    // Refuses the runs kept kKeptWhileSaved; true when there were any.
    bool refuseKeptTooLong();
    // The kept runs' timer set for the first of them to be refused.
    void keepWatchOnKept();
    void showRefused();
    void showClass();
    // The pupils and the days, after the runs changed; true when the days
    // did.
    bool workOutClass();
    // The figures of the period shown, into the models.
    void workOutPeriod();

    Clock m_clock;
    std::map<std::filesystem::path, RecordedFile> m_files;
    std::set<std::filesystem::path> m_beingSaved;
    std::uint64_t m_lastNumber = 0;
    QTimer m_keptTimer;
    LessonTallies m_lessons;
    // Kept run by run: each pupil's forms of the name with their runs, and
    // the days with theirs.
    std::map<QString, std::map<QString, int>> m_formRuns;
    std::map<QDate, int> m_dayRuns;
    struct NotRead {
        QString file;
        QString reason;
        bool skipped = false;
    };
    std::map<std::filesystem::path, NotRead> m_refusedFiles;
    QStringList m_opened;
    QDate m_day;
    // Worked out at every change.
    QStringList m_names;         // the pupils' shown names, sorted
    QStringList m_keys;          // the same pupils' keys
    QList<QStringList> m_forms;  // each pupil's forms of the name, each once, in order
    QList<QDate> m_days;
    std::vector<DivisorTally> m_tallies;
    int m_hardLeftOff = 0;

    PupilTableModel* m_pupils;
    ClassTableModel* m_runs;
    HardProblemsModel* m_hard;
    RefusedFilesModel* m_refused;
    RefusedFilesModel* m_skipped;
    QStringListModel* m_missing;
};

}  // namespace mokupita
