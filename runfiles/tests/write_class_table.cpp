// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the class table of a small known class to the file named, as the
// teacher's program saves it (classTableRows, then classTableFileBytes for a
// CSV file, classWorkbookBytes for a name ending in ".xlsx"), for the checks
// that LibreOffice Calc and openpyxl read its cells back
// (calc-reads-class-table, check-class-workbook).
//   write_class_table <file>
#include "errors/AppError.h"
#include "runfiles/ClassTableFile.h"
#include "runfiles/ClassWorkbook.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

using namespace mokupita;

namespace {

PupilRun pupil(const std::string& name, std::int32_t answered, std::int32_t right)
{
    PupilRun run;
    run.pupil = name;
    run.savedAtSeconds = 1797471000;  // 2026-12-17 10:30 in Japan
    run.run.answeredCount = answered;
    run.run.rightCount = right;
    return run;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_class_table <file>\n");
        return 2;
    }
    setenv("TZ", "JST-9", 1);
    tzset();
    const std::vector<PupilRun> runs{
        pupil("1組/あおい", 499, 333),
        pupil("髙橋はると", 40, 40),  // 髙: CP932 has it, JIS X 0208 does not
        pupil("ゆい\"ちゃん\"", 16, 1),
        pupil("김민준", 3, 2),  // no CP932 code: written as ???
        pupil("そら", 0, 0),
        // Names a spreadsheet would take for a number or a formula, and one
        // CP932 lacks a character of.
        pupil("05", 20, 13),
        pupil("=1+1", 2, 1),
        pupil("+81", 2, 1),
        pupil("@x", 2, 1),
        pupil("𠮷田", 2, 1),
    };
    std::vector<const PupilRun*> all;
    for (const PupilRun& run : runs)
        all.push_back(&run);
    const std::vector<std::vector<std::string>> texts = classTableRows(all, ".");
    const std::string path = argv[1];
    std::string bytes;
    if (path.size() > 5 && path.substr(path.size() - 5) == ".xlsx") {
        // The columns as the window's table by run holds them.
        const std::vector<TableCell::Kind> kinds{TableCell::Kind::Text, TableCell::Kind::Time,
                                                 TableCell::Kind::Number, TableCell::Kind::Number,
                                                 TableCell::Kind::Number};
        std::vector<TableRow> rows;
        for (std::size_t r = 0; r < texts.size(); ++r) {
            TableRow& row = rows.emplace_back();
            for (std::size_t c = 0; c < texts[r].size(); ++c)
                row.push_back({r == 0 ? TableCell::Kind::Text : kinds[c], texts[r][c]});
        }
        try {
            bytes = classWorkbookBytes(rows, workbookSheetName("4年1組"));
        } catch (const AppError& error) {
            std::fprintf(stderr, "write_class_table: %s\n", error.what());
            return 1;
        }
    } else {
        bytes = classTableFileBytes(texts);
    }
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return out.good() ? 0 : 1;
}
