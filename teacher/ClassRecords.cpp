// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassRecords.h"

#include "ClassTableModel.h"
#include "HardProblemsModel.h"
#include "PupilName.h"
#include "PupilTableModel.h"
#include "RefusedFilesModel.h"
#include "TeacherWords.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringListModel>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <utility>

namespace mokupita {

namespace {

QString pathText(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

QDate dayOf(const PupilRun& run)
{
    return QDateTime::fromSecsSinceEpoch(run.savedAtSeconds).date();
}

// A run's row while its file is being saved again: its name marked; sorted
// and saved by the name alone.
CellTableModel::Row beingSavedCells(CellTableModel::Row cells)
{
    CellTableModel::Cell& name = cells[ClassTableModel::PupilColumn];
    if (name.sortKey.isNull())
        name.sortKey = name.text;
    if (name.fileText.isNull())
        name.fileText = name.text;
    name.text += TeacherWords::kBeingSavedMark;
    return cells;
}

}  // namespace

ClassRecords::ClassRecords(QObject* parent) : ClassRecords(&std::chrono::steady_clock::now, parent) {}

ClassRecords::ClassRecords(Clock clock, QObject* parent)
    : QObject(parent),
      m_clock(std::move(clock)),
      m_pupils(new PupilTableModel(this)),
      m_runs(new ClassTableModel(this)),
      m_hard(new HardProblemsModel(this)),
      m_refused(new RefusedFilesModel(this)),
      m_skipped(new RefusedFilesModel(this)),
      m_missing(new QStringListModel(this))
{
    m_keptTimer.setSingleShot(true);
    connect(&m_keptTimer, &QTimer::timeout, this, [this] {
        if (refuseKeptTooLong()) {
            showRefused();
            showClass();
        }
        keepWatchOnKept();
    });
}

ClassRecords::~ClassRecords() = default;

void ClassRecords::setOpened(const QStringList& paths)
{
    m_opened = paths;
}

void ClassRecords::recordRun(PupilRun run)
{
    RecordedFile file;
    file.form = pupilOfRun(QString::fromStdString(run.pupil));
    file.key = pupilKey(file.form);
    file.day = dayOf(run);
    file.cells = runCells(run);
    file.number = ++m_lastNumber;
    file.run = std::move(run);
    const std::filesystem::path path = file.run.path;
    forgetRun(path);
    m_lessons.add(file.run, file.key, file.day);
    ++m_formRuns[file.key][file.form];
    ++m_dayRuns[file.day];
    m_files.emplace(path, std::move(file));
}

bool ClassRecords::forgetRun(const std::filesystem::path& path)
{
    const auto found = m_files.find(path);
    if (found == m_files.end())
        return false;
    const RecordedFile& file = found->second;
    m_lessons.remove(file.run, file.key, file.day);
    std::map<QString, int>& forms = m_formRuns[file.key];
    if (--forms[file.form] == 0)
        forms.erase(file.form);
    if (forms.empty())
        m_formRuns.erase(file.key);
    if (--m_dayRuns[file.day] == 0)
        m_dayRuns.erase(file.day);
    m_beingSaved.erase(path);
    m_files.erase(found);
    return true;
}

bool ClassRecords::refuseKeptTooLong()
{
    const auto now = m_clock();
    std::vector<std::filesystem::path> refused;
    for (const std::filesystem::path& path : m_beingSaved)
        if (now - m_files.at(path).failedSince >= kKeptWhileSaved)
            refused.push_back(path);
    for (const std::filesystem::path& path : refused) {
        m_refusedFiles[path] = {pathText(path), QString::fromStdString(m_files.at(path).failure)};
        forgetRun(path);
    }
    return !refused.empty();
}

void ClassRecords::keepWatchOnKept()
{
    if (m_beingSaved.empty()) {
        m_keptTimer.stop();
        return;
    }
    auto first = std::chrono::steady_clock::time_point::max();
    for (const std::filesystem::path& path : m_beingSaved)
        first = std::min(first, m_files.at(path).failedSince);
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(first + kKeptWhileSaved - m_clock());
    m_keptTimer.start(std::max(left, std::chrono::milliseconds{0}));
}

void ClassRecords::takeLook(FolderLook& look, bool fresh)
{
    bool runsChanged = false;
    bool refusedChanged = false;
    if (fresh) {
        refusedChanged = !m_refusedFiles.empty();
        runsChanged = !m_files.empty();
        m_refusedFiles.clear();
        m_files.clear();
        m_beingSaved.clear();
        m_lessons.clear();
        m_formRuns.clear();
        m_dayRuns.clear();
        m_day = QDate();
    }
    for (const std::filesystem::path& path : look.gone) {
        runsChanged |= forgetRun(path);
        refusedChanged |= m_refusedFiles.erase(path) > 0;
    }
    const auto now = m_clock();
    for (ReadOutcome& read : look.read) {
        if (auto* run = std::get_if<PupilRun>(&read.outcome)) {
            recordRun(std::move(*run));
            runsChanged = true;
            refusedChanged |= m_refusedFiles.erase(read.entry.path) > 0;
            continue;
        }
        const auto& refused = std::get<RefusedFile>(read.outcome);
        const auto kept = m_files.find(read.entry.path);
        if (kept != m_files.end()) {
            // Read whole before: most likely being written over now. Its
            // last good figures stay until it reads whole again, or until it
            // has failed for kKeptWhileSaved.
            RecordedFile& file = kept->second;
            if (!file.beingSaved) {
                file.beingSaved = true;
                file.number = ++m_lastNumber;  // its row marked
                file.failedSince = now;
                m_beingSaved.insert(read.entry.path);
                runsChanged = true;  // its row marked
            }
            file.failure = refused.reason;
            continue;
        }
        m_refusedFiles[read.entry.path] = {pathText(read.entry.path), QString::fromStdString(refused.reason),
                                           refused.skipped};
        refusedChanged = true;
    }
    if (refuseKeptTooLong()) {
        runsChanged = true;
        refusedChanged = true;
    }
    keepWatchOnKept();
    if (refusedChanged)
        showRefused();
    if (runsChanged || fresh)
        showClass();
}

void ClassRecords::showRefused()
{
    // Relative to the folder opened, where the file is in it.
    const bool oneFolder = m_opened.size() == 1 && QFileInfo(m_opened.constFirst()).isDir();
    const QDir folder(oneFolder ? m_opened.constFirst() : QString());
    QList<RefusedFilesModel::Refusal> rows;
    QList<RefusedFilesModel::Refusal> skippedRows;
    for (const auto& [path, refused] : m_refusedFiles) {
        QString file = oneFolder ? folder.relativeFilePath(refused.file) : refused.file;
        // The folder opened, when it cannot be listed, by its own name.
        if (file.isEmpty() || file == u'.')
            file = folder.dirName();
        (refused.skipped ? skippedRows : rows).push_back({file, refused.reason});
    }
    m_refused->setRefusals(rows);
    m_skipped->setRefusals(skippedRows);
    emit this->refusedChanged();
}

void ClassRecords::showClass()
{
    const bool daysChanged = workOutClass();
    workOutPeriod();
    if (daysChanged)
        emit this->daysChanged();
    emit figuresChanged();
}

void ClassRecords::showDay(QDate day)
{
    if (!day.isNull() && !m_days.contains(day))
        day = QDate();
    if (day == m_day)
        return;
    m_day = day;
    // The runs are as they were: only the period's figures change.
    workOutPeriod();
    emit figuresChanged();
}

int ClassRecords::pupilsShown() const
{
    return m_pupils->rowCount();
}

bool ClassRecords::workOutClass()
{
    // Whose each run is: the pupils by the key of their names, each shown by
    // the form most of their runs have (of as many, the first in order), as
    // shownPupilName chooses; from the forms' counts, kept run by run.
    struct Pupil {
        QString name;
        QString key;
        QStringList forms;
    };
    std::vector<Pupil> pupils;
    pupils.reserve(m_formRuns.size());
    for (const auto& [key, forms] : m_formRuns) {
        Pupil pupil{{}, key, {}};
        int most = 0;
        for (const auto& [form, runs] : forms) {
            pupil.forms << form;
            if (runs > most) {
                pupil.name = form;
                most = runs;
            }
        }
        pupils.push_back(std::move(pupil));
    }
    // Without regard to case, as the table sorts them.
    std::sort(pupils.begin(), pupils.end(), [](const Pupil& a, const Pupil& b) {
        const int order = a.name.compare(b.name, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.key < b.key;
    });
    m_names.clear();
    m_keys.clear();
    m_forms.clear();
    for (Pupil& pupil : pupils) {
        m_names << pupil.name;
        m_keys << pupil.key;
        m_forms << std::move(pupil.forms);
    }

    QList<QDate> newDays;
    newDays.reserve(static_cast<qsizetype>(m_dayRuns.size()));
    for (auto day = m_dayRuns.crbegin(); day != m_dayRuns.crend(); ++day)
        newDays << day->first;
    const bool daysChanged = newDays != m_days;
    m_days = newDays;
    if (!m_day.isNull() && !m_days.contains(m_day))
        m_day = QDate();
    return daysChanged;
}

void ClassRecords::workOutPeriod()
{
    std::vector<PupilRow> rows = m_lessons.pupilRows(m_names, m_keys, m_day);
    if (!m_beingSaved.empty()) {
        // A pupil with a run of the period kept while its file is saved.
        std::set<QString> saving;
        for (const std::filesystem::path& path : m_beingSaved) {
            const RecordedFile& file = m_files.at(path);
            if (m_day.isNull() || file.day == m_day)
                saving.insert(file.key);
        }
        for (PupilRow& row : rows)
            row.beingSaved = saving.count(m_keys.at(row.pupil)) != 0;
    }
    m_pupils->setRows(std::move(rows));
    // The period's runs, each with the row made when it was read.
    std::vector<const PupilRun*> runs;
    QList<CellTableModel::Row> cells;
    std::vector<std::uint64_t> numbers;
    for (const auto& [path, file] : m_files)
        if (m_day.isNull() || file.day == m_day) {
            runs.push_back(&file.run);
            cells.push_back(file.beingSaved ? beingSavedCells(file.cells) : file.cells);
            numbers.push_back(file.number);
        }
    m_runs->updateRuns(std::move(runs), std::move(cells), std::move(numbers));
    HardProblems hard = m_lessons.hardProblems(m_names, m_keys, m_day, kLeastMet, kHardShown);
    m_hardLeftOff = hard.leftOff;
    m_hard->setProblems(std::move(hard.shown));
    m_tallies = m_lessons.periodTallies(m_day);
    m_missing->setStringList(m_lessons.pupilsMissing(m_names, m_keys, m_day));
}

PupilHistory ClassRecords::history(int row) const
{
    PupilHistory history;
    if (row < 0 || row >= m_pupils->rowCount())
        return history;
    const int pupil = m_pupils->row(row).pupil;
    history.name = m_names.at(pupil);
    // Each form once, in order.
    const QStringList& forms = m_forms.at(pupil);
    if (forms.size() > 1)
        history.forms = forms;
    const QString& key = m_keys.at(pupil);
    std::vector<const PupilRun*> runs;
    std::map<QDate, Answers> lessons;
    for (const auto& [path, file] : m_files) {
        if (file.key != key)
            continue;
        runs.push_back(&file.run);
        Answers& lesson = lessons[file.day];
        ++lesson.runs;
        lesson.answered += file.run.run.answeredCount;
        lesson.right += file.run.run.rightCount;
    }
    std::sort(runs.begin(), runs.end(), [](const PupilRun* a, const PupilRun* b) {
        return std::tie(a->savedAtSeconds, a->savedAtNanoseconds, a->path)
               < std::tie(b->savedAtSeconds, b->savedAtNanoseconds, b->path);
    });
    history.divisors = divisorTallies(runs);
    for (const PupilRun* run : runs)
        history.runs.push_back(*run);
    history.lessons.assign(lessons.begin(), lessons.end());
    return history;
}

}  // namespace mokupita
