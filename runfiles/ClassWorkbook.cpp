// SPDX-License-Identifier: GPL-3.0-or-later
// The class table as an Excel workbook. libxlsxwriter writes only to a file
// of a name it is given; the workbook is made in a temporary file and handed
// back as bytes, so that the window writes it as it writes the CSV: whole,
// or not at all, in place of an older file.
#include "ClassWorkbook.h"

#include "errors/AppError.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <system_error>
#include <unistd.h>

namespace mokupita {

namespace {

// The characters Excel refuses in a sheet's name.
constexpr std::string_view kRefusedInSheetName = "[]:*?/\\";
constexpr std::size_t kSheetNameUnits = 31;
// Columns are never narrower than a short header, nor wider than a screen.
constexpr int kNarrowestColumn = 6;
constexpr int kWidestColumn = 60;

// One character of UTF-8 text: its code point and its bytes; a byte that
// begins no character stands on its own, as U+FFFD.
struct Character {
    char32_t code;
    std::size_t length;
};

Character characterAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    char32_t code = lead;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07;
    } else if (lead >= 0x80) {
        return {U'\uFFFD', 1};
    }
    if (at + length > text.size())
        return {U'\uFFFD', 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xc0) != 0x80)
            return {U'\uFFFD', 1};
        code = (code << 6) | (next & 0x3f);
    }
    return {code, length};
}

// East Asian Wide and Fullwidth, as far as a class's names and the table's
// headers go: Hangul, the CJK blocks with kana and kanji, the full-width
// forms and the ideographs beyond the Basic Multilingual Plane.
bool isWide(char32_t code)
{
    return (code >= 0x1100 && code <= 0x115f) || (code >= 0x2e80 && code <= 0x303e)
           || (code >= 0x3041 && code <= 0x33ff) || (code >= 0x3400 && code <= 0x4dbf)
           || (code >= 0x4e00 && code <= 0x9fff) || (code >= 0xa000 && code <= 0xa4cf)
           || (code >= 0xac00 && code <= 0xd7a3) || (code >= 0xf900 && code <= 0xfaff)
           || (code >= 0xfe30 && code <= 0xfe4f) || (code >= 0xff00 && code <= 0xff60)
           || (code >= 0xffe0 && code <= 0xffe6) || (code >= 0x20000 && code <= 0x3fffd);
}

bool equalsIgnoringCase(std::string_view text, std::string_view word)
{
    return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// "YYYY/MM/DD HH:MM", as the table writes a time.
bool parseTime(std::string_view text, lxw_datetime* time)
{
    if (text.size() != 16 || text[4] != '/' || text[7] != '/' || text[10] != ' ' || text[13] != ':')
        return false;
    const auto number = [text](std::size_t at, std::size_t length, int* into) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return false;
            value = value * 10 + (text[i] - '0');
        }
        *into = value;
        return true;
    };
    lxw_datetime parsed{};
    if (!number(0, 4, &parsed.year) || !number(5, 2, &parsed.month) || !number(8, 2, &parsed.day)
        || !number(11, 2, &parsed.hour) || !number(14, 2, &parsed.min))
        return false;
    if (parsed.month < 1 || parsed.month > 12 || parsed.day < 1 || parsed.day > 31 || parsed.hour > 23
        || parsed.min > 59)
        return false;
    *time = parsed;
    return true;
}

// A number's format as its text shows it: its decimals, and a "+" before a
// number above zero where the text has one.
std::string numberFormat(std::string_view text)
{
    const std::size_t point = text.find('.');
    std::string digits = "0";
    if (point != std::string_view::npos)
        digits += "." + std::string(text.size() - point - 1, '0');
    if (!text.empty() && text.front() == '+')
        return "+" + digits + ";-" + digits + ";" + digits;
    return digits;
}

[[noreturn]] void cannotMake(lxw_error error)
{
    std::string why;
    switch (error) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
        why = "一時ファイルを作れません。ディスクの空きを確かめてください";
        break;
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        why = "メモリーが足りません";
        break;
    default:
        // Not the teacher's doing: the library's own words, for whoever
        // looks into it.
        why = std::string("libxlsxwriter: ") + lxw_strerror(error);
        break;
    }
    throw AppError("Excel のファイルを作れませんでした（" + why + "）");
}

void check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        cannotMake(error);
}

// The temporary file the workbook is made in, in the system's temporary
// folder (TMPDIR), removed with this.
class TemporaryFile {
public:
    TemporaryFile()
    {
        std::error_code failed;
        m_folder = std::filesystem::temp_directory_path(failed).string();
        if (failed)
            cannotMake(LXW_ERROR_CREATING_TMPFILE);
        std::string name = (std::filesystem::path(m_folder) / "mokupita-table-XXXXXX.xlsx").string();
        const int descriptor = mkstemps(name.data(), 5);
        if (descriptor < 0)
            cannotMake(LXW_ERROR_CREATING_TMPFILE);
        ::close(descriptor);
        m_path = std::move(name);
    }
    ~TemporaryFile() { std::remove(m_path.c_str()); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return m_path; }
    const std::string& folder() const { return m_folder; }

private:
    std::string m_folder;
    std::string m_path;
};

