// SPDX-License-Identifier: GPL-3.0-or-later
#include "namedb/CsvFormat.h"

#include <csv.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "namedb/StoredText.h"
#include "person/ListItems.h"
#include "person/PersonLimits.h"
#include "platform/CopyText.h"
#include "platform/Cp932.h"
#include "platform/CrLf.h"
#include "platform/Utf8.h"

namespace kirobu {
namespace {

constexpr std::string_view kNumberColumn = "番号";
// The columns after 番号, in the order ExportCsv writes them.
constexpr std::array<std::string_view, 11> kColumns = {
    "姓", "名", "画数1", "画数2", "画数3", "画数4", "画数5", "画数6", "性別", "年齢", "備考"};
enum Column : std::size_t { kSei, kMei, kStroke1, kSex = 8, kAge, kMemo };
constexpr std::size_t kMaxErrors = 50;
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
// What a spreadsheet reads as the start of a formula.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

// A value of 16 bits as text, with the sign and the quotes of a formula-guarded cell.
constexpr std::size_t kNumberCellBytes = 9;  // "'-32768" quoted, or 未成年
// A text of n CP932 bytes: at most 3 UTF-8 bytes each (half-width kana), a guard quote, the
// two quotes around it.
constexpr std::size_t TextCellBytes(std::size_t cp932Bytes) {
    return 3 * cp932Bytes + 3;
}

}  // namespace

const std::size_t kMaxCsvRowBytes = kNumberCellBytes /* 番号 */ +
                                    2 * TextCellBytes(kNamePartBytes) +
                                    (kSlotCount + 2) * kNumberCellBytes +
                                    TextCellBytes(kMemoBytes) + 11 /* commas */ + 2 /* CRLF */;
const std::size_t kMaxCsvBytes =
    kUtf8Bom.size() + kMaxCsvRowBytes * (static_cast<std::size_t>(kMaxRecordCount) + 1);

namespace {

// A table of the bytes of chars: the export looks at every byte of every cell.
constexpr std::array<bool, 256> ByteSet(std::string_view chars) {
    std::array<bool, 256> set{};
    for (const char c : chars) set[static_cast<unsigned char>(c)] = true;
    return set;
}

constexpr auto kQuotedBytes = ByteSet(",\"\r\n");
constexpr auto kFormulaStartBytes = ByteSet(kFormulaStarts);

// Whether the word of eight bytes holds one below 0x2D, as every byte that needs quotes is: words
// of Japanese text (UTF-8 bytes of 0x80 and above) are passed over whole.
bool HasByteBelowComma(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    return ((word - kOnes * (',' + 1)) & ~word & kOnes * 0x80) != 0;
}

bool NeedsQuotes(std::string_view text) {
    const auto quoted = [](char c) { return kQuotedBytes[static_cast<unsigned char>(c)]; };
    std::size_t i = 0;
    for (std::uint64_t word = 0; i + sizeof word <= text.size(); i += sizeof word) {
        std::memcpy(&word, text.data() + i, sizeof word);
        if (HasByteBelowComma(word) && std::any_of(&text[i], &text[i] + sizeof word, quoted)) {
            return true;
        }
    }
    return std::any_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(), quoted);
}

// Whether a spreadsheet would run the text as a formula once its guard quotes are gone.
bool LooksLikeFormula(std::string_view text) {
    const auto start = std::find_if(text.begin(), text.end(), [](char c) { return c != '\''; });
    return start != text.end() && kFormulaStartBytes[static_cast<unsigned char>(*start)];
}

// The most bytes a cell of the text can take: every byte doubled, a guard quote, two quotes.
constexpr std::size_t CellBound(std::size_t textBytes) {
    return 2 * textBytes + 3;
}

// Writes the text at out, after a guard quote when guarded, in quotes when they need them (a
// quote inside doubled); gives the end. out has room for CellBound(text.size()).
char* WriteQuoted(char* out, bool guarded, std::string_view text) {
    if (!NeedsQuotes(text)) {
        if (guarded) *out++ = '\'';
        return CopyText(out, text);
    }
    *out++ = '"';
    if (guarded) *out++ = '\'';
    for (const char c : text) {
        if (c == '"') *out++ = '"';
        *out++ = c;
    }
    *out++ = '"';
    return out;
}

// One cell of the export: guarded against formulas, then quoted as needed.
char* WriteCell(char* out, std::string_view text) {
    return WriteQuoted(out, LooksLikeFormula(text), text);
}

// The cell's text as it was stored: the one guard quote an export added is removed.
std::string_view Unguarded(std::string_view cell) {
    if (cell.starts_with('\'') && LooksLikeFormula(cell)) cell.remove_prefix(1);
    return cell;
}

void AppendQuoted(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    out.resize(start + CellBound(text.size()));
    out.resize(static_cast<std::size_t>(WriteQuoted(out.data() + start, false, text) - out.data()));
}

void AppendRow(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        AppendQuoted(out, fields[i]);
    }
    out += CrLf;
}

