// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassRecords.h"

#include "ClassTableModel.h"
#include "HardProblemsModel.h"
#include "PupilName.h"
#include "PupilTableModel.h"
#include "RefusedFilesModel.h"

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

}  // namespace

ClassRecords::ClassRecords(QObject* parent)
    : QObject(parent),
      m_pupils(new PupilTableModel(this)),
      m_runs(new ClassTableModel(this)),
      m_hard(new HardProblemsModel(this)),
      m_refused(new RefusedFilesModel(this)),
      m_skipped(new RefusedFilesModel(this)),
      m_missing(new QStringListModel(this))
{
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
    file.run = std::move(run);
    const std::filesystem::path path = file.run.path;
    m_files.insert_or_assign(path, std::move(file));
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
        m_day = QDate();
    }
    for (const std::filesystem::path& path : look.gone) {
        runsChanged |= m_files.erase(path) > 0;
        refusedChanged |= m_refusedFiles.erase(path) > 0;
    }
    for (ReadOutcome& read : look.read) {
        if (auto* run = std::get_if<PupilRun>(&read.outcome)) {
            recordRun(std::move(*run));
            runsChanged = true;
            refusedChanged |= m_refusedFiles.erase(read.entry.path) > 0;
        } else {
            runsChanged |= m_files.erase(read.entry.path) > 0;
            const auto& refused = std::get<RefusedFile>(read.outcome);
            m_refusedFiles[read.entry.path] = {pathText(read.entry.path), QString::fromStdString(refused.reason),
                                               refused.skipped};
            refusedChanged = true;
        }
    }
    if (refusedChanged) {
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
    if (runsChanged || fresh) {
        const bool daysChanged = workOutClass();
        workOutPeriod();
        if (daysChanged)
            emit this->daysChanged();
        emit figuresChanged();
    }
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
    // the form most of their runs have.
    std::map<QString, QStringList> formsByKey;
    for (const auto& [path, file] : m_files)
        formsByKey[file.key] << file.form;
    struct Pupil {
        QString name;
        QString key;
        QStringList forms;
    };
    std::vector<Pupil> pupils;
    pupils.reserve(formsByKey.size());
    for (auto& [key, forms] : formsByKey)
        pupils.push_back({shownPupilName(forms), key, std::move(forms)});
    // Without regard to case, as the table sorts them.
    std::sort(pupils.begin(), pupils.end(), [](const Pupil& a, const Pupil& b) {
        const int order = a.name.compare(b.name, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.key < b.key;
    });
    QHash<QString, int> pupilOf;
    m_names.clear();
    m_forms.clear();
    for (Pupil& pupil : pupils) {
        pupilOf.insert(pupil.key, static_cast<int>(m_names.size()));
        m_names << pupil.name;
        m_forms << std::move(pupil.forms);
    }

    m_recorded.clear();
    m_recorded.reserve(m_files.size());
    std::set<QDate, std::greater<>> days;
    for (const auto& [path, file] : m_files) {
        m_recorded.push_back({&file.run, pupilOf.value(file.key), file.day});
        days.insert(file.day);
    }
    m_periods.clear();
    const QList<QDate> newDays(days.begin(), days.end());
    const bool daysChanged = newDays != m_days;
    m_days = newDays;
    if (!m_day.isNull() && !m_days.contains(m_day))
        m_day = QDate();
    return daysChanged;
}

void ClassRecords::workOutPeriod()
{
    m_pupils->setRows(pupilRows(m_recorded, m_names, m_day));
    // The period's runs, each with the row made when it was read.
    std::vector<const PupilRun*> runs;
    QList<CellTableModel::Row> cells;
    for (const auto& [path, file] : m_files)
        if (m_day.isNull() || file.day == m_day) {
            runs.push_back(&file.run);
            cells.push_back(file.cells);
        }
    m_runs->setRuns(std::move(runs), std::move(cells));
    auto period = m_periods.find(m_day);
    if (period == m_periods.end())
        period = m_periods
                     .emplace(m_day,
                              PeriodFigures{mokupita::hardProblems(m_recorded, m_names, m_day, kLeastMet, kHardShown),
                                            periodTallies(m_recorded, m_day)})
                     .first;
    m_hardLeftOff = period->second.hard.leftOff;
    m_hard->setProblems(period->second.hard.shown);
    m_tallies = period->second.tallies;
    m_missing->setStringList(pupilsMissing(m_recorded, m_names, m_day));
}

PupilHistory ClassRecords::history(int row) const
{
    PupilHistory history;
    if (row < 0 || row >= m_pupils->rowCount())
        return history;
    const int pupil = m_pupils->row(row).pupil;
    history.name = m_names.at(pupil);
    QStringList forms = m_forms.at(pupil);
    forms.removeDuplicates();
    if (forms.size() > 1) {
        std::sort(forms.begin(), forms.end());
        history.forms = forms;
    }
    std::vector<const PupilRun*> runs;
    std::map<QDate, Answers> lessons;
    for (const RecordedRun& recorded : m_recorded) {
        if (recorded.pupil != pupil)
            continue;
        runs.push_back(recorded.run);
        Answers& lesson = lessons[recorded.day];
        ++lesson.runs;
        lesson.answered += recorded.run->run.answeredCount;
        lesson.right += recorded.run->run.rightCount;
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
