// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A year's class folder for the teacher's program's tests: 35 pupils, 36
// lessons, every run played through the drill's own operations, saved as the
// drill's file writer makes its bytes and dated by its lesson; the same runs
// every time (a fixed seed). What was written is recorded as it is written.
// Beside it, a count of such a folder done from the files' bytes alone, by
// this header's own reading (iconv and plain string work), never through the
// program's reading of runs or its figures, so that the two can be held
// against each other and against what the program makes of the folder.
#include "drill/Drill.h"
#include "drill/Random.h"
#include "results/ResultsFile.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace mokupita {

// The class, in the order their runs are made. あおき and あおい must stay
// apart; やまだ and やまだ ゆい too; some names are written in kanji,
// katakana (one ending in the long vowel mark) or Latin letters.
inline const std::vector<std::string> kYearPupils{"あおき",   "あおい",   "いとう",   "うえの",      "えんどう",
                                                  "おかだ",   "かとう",   "きむら",   "くぼた",      "こばやし",
                                                  "さとう",   "しみず",   "すずき",   "せきぐち",    "たかはし",
                                                  "ちば",     "つじ",     "なかむら", "にしだ",      "のむら",
                                                  "はやし",   "ひらの",   "ふじた",   "まつもと",    "みやざき",
                                                  "むらかみ", "もりた",   "やまだ",   "よしだ",      "わたなべ",
                                                  "佐々木",   "ルーシー", "Emma",     "やまだ ゆい", "ノア"};

// The lessons of the year, one a week in each term: 14 from April to July,
// 16 from September to December, 6 from January to February.
inline std::vector<QDate> yearLessonDays()
{
    std::vector<QDate> days;
    const auto weekly = [&days](QDate first, int count) {
        for (int k = 0; k < count; ++k)
            days.push_back(first.addDays(7 * k));
    };
    weekly(QDate(2025, 4, 15), 14);
    weekly(QDate(2025, 9, 2), 16);
    weekly(QDate(2026, 1, 13), 6);
    return days;
}

// How the class saves its files: each pupil in a folder of their own
// ("あおき/0415.csv"), or all in the class folder, each name followed by the
// lesson's date in the pupil's own habit ("あおき_0415.csv" for most,
// "あおい-2025-04-15.csv", "いとう0415.csv", "うえの　０４１５.csv" with a
// full-width space and digits).
enum class YearForm { FolderPerPupil, Flat };

// One pupil's runs, counted.
struct PupilYear {
    int runs = 0;
    int problems = 0;
    int right = 0;
    std::multiset<std::int64_t> savedAt;  // the files' times, seconds since the epoch
    friend bool operator==(const PupilYear&, const PupilYear&) = default;
};

// One problem (dividend, divisor) over the whole class.
struct ProblemYear {
    int met = 0;
    int wrong = 0;
    std::set<std::string> missedBy;  // the pupils who answered it wrong at least once
    friend bool operator==(const ProblemYear&, const ProblemYear&) = default;
};

struct YearTally {
    std::map<std::string, PupilYear> pupils;
    std::map<std::pair<int, int>, ProblemYear> problems;
    friend bool operator==(const YearTally&, const YearTally&) = default;
};

// One file written: its path within the class folder and whose run it is.
struct YearRun {
    std::filesystem::path relative;
    std::string pupil;
};

struct YearFolder {
    std::vector<YearRun> runs;
    YearTally tally;  // what was written, recorded as it was
};

inline constexpr std::uint64_t kYearSeed = 20250415;