using CsvRows = std::vector<std::vector<std::string>>;

// Collects libcsv's fields and rows.
struct RowSink {
    std::vector<std::string> row;
    CsvRows rows;
};

void OnField(void* field, std::size_t size, void* data) {
    auto* sink = static_cast<RowSink*>(data);
    sink->row.emplace_back(field ? static_cast<const char*>(field) : "", field ? size : 0);
}

void OnRow(int, void* data) {
    auto* sink = static_cast<RowSink*>(data);
    sink->rows.push_back(std::move(sink->row));
    sink->row.clear();
}

// Spaces are data here (a name may start with one), so libcsv must not trim them.
int NoSpaces(unsigned char) {
    return 0;
}

std::string RowLabel(std::size_t row) {
    return std::to_string(row) + "行目";
}

// The message names the row after the last one parsed whole.
Status BadQuoting(std::size_t rowsParsed) {
    return Status::Fail(RowLabel(rowsParsed + 1) +
                        "付近の引用符（\"）の使い方が CSV として正しくありません。");
}

// The rows of a CSV text as libcsv parses it (strict quoting, blanks kept as they are).
Expected<CsvRows> ParseRows(std::string_view text) {
    RowSink sink;
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_EMPTY_IS_NULL) != 0) {
        return BadQuoting(0);
    }
    csv_set_space_func(&parser, NoSpaces);
    const bool parsed =
        csv_parse(&parser, text.data(), text.size(), OnField, OnRow, &sink) == text.size() &&
        csv_fini(&parser, OnField, OnRow, &sink) == 0;
    csv_free(&parser);
    if (!parsed) return BadQuoting(sink.rows.size());
    return std::move(sink.rows);
}

std::string FieldLabel(std::size_t row, std::string_view column) {
    return RowLabel(row) + "の「" + std::string(column) + "」";
}

bool IsBlank(std::string_view text) {
    for (const std::string_view c : SplitCharacters(text)) {
        if (c != " " && c != "\u3000") return false;
    }
    return true;
}

// A character as a message shows it: an invisible one by its name and code point.
std::string Shown(std::string_view character) {
    if (character == "\uFEFF") return "BOM（U+FEFF）";
    const char32_t c = DecodeCodePoint(character);
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
        (c >= 0x2060 && c <= 0x2064)) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        return code;
    }
    return std::string(character);
}

// Checks a text field against CP932 and its byte limit; an empty optional means it is fine.
std::optional<std::string> CheckText(std::string_view text, std::size_t limit,
                                     std::string_view limitText, const std::string& label) {
    const Cp932Encoding encoded = EncodeStoredText(text);
    if (!encoded.status.ok()) {
        return label + "に Shift-JIS で保存できない文字「" + Shown(encoded.badCharacter) +
               "」があります" + SavableVariantNote(encoded.badCharacter) + "。";
    }
    if (encoded.bytes.size() > limit) {
        return label + "は" + std::string(limitText) + "までです。";
    }
    return std::nullopt;
}

// A text holding bytes kept from an odd record (see StoredText.h).
constexpr const char* kStoredByteWarning = "に入力画面では扱えないバイトがあります";

struct RowCheck {
    NameRecord record;
    std::vector<std::string> errors;    // what cannot be stored: the file is refused
    std::vector<std::string> warnings;  // stored, but the window would not take it
};