struct WorkbookCloser {
    void operator()(lxw_workbook* workbook) const { workbook_close(workbook); }
};

}  // namespace

std::string workbookSheetName(std::string_view className)
{
    std::string name;
    std::size_t units = 0;
    for (std::size_t at = 0; at < className.size();) {
        const Character character = characterAt(className, at);
        const std::size_t width = character.code > 0xffff ? 2 : 1;
        if (units + width > kSheetNameUnits)
            break;
        const bool refused =
            character.code < 0x20 || character.code == 0x7f || character.code == U'\uFFFD'
            || (character.code < 0x80
                && kRefusedInSheetName.find(static_cast<char>(character.code)) != std::string_view::npos);
        if (refused)
            name += '_';
        else
            name.append(className.substr(at, character.length));
        units += width;
        at += character.length;
    }
    // Excel refuses a "'" at either end; what is left may then be empty.
    const std::size_t first = name.find_first_not_of('\'');
    name = first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of('\'') - first + 1);
    if (name.empty() || equalsIgnoringCase(name, "History"))
        return kFallbackSheetName;
    return name;
}

int displayWidth(std::string_view text)
{
    int width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Character character = characterAt(text, at);
        width += isWide(character.code) ? 2 : 1;
        at += character.length;
    }
    return width;
}

std::string classWorkbookBytes(const std::vector<TableRow>& rows, const std::string& sheetName)
{
    const TemporaryFile file;
    {
        // libxlsxwriter's own temporary files go to the same folder.
        lxw_workbook_options options{};
        std::string folder = file.folder();
        options.tmpdir = folder.data();
        std::unique_ptr<lxw_workbook, WorkbookCloser> workbook(workbook_new_opt(file.path().c_str(), &options));
        if (!workbook)
            cannotMake(LXW_ERROR_MEMORY_MALLOC_FAILED);
        check(workbook_validate_sheet_name(workbook.get(), sheetName.c_str()));
        lxw_worksheet* sheet = workbook_add_worksheet(workbook.get(), sheetName.c_str());
        if (!sheet)
            cannotMake(LXW_ERROR_PARAMETER_VALIDATION);
        lxw_format* header = workbook_add_format(workbook.get());
        format_set_bold(header);
        lxw_format* timeFormat = workbook_add_format(workbook.get());
        format_set_num_format(timeFormat, "yyyy/mm/dd hh:mm");
        std::map<std::string, lxw_format*> numberFormats;
        const auto formatFor = [&](std::string_view text) {
            const std::string code = numberFormat(text);
            lxw_format*& format = numberFormats[code];
            if (!format) {
                format = workbook_add_format(workbook.get());
                format_set_num_format(format, code.c_str());
            }
            return format;
        };

        std::vector<int> widths;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const auto row = static_cast<lxw_row_t>(r);
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const auto column = static_cast<lxw_col_t>(c);
                const TableCell& cell = rows[r][c];
                if (widths.size() <= c)
                    widths.resize(c + 1, kNarrowestColumn);
                widths[c] = std::max(widths[c], displayWidth(cell.text));
                if (cell.text.empty())
                    continue;
                double number = 0;
                lxw_datetime when{};
                if (r == 0)
                    check(worksheet_write_string(sheet, row, column, cell.text.c_str(), header));
                else if (cell.kind == TableCell::Kind::Number && tableNumber(cell.text, &number))
                    check(worksheet_write_number(sheet, row, column, number, formatFor(cell.text)));
                else if (cell.kind == TableCell::Kind::Time && parseTime(cell.text, &when))
                    check(worksheet_write_datetime(sheet, row, column, &when, timeFormat));
                else
                    check(worksheet_write_string(sheet, row, column, cell.text.c_str(), nullptr));
            }
        }
        for (std::size_t c = 0; c < widths.size(); ++c) {
            // Two more for the cell's margins and a bold header's wider
            // strokes.
            const int width = std::min(widths[c] + 2, kWidestColumn);
            const auto column = static_cast<lxw_col_t>(c);
            check(worksheet_set_column(sheet, column, column, width, nullptr));
        }
        worksheet_freeze_panes(sheet, 1, 0);
        check(workbook_close(workbook.release()));
    }
    std::ifstream in(file.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof())
        cannotMake(LXW_ERROR_READING_TMPFILE);
    return bytes;
}

}  // namespace mokupita