namespace detail {

// Thousandths of the answers to this problem that this pupil gets wrong:
// more for a larger divisor and quotient, more again where there is a
// remainder; pupil k's share is from half to one and a half times that.
inline std::uint32_t wrongPerMille(const Problem& problem, std::size_t pupil)
{
    const auto difficulty = static_cast<std::uint32_t>(10 + 14 * problem.divisor + 8 * problem.quotient
                                                       + (problem.remainder > 0 ? 60 : 0));
    const auto skill = static_cast<std::uint32_t>(50 + (pupil * 37) % 101);  // 50 to 150 percent
    return difficulty * skill / 100;
}

inline QString fullWidthDigits(const QString& digits)
{
    QString wide;
    for (const QChar c : digits)
        wide += c.isDigit() ? QChar(0xff10 + c.digitValue()) : c;
    return wide;
}

inline std::filesystem::path relativePath(YearForm form, std::size_t pupil, QDate day)
{
    const QString name = QString::fromStdString(kYearPupils[pupil]);
    const QString monthDay = day.toString(QStringLiteral("MMdd"));
    if (form == YearForm::FolderPerPupil)
        return std::filesystem::path(name.toStdString()) / (monthDay + QStringLiteral(".csv")).toStdString();
    QString file;
    switch (pupil % 5) {
    case 1:
        file = name + u'-' + day.toString(QStringLiteral("yyyy-MM-dd"));
        break;
    case 2:
        file = name + monthDay;
        break;
    case 3:
        file = name + QChar(0x3000) + fullWidthDigits(monthDay);
        break;
    default:
        file = name + u'_' + monthDay;
        break;
    }
    return (file + QStringLiteral(".csv")).toStdString();
}

inline bool writeRun(const std::filesystem::path& path, const std::string& bytes, std::int64_t savedAt)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    const timespec times[2] = {{static_cast<time_t>(savedAt), 0}, {static_cast<time_t>(savedAt), 0}};
    return out.good() && utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

}  // namespace detail

// Writes the year into `folder` (which must exist) in the form given. The
// same seed makes the same runs in either form, byte for byte. Returns
// nothing where a file could not be written.
inline std::optional<YearFolder> makeYearFolder(const std::filesystem::path& folder, YearForm form,
                                                std::uint64_t seed = kYearSeed)
{
    Random choices;
    choices.seed(seed);
    YearFolder made;
    const std::vector<QDate> days = yearLessonDays();
    for (std::size_t lesson = 0; lesson < days.size(); ++lesson) {
        for (std::size_t pupil = 0; pupil < kYearPupils.size(); ++pupil) {
            // The pupil starts the drill some time into the lesson; the
            // drill's generator is seeded from that time of day.
            const TimeOfDay started{10, 45 + static_cast<int>(choices.below(5)), static_cast<int>(choices.below(60)),
                                    static_cast<int>(choices.below(1000))};
            Drill drill([started] { return started; });
            drill.reseed();
            const int count = 5 + static_cast<int>(choices.below(16));
            const std::string& name = kYearPupils[pupil];
            PupilYear& mine = made.tally.pupils[name];
            for (int k = 0; k < count; ++k) {
                const Problem p = drill.drawNext().value();
                const bool wrong = choices.below(1000) < detail::wrongPerMille(p, pupil);
                int quotient = p.quotient;
                int remainder = p.remainder;
                if (wrong) {
                    // The mistakes pupils make: one too many, the remainder
                    // off by one, or one too few with the divisor left over.
                    switch (choices.below(3)) {
                    case 0:
                        ++quotient;
                        break;
                    case 1:
                        remainder = remainder + 1 == p.divisor ? 0 : remainder + 1;
                        if (remainder == p.remainder)
                            ++quotient;  // a divisor of 1: there is no other remainder
                        break;
                    default:
                        --quotient;
                        remainder += p.divisor;
                        break;
                    }
                }
                if (drill.checkAnswer(std::to_string(quotient), std::to_string(remainder)).kind
                    == CheckOutcome::Kind::Right)
                    drill.countRightAnswer();
                ProblemYear& problem = made.tally.problems[{p.dividend, p.divisor}];
                ++problem.met;
                if (wrong) {
                    ++problem.wrong;
                    problem.missedBy.insert(name);
                } else {
                    ++mine.right;
                }
            }
            drill.drawNext();  // the next problem is shown, as when the pupil saves
            ++mine.runs;
            mine.problems += count;

            const QDateTime saved(days[lesson], QTime(11, 15).addSecs(static_cast<int>(pupil) * 20));
            const std::int64_t savedAt = saved.toSecsSinceEpoch();
            mine.savedAt.insert(savedAt);
            YearRun run{detail::relativePath(form, pupil, days[lesson]), name};
            const std::filesystem::path path = folder / run.relative;
            std::error_code error;
            std::filesystem::create_directories(path.parent_path(), error);
            if (error || !detail::writeRun(path, resultsFileBytes(resultsFileLines(drill)), savedAt))
                return std::nullopt;
            made.runs.push_back(std::move(run));
        }
    }
    return made;
}