void CheckName(RowCheck& check, std::string_view value, std::size_t row, std::string_view column,
               std::string& target) {
    const std::string label = FieldLabel(row, column);
    if (auto error = CheckText(value, kNamePartBytes, LimitText(kNamePartBytes), label)) {
        check.errors.push_back(*error);
        return;
    }
    if (IsBlank(value)) check.warnings.push_back(label + "が空です");
    if (HasStoredByte(value)) check.warnings.push_back(label + kStoredByteWarning);
    target = value;
}

// A whole number of 16 bits, as the record stores it; nullopt for anything else.
std::optional<std::int16_t> ParseInt16(std::string_view text) {
    std::int16_t number = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, number);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return number;
}

bool HasFullWidthDigit(std::string_view text) {
    for (const std::string_view c : SplitCharacters(text)) {
        const char32_t code = DecodeCodePoint(c);
        if (code >= U'０' && code <= U'９') return true;
    }
    return false;
}

void CheckStroke(RowCheck& check, std::string_view value, std::size_t row, std::size_t i) {
    const std::string label = FieldLabel(row, kColumns[kStroke1 + i]);
    const std::optional<std::int16_t> number = value.empty() ? std::int16_t{0} : ParseInt16(value);
    if (!number) {
        check.errors.push_back(label + "は半角数字の 0 から " + std::to_string(kMaxStrokes) +
                               " までの数か空欄です" +
                               (HasFullWidthDigit(value) ? "（全角の数字は使えません）。" : "。"));
        return;
    }
    if (*number < 0 || *number > kMaxStrokes)
        check.warnings.push_back(label + "が " + std::string(value));
    check.record.strokes[i] = *number;
}

// Empty is no choice (0), an item its code; a number is a code as stored (the window only
// stores 1 and 2).
void CheckChoice(RowCheck& check, std::string_view value, std::size_t row, std::size_t column,
                 const ListItems& items, std::int16_t& target) {
    const std::string label = FieldLabel(row, kColumns[column]);
    const int index = IndexOfItem(items, value);
    if (value.empty() || index >= 0) {
        target = CodeOfIndex(index);
        return;
    }
    if (const std::optional<std::int16_t> code = ParseInt16(value)) {
        if (*code != 0 && *code != 1 && *code != 2)
            check.warnings.push_back(label + "が " + std::string(value));
        target = *code;
        return;
    }
    std::string error =
        label + "は「" + std::string(items[0]) + "」「" + std::string(items[1]) + "」か空欄です";
    // A spreadsheet user's natural spelling gets its own hint.
    if (value == std::string(items[0]) + "性" || value == std::string(items[1]) + "性") {
        error += "（「" + std::string(value) + "」ではなく「" +
                 std::string(value.substr(0, value.size() - 3)) + "」と書きます）";
    }
    check.errors.push_back(error + "。");
}

RowCheck CheckRow(const std::array<std::string_view, kColumns.size()>& fields, std::size_t row) {
    RowCheck check;
    CheckName(check, fields[kSei], row, kColumns[kSei], check.record.姓);
    CheckName(check, fields[kMei], row, kColumns[kMei], check.record.名);
    for (std::size_t i = 0; i < kSlotCount; ++i) CheckStroke(check, fields[kStroke1 + i], row, i);
    CheckChoice(check, fields[kSex], row, kSex, kSexItems, check.record.性別);
    CheckChoice(check, fields[kAge], row, kAge, kAgeItems, check.record.年齢);
    // Line breaks as the memo box stores them: CR LF, whatever the spreadsheet wrote.
    const std::string memo = ToCrLfLineEnds(std::string(fields[kMemo]));
    if (auto error =
            CheckText(memo, kMemoBytes, LimitText(kMemoBytes), FieldLabel(row, kColumns[kMemo]))) {
        check.errors.push_back(*error);
    } else {
        if (HasStoredByte(memo)) {
            check.warnings.push_back(FieldLabel(row, kColumns[kMemo]) + kStoredByteWarning);
        }
        check.record.備考 = memo;
    }
    return check;
}

