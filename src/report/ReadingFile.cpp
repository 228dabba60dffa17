// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReadingFile.h"

#include <algorithm>
#include <charconv>

#include "platform/Cp932.h"
#include "platform/CrLf.h"
#include "platform/WholeFile.h"

namespace kirobu {
namespace {

// A reading file holds a few hundred short texts; anything near this is not one.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

// Reads a byte stream field by field under the list-input rules. The separators (comma, double
// quote, space, CR, LF) never occur inside a double-byte CP932 character, so the fields are split
// on the raw bytes and decoded afterwards.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : bytes_(bytes) {
        contentEnd_ = bytes_.find_last_not_of(" \r\n");
        contentEnd_ = contentEnd_ == std::string_view::npos ? 0 : contentEnd_ + 1;
    }

    // True when nothing but spaces and line ends remains: trailing blank lines are no record.
    bool AtEnd() const { return pos_ >= contentEnd_; }

    // The next field, with the comma or line end after it consumed. At the end of the bytes the
    // field is empty.
    std::string_view Next() {
        while (pos_ < bytes_.size() && bytes_[pos_] == ' ') ++pos_;
        const std::string_view value =
            pos_ < bytes_.size() && bytes_[pos_] == '"' ? Quoted() : Unquoted();
        ConsumeSeparator();
        return value;
    }

    // The 1-based line of the current position; a CR LF pair, a lone CR and a lone LF each end a
    // line.
    int Line() {
        for (; counted_ < pos_; ++counted_) {
            const char c = bytes_[counted_];
            const bool pairedCr =
                c == '\r' && counted_ + 1 < bytes_.size() && bytes_[counted_ + 1] == '\n';
            if (c == '\n' || (c == '\r' && !pairedCr)) ++line_;
        }
        return line_;
    }

private:
    // Runs to the next double quote, line ends included; what follows the closing quote up to the
    // next comma or line end is dropped. An unclosed quote runs to the end of the bytes.
    std::string_view Quoted() {
        const std::size_t start = pos_ + 1;
        const std::size_t close = std::min(bytes_.find('"', start), bytes_.size());
        pos_ = std::min(close + 1, bytes_.size());
        SkipToSeparator();
        return bytes_.substr(start, close - start);
    }

    // Runs to the next comma or line end; spaces at its end are dropped.
    std::string_view Unquoted() {
        const std::size_t start = pos_;
        SkipToSeparator();
        std::size_t end = pos_;
        while (end > start && bytes_[end - 1] == ' ') --end;
        return bytes_.substr(start, end - start);
    }

    // To the next comma or line end. A reading runs for hundreds of bytes, so the line end is
    // found first and the other two are looked for only before it, each by memchr.
    void SkipToSeparator() {
        std::string_view field = bytes_.substr(pos_);
        for (const char separator : {'\n', '\r', ','}) {
            field = field.substr(0, field.find(separator));
        }
        pos_ += field.size();
    }

    void ConsumeSeparator() {
        if (pos_ >= bytes_.size()) return;
        const char c = bytes_[pos_++];
        if (c == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    }

    std::string_view bytes_;
    std::size_t contentEnd_ = 0;  // just after the last byte that is no space or line end
    std::size_t pos_ = 0;
    std::size_t counted_ = 0;
    int line_ = 1;
};

// A whole decimal number in the 16-bit signed range, with an optional sign.
std::optional<std::int16_t> ParseNumber(std::string_view field) {
    const bool plus = !field.empty() && field.front() == '+';
    if (plus) field.remove_prefix(1);
    if (plus && !field.empty() && field.front() == '-') return std::nullopt;
    std::int16_t value = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

ReadingFile::ReadingFile(std::string bytes) : bytes_(std::move(bytes)) {}

std::optional<ReadingFile> ReadingFile::Load(const std::string& path) {
    Expected<std::string> bytes = ReadWholeFile(path, "判定文ファイル", kMaxFileBytes);
    if (!bytes.ok()) return std::nullopt;
    return ReadingFile(std::move(bytes).value());
}

std::vector<ReadingRecord> ReadingFile::Records() const {
    std::vector<ReadingRecord> records;
    FieldReader reader(bytes_);
    while (!reader.AtEnd()) {
        const int line = reader.Line();
        const std::optional<std::int16_t> number = ParseNumber(reader.Next());
        records.push_back({number, DecodeCp932(reader.Next()), line});
    }
    return records;
}

// Reads up to the first match, as a lookup reads its file, and decodes only the text chosen. No
// line is counted: a report looks up nine files, and counting was most of the reading.
std::optional<std::string> ReadingFile::Find(std::int16_t value) const {
    FieldReader reader(bytes_);
    std::optional<std::string_view> last;
    while (!reader.AtEnd()) {
        const bool match = ParseNumber(reader.Next()) == value;
        last = reader.Next();
        if (match) break;
    }
    if (!last) return std::nullopt;
    return DecodeCp932(*last);
}

std::string LookupReading(const std::string& dataDir, std::string_view fileName,
                          std::int16_t value) {
    const std::string name(fileName);
    if (const auto file = ReadingFile::Load(dataDir + name)) {
        // A quoted reading may run over lines that end in a lone CR or LF; in the report every
        // line ends in CR LF.
        if (auto text = file->Find(value)) return ToCrLfLineEnds(*text);
    }
    return "（判定文ファイル「" + name + "」を読み込めませんでした）";
}

}  // namespace kirobu