// What the count found besides its figures: files it could not read as
// runs, each with why.
struct CountedYear {
    YearTally tally;
    std::vector<std::string> faults;
};

namespace detail {

struct IconvCloser {
    void operator()(iconv_t cd) const { iconv_close(cd); }
};

// CP932 bytes as UTF-8; nothing for bytes that are not CP932.
inline std::optional<std::string> fromCp932(const std::string& bytes)
{
    const std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvCloser> cd(iconv_open("UTF-8", "CP932"));
    if (cd.get() == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out(bytes.size() * 3 + 16, '\0');  // a CP932 character is at most three bytes of UTF-8
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* dst = out.data();
    std::size_t outLeft = out.size();
    if (iconv(cd.get(), &in, &inLeft, &dst, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

// The whole number that `text` is, or nothing.
inline std::optional<int> wholeNumber(const std::string& text)
{
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The text of `line` after `prefix`, or nothing where it does not begin so.
inline std::optional<std::string> after(const std::string& line, const std::string& prefix)
{
    if (line.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    return line.substr(prefix.size());
}

// `text` cut at every `separator`.
inline std::vector<std::string> split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    parts.push_back(text.substr(from));
    return parts;
}

struct CountedRun {
    int answered = 0;
    int right = 0;
    struct Answer {
        int dividend = 0;
        int divisor = 0;
        bool right = false;
    };
    std::vector<Answer> answers;
};

// One problem's line, `"k","○","a÷b=q あまり r"`, as its problem and
// whether it was answered right; nothing where the line is otherwise, its
// number is not `number` or its mark disagrees with its answer.
inline std::optional<CountedRun::Answer> countAnswer(const std::string& line, int number)
{
    if (line.size() < 2 || line.front() != '"' || line.back() != '"')
        return std::nullopt;
    const std::vector<std::string> fields = split(line.substr(1, line.size() - 2), "\",\"");
    if (fields.size() != 3 || wholeNumber(fields[0]) != number || (fields[1] != "○" && fields[1] != "×"))
        return std::nullopt;
    const std::vector<std::string> division = split(fields[2], "÷");
    if (division.size() != 2)
        return std::nullopt;
    const std::vector<std::string> equation = split(division[1], "=");
    if (equation.size() != 2)
        return std::nullopt;
    const std::vector<std::string> answer = split(equation[1], " あまり ");
    if (answer.size() != 2)
        return std::nullopt;
    const auto dividend = wholeNumber(division[0]);
    const auto divisor = wholeNumber(equation[0]);
    const auto quotient = wholeNumber(answer[0]);
    const auto remainder = wholeNumber(answer[1]);
    if (!dividend || !divisor || !quotient || !remainder || *divisor == 0)
        return std::nullopt;
    const bool right = *quotient == *dividend / *divisor && *remainder == *dividend % *divisor;
    if (right != (fields[1] == "○"))
        return std::nullopt;
    return CountedRun::Answer{*dividend, *divisor, right};
}

// One file's text as a run: the first line's counts, then one line a
// problem, each line ended by CR LF; the counts must agree with the lines.
inline std::optional<CountedRun> countRun(const std::string& text)
{
    std::vector<std::string> lines = split(text, "\r\n");
    if (lines.size() < 2 || !lines.back().empty())
        return std::nullopt;  // every line ends in CR LF
    lines.pop_back();
    const auto counts = after(lines[0], "\"もんだい数：");
    if (!counts || counts->empty() || counts->back() != '"')
        return std::nullopt;
    const std::vector<std::string> both = split(counts->substr(0, counts->size() - 1), " せいかい数：");
    if (both.size() != 2 || !wholeNumber(both[0]) || !wholeNumber(both[1]))
        return std::nullopt;
    CountedRun run;
    run.answered = *wholeNumber(both[0]);
    run.right = *wholeNumber(both[1]);
    int marked = 0;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const auto answer = countAnswer(lines[k], static_cast<int>(k));
        if (!answer)
            return std::nullopt;
        marked += answer->right ? 1 : 0;
        run.answers.push_back(*answer);
    }
    if (static_cast<int>(run.answers.size()) != run.answered || marked != run.right)
        return std::nullopt;
    return run;
}

}  // namespace detail

// Counts every *.csv in `folder` and in its folders one level down, each
// file's run given to the pupil that `pupilOf` names for its path within
// the folder ("あおき_0415.csv", "あおき/0415.csv").
inline CountedYear countYearFolder(const std::filesystem::path& folder,
                                   const std::function<std::string(const std::filesystem::path&)>& pupilOf)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const fs::directory_entry& item : fs::directory_iterator(folder)) {
        if (item.is_directory()) {
            for (const fs::directory_entry& inner : fs::directory_iterator(item.path()))
                if (inner.is_regular_file() && inner.path().extension() == ".csv")
                    files.push_back(item.path().filename() / inner.path().filename());
        } else if (item.is_regular_file() && item.path().extension() == ".csv") {
            files.push_back(item.path().filename());
        }
    }
    CountedYear counted;
    for (const fs::path& relative : files) {
        const fs::path path = folder / relative;
        std::ifstream in(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        struct stat st {};
        const auto text = detail::fromCp932(bytes);
        const auto run = text ? detail::countRun(*text) : std::nullopt;
        if (!in.good() && !in.eof()) {
            counted.faults.push_back(relative.string() + ": not read");
            continue;
        }
        if (!run) {
            counted.faults.push_back(relative.string() + (text ? ": not a run" : ": not CP932"));
            continue;
        }
        if (stat(path.c_str(), &st) != 0) {
            counted.faults.push_back(relative.string() + ": no time");
            continue;
        }
        const std::string pupil = pupilOf(relative);
        PupilYear& mine = counted.tally.pupils[pupil];
        ++mine.runs;
        mine.problems += run->answered;
        mine.right += run->right;
        mine.savedAt.insert(st.st_mtim.tv_sec);
        for (const detail::CountedRun::Answer& answer : run->answers) {
            ProblemYear& problem = counted.tally.problems[{answer.dividend, answer.divisor}];
            ++problem.met;
            if (!answer.right) {
                ++problem.wrong;
                problem.missedBy.insert(pupil);
            }
        }
    }
    return counted;
}

// The first difference between two tallies in words, empty where they agree.
inline std::string yearDifference(const YearTally& expected, const YearTally& actual)
{
    const auto problemName = [](const std::pair<int, int>& p) {
        return std::to_string(p.first) + "÷" + std::to_string(p.second);
    };
    for (const auto& [pupil, mine] : expected.pupils) {
        const auto found = actual.pupils.find(pupil);
        if (found == actual.pupils.end())
            return pupil + ": no runs counted";
        const PupilYear& theirs = found->second;
        if (!(mine == theirs))
            return pupil + ": runs " + std::to_string(theirs.runs) + " (" + std::to_string(mine.runs) + "), problems "
                   + std::to_string(theirs.problems) + " (" + std::to_string(mine.problems) + "), right "
                   + std::to_string(theirs.right) + " (" + std::to_string(mine.right) + ")"
                   + (mine.savedAt == theirs.savedAt ? "" : ", other times");
    }
    for (const auto& [pupil, theirs] : actual.pupils)
        if (expected.pupils.count(pupil) == 0)
            return pupil + ": counted, never written";
    for (const auto& [problem, mine] : expected.problems) {
        const auto found = actual.problems.find(problem);
        if (found == actual.problems.end())
            return problemName(problem) + ": not counted";
        const ProblemYear& theirs = found->second;
        if (!(mine == theirs))
            return problemName(problem) + ": met " + std::to_string(theirs.met) + " (" + std::to_string(mine.met)
                   + "), wrong " + std::to_string(theirs.wrong) + " (" + std::to_string(mine.wrong) + "), missed by "
                   + std::to_string(theirs.missedBy.size()) + " (" + std::to_string(mine.missedBy.size()) + ")";
    }
    for (const auto& [problem, theirs] : actual.problems)
        if (expected.problems.count(problem) == 0)
            return problemName(problem) + ": counted, never written";
    return {};
}

}  // namespace mokupita