// Where each of kColumns stands in the file's rows; npos for the ignored 番号.
struct HeaderMap {
    std::array<std::size_t, kColumns.size()> position{};
    std::vector<std::string> errors;
};

HeaderMap MapHeader(const std::vector<std::string>& header) {
    HeaderMap map;
    map.position.fill(std::string::npos);
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] == kNumberColumn) continue;
        const auto known = std::find(kColumns.begin(), kColumns.end(), header[i]);
        if (known == kColumns.end()) {
            std::string shown;
            for (const std::string_view c : SplitCharacters(header[i])) shown += Shown(c);
            map.errors.push_back("1行目の見出しに不明な列「" + shown + "」があります。");
            continue;
        }
        std::size_t& position = map.position[static_cast<std::size_t>(known - kColumns.begin())];
        if (position != std::string::npos) {
            map.errors.push_back("1行目の見出しに「" + header[i] + "」が２回あります。");
        }
        position = i;
    }
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        if (map.position[c] == std::string::npos) {
            map.errors.push_back("1行目の見出しに「" + std::string(kColumns[c]) +
                                 "」の列がありません。");
        }
    }
    return map;
}

bool IsWellFormedUtf8(std::string_view text) {
    for (const std::string_view c : SplitCharacters(text)) {
        if (DecodeCodePoint(c) == U'\uFFFD' && c != "\uFFFD") return false;
    }
    return true;
}

// The lines of a list for a message, the first kMaxErrors of them and how many more.
std::string Listed(std::vector<std::string> lines, std::string_view more) {
    if (lines.size() > kMaxErrors) {
        const std::size_t rest = lines.size() - kMaxErrors;
        lines.resize(kMaxErrors);
        lines.push_back("ほかに " + std::to_string(rest) + std::string(more));
    }
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

Status Refused(std::vector<std::string> errors) {
    return Status::Fail(Listed(std::move(errors), " 件の誤りがあります。"));
}

// The text of the file as UTF-8: with a BOM or well-formed it is UTF-8, else CP932 if it decodes.
Expected<std::string> AsUtf8(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom)) {
        bytes.remove_prefix(kUtf8Bom.size());
        if (!IsWellFormedUtf8(bytes)) {
            return Status::Fail(
                "ファイルは BOM 付きの UTF-8 のはずですが、UTF-8 として正しくありません。");
        }
        return std::string(bytes);
    }
    if (IsWellFormedUtf8(bytes)) return std::string(bytes);
    std::string decoded = DecodeCp932(bytes);
    if (decoded.find("\uFFFD") == std::string::npos) return decoded;
    return Status::Fail(
        "ファイルの文字コードが UTF-8 でも Shift-JIS（CP932）でもありません。どちらかで保存し直して"
        "ください。");
}

// A line longer than any row of a record is refused before the parser sees it.
std::optional<std::string> OverlongLine(std::string_view text) {
    std::size_t line = 1;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        if (end > kMaxCsvRowBytes) {
            return std::to_string(line) + "行目が長すぎます（" + std::to_string(end) +
                   " バイト、1件のデータは最大 " + std::to_string(kMaxCsvRowBytes) + " バイト）。";
        }
        text.remove_prefix(std::min(end + 1, text.size()));
        ++line;
    }
    return std::nullopt;
}

}  // namespace

std::string QuoteCsvField(std::string_view field) {
    std::string quoted;
    AppendQuoted(quoted, field);
    return quoted;
}

namespace {

// Calls text with each column's text after 番号 and number with each count shown as a number, in
// the order of kColumns.
template <typename Text, typename Number>
void ForEachCsvField(const NameRecord& record, Text&& text, Number&& number) {
    text(TrimTrailingSpaces(record.姓));
    text(TrimTrailingSpaces(record.名));
    for (const std::int16_t value : record.strokes) number(value);
    for (const auto& [items, code] :
         {std::pair{&kSexItems, record.性別}, {&kAgeItems, record.年齢}}) {
        if (code >= 0 && code <= 2) {
            text(ItemOfCode(*items, code));
        } else {
            number(code);
        }
    }
    text(TrimTrailingSpaces(record.備考));
}

}  // namespace

