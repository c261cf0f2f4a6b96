// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the class table of a small known class to the file named, as the
// teacher's program saves it (classTableRows, classTableFileBytes), for the
// check that LibreOffice Calc reads its cells back (calc-reads-class-table).
//   write_class_table <file>
#include "runfiles/ClassTableFile.h"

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
    };
    std::vector<const PupilRun*> all;
    for (const PupilRun& run : runs)
        all.push_back(&run);
    const std::string bytes = classTableFileBytes(classTableRows(all, "."));
    std::ofstream out(argv[1], std::ios::binary);
    out << bytes;
    return out.good() ? 0 : 1;
}
