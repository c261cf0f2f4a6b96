// SPDX-License-Identifier: GPL-3.0-or-later
// The seeds of the reader's fuzz targets: whole runs played through the
// drill and saved by its own writer, short and of 500 problems, answered
// right, wrong, not at all and in every way between, each in every form a
// teacher may hand over (as the drill writes it, and as a spreadsheet saves
// it again); and class folders of them, with what lies beside runs.
//   make_fuzz_corpus RUN_FILE_FOLDER CLASS_FOLDER_FOLDER
#include "FolderInput.h"
#include "drill/Drill.h"
#include "results/Cp932.h"
#include "results/ResultsFile.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace mokupita;

namespace {

// How a run is answered: problem k (from 1) as the pupil answers it.
enum class Answer { Right, WrongRemainder, Passed, RemainderNotANumber, NegativeQuotient };
using Answering = std::function<Answer(int)>;

std::vector<std::string> playedLines(int count, const Answering& answering, int second)
{
    Drill drill([second] { return TimeOfDay{10, 30, second, 0}; });
    drill.reseed();
    drill.drawNext();
    for (int k = 1; k <= count; ++k) {
        const Problem p = drill.shownProblem().value();
        switch (answering(k)) {
        case Answer::Right:
            if (drill.checkAnswer(std::to_string(p.quotient), std::to_string(p.remainder)).kind
                == CheckOutcome::Kind::Right)
                drill.countRightAnswer();
            break;
        case Answer::WrongRemainder:
            drill.checkAnswer(std::to_string(p.quotient), std::to_string(p.remainder + 1));
            break;
        case Answer::Passed:
            break;
        case Answer::RemainderNotANumber:
            drill.checkAnswer(std::to_string(p.quotient), "x");
            break;
        case Answer::NegativeQuotient:
            drill.checkAnswer("-2", "3");
            break;
        }
        drill.drawNext();
    }
    return resultsFileLines(drill);
}

// How a program writes the lines again.
struct Form {
    const char* name;
    bool cp932 = true;
    bool byteOrderMark = false;
    bool quoteNumbers = true;
    bool quoteText = true;
    bool crLf = true;
    int padding = 0;
    bool blankLastLine = false;
    bool quotePadding = false;
};

const std::vector<Form> kForms{
    {"drill"},
    {"excel-cp932", true, false, false, false, true, 2},
    {"excel-utf8", false, true, false, false, true, 2},
    {"calc-utf8", false, false, false, true, false, 2},
    {"calc-cp932", true, false, false, true, false, 2},
    {"utf8-blank-end", false, false, true, true, false, 0, true},
    {"crlf-blank-end", true, false, false, true, true, 0, true},
    {"quoted-padding", true, false, true, true, true, 2, false, true},
};

// The fields of one of the drill's lines: quoted, with no comma or quote
// inside.
std::vector<std::string> fieldsOf(const std::string& line)
{
    const std::string inner = line.substr(1, line.size() - 2);
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = inner.find("\",\"", start);
        fields.push_back(inner.substr(start, end - start));
        if (end == std::string::npos)
            return fields;
        start = end + 3;
    }
}

std::string savedBytes(const std::vector<std::string>& lines, const Form& form)
{
    if (std::string(form.name) == "drill")
        return resultsFileBytes(lines);
    std::string text = form.byteOrderMark ? "\xef\xbb\xbf" : "";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> fields = fieldsOf(lines[i]);
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const bool quote = i > 0 && f == 0 ? form.quoteNumbers : form.quoteText;
            text += (f > 0 ? "," : "") + (quote ? "\"" + fields[f] + "\"" : fields[f]);
        }
        for (int pad = 0; i == 0 && pad < form.padding; ++pad)
            text += form.quotePadding ? ",\"\"" : ",";
        text += form.crLf ? "\r\n" : "\n";
    }
    if (form.blankLastLine)
        text += form.crLf ? "\r\n" : "\n";
    return form.cp932 ? utf8ToCp932(text) : text;
}

bool writeSeed(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return out.good();
}

