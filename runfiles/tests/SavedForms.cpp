// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedForms.h"

#include "drill/Drill.h"
#include "results/Cp932.h"
#include "results/ResultsFile.h"
#include "tests/support/KnownRun.h"

namespace mokupita {

const PlayedRun& playedRun()
{
    static const PlayedRun kPlayed = [] {
        Drill drill(stoppedClock({10, 30, 0, 0}));
        drill.reseed();
        drill.drawNext();
        for (int n = 1; n <= 40; ++n) {
            const Problem p = drill.shownProblem().value();
            if (n % 7 == 0) {
                drill.drawNext();  // passed over
                continue;
            }
            if (n % 9 == 0) {
                drill.checkAnswer(std::to_string(p.quotient), "x");  // the remainder is not a number
                drill.drawNext();
                continue;
            }
            if (n % 11 == 0) {
                drill.checkAnswer("-2", "3");  // a negative quotient: wrong, but an answer
                drill.drawNext();
                continue;
            }
            const bool right = n % 4 != 0;
            const auto outcome =
                drill.checkAnswer(std::to_string(p.quotient), std::to_string(right ? p.remainder : p.remainder + 1));
            if (outcome.kind == CheckOutcome::Kind::Right)
                drill.countRightAnswer();
            drill.drawNext();
        }
        PlayedRun run;
        run.lines = resultsFileLines(drill);
        run.expected.answeredCount = drill.answeredCount();
        run.expected.rightCount = drill.rightCount();
        for (const Problem& p : drill.answered()) {
            SavedProblem saved;
            saved.number = static_cast<std::int16_t>(p.number);
            saved.divisor = static_cast<std::int8_t>(p.divisor);
            saved.dividend = static_cast<std::int16_t>(p.dividend);
            saved.enteredQuotient = p.enteredQuotient;
            saved.enteredRemainder = p.enteredRemainder;
            saved.right = p.answeredRight();
            run.expected.problems.push_back(saved);
        }
        return run;
    }();
    return kPlayed;
}

namespace {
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
}  // namespace

std::string savedBytes(const std::vector<std::string>& lines, const SavedForm& form)
{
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

}  // namespace mokupita
