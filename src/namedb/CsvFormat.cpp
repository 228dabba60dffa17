#include "namedb/CsvFormat.h"

#include <csv.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "person/ListItems.h"
#include "person/PersonLimits.h"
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

void AppendQuoted(std::string& out, std::string_view field) {
    const bool needsQuotes = std::any_of(field.begin(), field.end(), [](char c) {
        return c == ',' || c == '"' || c == '\r' || c == '\n';
    });
    if (!needsQuotes) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void AppendRow(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        AppendQuoted(out, fields[i]);
    }
    out += CrLf;
}

// The rows of a CSV text as libcsv parses it (strict quoting, blanks kept as they are).
struct ParsedCsv {
    std::vector<std::vector<std::string>> rows;
    bool ok = true;
};

// Collects libcsv's fields and rows.
struct RowSink {
    std::vector<std::string> row;
    std::vector<std::vector<std::string>> rows;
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

ParsedCsv ParseRows(std::string_view text) {
    ParsedCsv parsed;
    RowSink sink;
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_EMPTY_IS_NULL) != 0) {
        parsed.ok = false;
        return parsed;
    }
    csv_set_space_func(&parser, NoSpaces);
    if (csv_parse(&parser, text.data(), text.size(), OnField, OnRow, &sink) != text.size() ||
        csv_fini(&parser, OnField, OnRow, &sink) != 0) {
        parsed.ok = false;
    }
    csv_free(&parser);
    parsed.rows = std::move(sink.rows);
    return parsed;
}

std::string RowLabel(std::size_t row) {
    return std::to_string(row) + "行目";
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

// Checks a text field against CP932 and its byte limit; an empty optional means it is fine.
std::optional<std::string> CheckText(std::string_view text, std::size_t limit,
                                     std::string_view limitText, const std::string& label) {
    const Cp932Encoding encoded = EncodeCp932(text);
    if (!encoded.ok) {
        return label + "に Shift-JIS で保存できない文字「" + encoded.badCharacter +
               "」があります。";
    }
    if (encoded.bytes.size() > limit) {
        return label + "は" + std::string(limitText) + "までです。";
    }
    return std::nullopt;
}

struct RowCheck {
    NameRecord record;
    std::vector<std::string> errors;
};

void CheckName(RowCheck& check, const std::string& value, std::size_t row, std::string_view column,
               std::string& target) {
    const std::string label = FieldLabel(row, column);
    if (IsBlank(value)) {
        check.errors.push_back(label + "が空です。");
        return;
    }
    if (auto error = CheckText(value, kNamePartBytes, LimitText(kNamePartBytes), label)) {
        check.errors.push_back(*error);
        return;
    }
    target = value;
}

void CheckStroke(RowCheck& check, const std::string& value, std::size_t row, std::size_t i) {
    unsigned number = 0;
    const char* end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, number);
    if (value.empty()) {
        number = 0;
    } else if (ec != std::errc() || ptr != end || number > static_cast<unsigned>(kMaxStrokes)) {
        check.errors.push_back(FieldLabel(row, kColumns[kStroke1 + i]) + "は 0 から " +
                               std::to_string(kMaxStrokes) + " までの数か空欄です。");
        return;
    }
    check.record.strokes[i] = static_cast<std::int16_t>(number);
}

// Empty is no choice (0); else the text must be one of the list's items.
void CheckChoice(RowCheck& check, const std::string& value, std::size_t row, std::size_t column,
                 const ListItems& items, std::int16_t& target) {
    const int index = IndexOfItem(items, value);
    if (value.empty() || index >= 0) {
        target = CodeOfIndex(index);
        return;
    }
    check.errors.push_back(FieldLabel(row, kColumns[column]) + "は「" + std::string(items[0]) +
                           "」「" + std::string(items[1]) + "」か空欄です。");
}