std::vector<std::string> CsvFields(const NameRecord& record) {
    std::vector<std::string> fields;
    ForEachCsvField(
        record, [&fields](std::string_view text) { fields.emplace_back(text); },
        [&fields](std::int16_t value) { fields.push_back(std::to_string(value)); });
    return fields;
}

void AppendCsvHeader(std::string& csv, CsvFlavour flavour) {
    std::vector<std::string> header{std::string(kNumberColumn)};
    header.insert(header.end(), kColumns.begin(), kColumns.end());
    if (flavour == CsvFlavour::ExcelUtf8) csv += kUtf8Bom;
    AppendRow(csv, header);
}

// Each cell's bound and its comma, the number and the CR LF.
std::size_t CsvRowBound(const NameRecord& record) {
    constexpr std::size_t kNumberCells = 1 + kSlotCount + 2;
    return CellBound(record.姓.size()) + CellBound(record.名.size()) +
           CellBound(record.備考.size()) + kNumberCells * CellBound(kNumberCellBytes) +
           kColumns.size() + CrLf.size();
}

char* WriteCsvRow(char* out, std::size_t number, const NameRecord& record) {
    out = std::to_chars(out, out + CellBound(kNumberCellBytes), number).ptr;
    ForEachCsvField(
        record,
        [&out](std::string_view text) {
            *out++ = ',';
            out = WriteCell(out, text);
        },
        [&out](std::int16_t value) {
            // The cell WriteCell makes of the number's text: a minus sign starts a formula.
            *out++ = ',';
            if (value < 0) *out++ = '\'';
            out = std::to_chars(out, out + kNumberCellBytes, value).ptr;
        });
    return std::copy(CrLf.begin(), CrLf.end(), out);
}

// The row is written straight into the text, which first grows by the most it can take.
void AppendCsvRow(std::string& csv, std::size_t number, const NameRecord& record) {
    const std::size_t start = csv.size();
    csv.resize(start + CsvRowBound(record));
    csv.resize(
        static_cast<std::size_t>(WriteCsvRow(csv.data() + start, number, record) - csv.data()));
}

std::string ExportCsv(const std::vector<NameRecord>& records, CsvFlavour flavour) {
    std::string csv;
    csv.reserve(records.size() * 64 + 128);
    AppendCsvHeader(csv, flavour);
    for (std::size_t i = 0; i < records.size(); ++i) AppendCsvRow(csv, i + 1, records[i]);
    return csv;
}

Expected<CsvImport> ImportCsv(std::string_view bytes) {
    const Expected<std::string> utf8 = AsUtf8(bytes);
    if (!utf8.ok()) return utf8.status();
    const std::string_view text = *utf8;
    if (auto overlong = OverlongLine(text)) return Refused({*overlong});
    const Expected<CsvRows> parsed = ParseRows(text);
    if (!parsed.ok()) return Refused({parsed.message()});
    const CsvRows& rows = *parsed;
    if (rows.empty()) return Refused({"見出しの行がありません。"});
    const HeaderMap map = MapHeader(rows.front());
    if (!map.errors.empty()) return Refused(map.errors);

    CsvImport result;
    std::vector<std::string> errors;
    const std::size_t width = rows.front().size();
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string>& row = rows[r];
        if (row.size() != width) {
            errors.push_back(RowLabel(r + 1) + "の列の数が見出しと違います（見出し " +
                             std::to_string(width) + " 列、この行 " + std::to_string(row.size()) +
                             " 列）。");
            continue;
        }
        std::array<std::string_view, kColumns.size()> fields;
        for (std::size_t c = 0; c < kColumns.size(); ++c)
            fields[c] = Unguarded(row[map.position[c]]);
        RowCheck check = CheckRow(fields, r + 1);
        errors.insert(errors.end(), check.errors.begin(), check.errors.end());
        if (!check.warnings.empty()) {
            std::string warning;
            for (const std::string& w : check.warnings)
                warning += (warning.empty() ? "" : "、") + w;
            result.warnings.push_back(warning);
        }
        result.records.push_back(std::move(check.record));
    }
    if (!errors.empty()) return Refused(std::move(errors));
    return result;
}

}  // namespace kirobu