struct Run {
    const char* name;
    int count;
    Answering answering;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RUN_FILE_FOLDER CLASS_FOLDER_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string runFiles = argv[1];
    const std::string folders = argv[2];
    const Answering mixed = [](int k) {
        return k % 7 == 0    ? Answer::Passed
               : k % 9 == 0  ? Answer::RemainderNotANumber
               : k % 11 == 0 ? Answer::NegativeQuotient
               : k % 4 == 0  ? Answer::WrongRemainder
                             : Answer::Right;
    };
    std::vector<Run> runs;
    for (const int count : {12, Drill::kMaxProblems}) {
        runs.push_back({"right", count, [](int) { return Answer::Right; }});
        runs.push_back({"wrong", count, [](int) { return Answer::WrongRemainder; }});
        runs.push_back({"passed", count, [](int) { return Answer::Passed; }});
        runs.push_back({"mixed", count, mixed});
    }
    runs.push_back({"none", 0, mixed});

    bool written = true;
    std::vector<std::string> shortRuns;
    std::string fullRun;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        const std::vector<std::string> lines = playedLines(run.count, run.answering, static_cast<int>(r));
        const std::string size = run.count == Drill::kMaxProblems ? "-500" : run.count == 0 ? "" : "-short";
        for (const Form& form : kForms) {
            const std::string bytes = savedBytes(lines, form);
            written &= writeSeed(runFiles + "/" + run.name + size + "-" + form.name, bytes);
            if (std::string(form.name) == "drill" && run.count == 12)
                shortRuns.push_back(bytes);
            if (std::string(form.name) == "excel-utf8" && run.count == Drill::kMaxProblems && fullRun.empty())
                fullRun = bytes;
        }
    }

    using Kind = FolderItem::Kind;
    // A class as a lesson leaves it: runs in the folder and one level down,
    // one damaged, a spreadsheet and notes beside them, a folder too deep,
    // hidden copies, links up, across and to nothing, a pipe.
    const std::vector<FolderItem> lesson{
        {Kind::File, 0, "あおい.csv", shortRuns[0]},
        {Kind::File, 0, "B.CSV", shortRuns[1]},
        {Kind::File, 0, "かとう.csv", shortRuns[2].substr(0, shortRuns[2].size() / 2)},
        {Kind::File, 0, "成績.xlsx", "PK\x03\x04"},
        {Kind::File, 0, "notes.txt", "not read"},
        {Kind::File, 0, "._あおい.csv", std::string("\0\5\x16\7", 4)},
        {Kind::Folder, 0, "1組", {}},
        {Kind::File, 1, "さとう.csv", shortRuns[3]},
        {Kind::Folder, 1, "前", {}},
        {Kind::File, 2, "すずき.csv", shortRuns[0]},
        {Kind::Link, 1, "up", "\x90"},
        {Kind::Link, 0, "1組のリンク", std::string(1, '\6')},
        {Kind::Link, 0, "lost.csv", "\xf0"},
        {Kind::Pipe, 0, "pipe.csv", {}},
    };
    // One pupil of a full run in a folder of her own, a file saved twice
    // under two names, and what only looks like a run.
    const std::vector<FolderItem> fullPupil{
        {Kind::Folder, 0, "ゆい", {}},
        {Kind::File, 1, "kekka.csv", fullRun},
        {Kind::HardLink, 1, "kekka1.csv", std::string(1, '\1')},
        {Kind::Link, 1, "loop.csv", "\xb0"},
        {Kind::Socket, 0, "sock.csv", {}},
        {Kind::Sparse, 0, "huge.csv", std::string(2048, 'x')},
        {Kind::Unreadable, 0, "locked.csv", shortRuns[1]},
        {Kind::Folder, 0, "folder.csv", {}},
    };
    written &= writeSeed(folders + "/lesson", folderInput(lesson));
    written &= writeSeed(folders + "/full-pupil", folderInput(fullPupil));
    written &= writeSeed(folders + "/empty", std::string());
    if (!written) {
        std::fprintf(stderr, "%s: could not write the seeds\n", argv[0]);
        return 1;
    }
    return 0;
}