RowCheck CheckRow(const std::array<std::string, kColumns.size()>& fields, std::size_t row) {
    RowCheck check;
    CheckName(check, fields[kSei], row, kColumns[kSei], check.record.姓);
    CheckName(check, fields[kMei], row, kColumns[kMei], check.record.名);
    for (std::size_t i = 0; i < kSlotCount; ++i) CheckStroke(check, fields[kStroke1 + i], row, i);
    CheckChoice(check, fields[kSex], row, kSex, kSexItems, check.record.性別);
    CheckChoice(check, fields[kAge], row, kAge, kAgeItems, check.record.年齢);
    // Line breaks as the memo box stores them: CR LF, whatever the spreadsheet wrote.
    const std::string memo = ToCrLfLineEnds(fields[kMemo]);
    if (auto error =
            CheckText(memo, kMemoBytes, LimitText(kMemoBytes), FieldLabel(row, kColumns[kMemo]))) {
        check.errors.push_back(*error);
    } else {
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
            map.errors.push_back("1行目の見出しに知らない列「" + header[i] + "」があります。");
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

std::string_view WithoutBom(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    return text.substr(0, kBom.size()) == kBom ? text.substr(kBom.size()) : text;
}

CsvImport Refused(std::vector<std::string> errors) {
    if (errors.size() > kMaxErrors) {
        const std::size_t more = errors.size() - kMaxErrors;
        errors.resize(kMaxErrors);
        errors.push_back("ほかに " + std::to_string(more) + " 件の誤りがあります。");
    }
    return {false, {}, std::move(errors)};
}

}  // namespace

std::string QuoteCsvField(std::string_view field) {
    std::string quoted;
    AppendQuoted(quoted, field);
    return quoted;
}

namespace {

// Calls field with each column's text after 番号, in the order of kColumns. A number's text lives
// only for the call.
template <typename Field>
void ForEachCsvField(const NameRecord& record, Field&& field) {
    field(TrimTrailingSpaces(record.姓));
    field(TrimTrailingSpaces(record.名));
    for (const std::int16_t value : record.strokes) {
        char digits[8];
        field(std::string_view(digits, std::to_chars(digits, digits + sizeof digits, value).ptr));
    }
    field(ItemOfCode(kSexItems, record.性別));
    field(ItemOfCode(kAgeItems, record.年齢));
    field(TrimTrailingSpaces(record.備考));
}

}  // namespace

std::vector<std::string> CsvFields(const NameRecord& record) {
    std::vector<std::string> fields;
    ForEachCsvField(record, [&fields](std::string_view text) { fields.emplace_back(text); });
    return fields;
}

// The rows go straight into the text, with no field copied on the way.
std::string ExportCsv(const std::vector<NameRecord>& records) {
    std::vector<std::string> header{std::string(kNumberColumn)};
    header.insert(header.end(), kColumns.begin(), kColumns.end());
    std::string csv;
    csv.reserve(records.size() * 64 + 128);
    AppendRow(csv, header);
    for (std::size_t i = 0; i < records.size(); ++i) {
        char digits[12];
        csv.append(digits, std::to_chars(digits, digits + sizeof digits, i + 1).ptr);
        ForEachCsvField(records[i], [&csv](std::string_view text) {
            csv += ',';
            AppendQuoted(csv, text);
        });
        csv += CrLf;
    }
    return csv;
}

CsvImport ImportCsv(std::string_view utf8) {
    const std::string_view text = WithoutBom(utf8);
    if (!IsWellFormedUtf8(text)) return Refused({"ファイルが UTF-8 ではありません。"});
    const ParsedCsv parsed = ParseRows(text);
    if (!parsed.ok) {
        return Refused({RowLabel(parsed.rows.size() + 1) +
                        "付近の引用符（\"）の使い方が CSV として正しくありません。"});
    }
    if (parsed.rows.empty()) return Refused({"見出しの行がありません。"});
    const HeaderMap map = MapHeader(parsed.rows.front());
    if (!map.errors.empty()) return Refused(map.errors);

    CsvImport result;
    std::vector<std::string> errors;
    const std::size_t width = parsed.rows.front().size();
    for (std::size_t r = 1; r < parsed.rows.size(); ++r) {
        const std::vector<std::string>& row = parsed.rows[r];
        if (row.size() != width) {
            errors.push_back(RowLabel(r + 1) + "の列の数が見出しと違います（見出し " +
                             std::to_string(width) + " 列、この行 " + std::to_string(row.size()) +
                             " 列）。");
            continue;
        }
        std::array<std::string, kColumns.size()> fields;
        for (std::size_t c = 0; c < kColumns.size(); ++c) fields[c] = row[map.position[c]];
        RowCheck check = CheckRow(fields, r + 1);
        errors.insert(errors.end(), check.errors.begin(), check.errors.end());
        result.records.push_back(std::move(check.record));
    }
    if (!errors.empty()) return Refused(std::move(errors));
    result.ok = true;
    return result;
}

}  // namespace kirobu
