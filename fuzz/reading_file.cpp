// Any bytes as a reading file: reading must not crash, and the lookup must give the first record
// carrying the value, else the last record.
#include <cstdlib>

#include "report/ReadingFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kirobu::ReadingFile file(std::string(reinterpret_cast<const char*>(data), size));
    const std::vector<kirobu::ReadingRecord> records = file.Records();
    for (std::int16_t value : {std::int16_t{0}, std::int16_t{1}, std::int16_t{32}, std::int16_t{90},
                               std::int16_t{-1}, std::int16_t{32767}}) {
        const std::optional<std::string> found = file.Find(value);
        if (records.empty()) {
            if (found) std::abort();
            continue;
        }
        const kirobu::ReadingRecord* expected = &records.back();
        for (const kirobu::ReadingRecord& record : records) {
            if (record.number == value) {
                expected = &record;
                break;
            }
        }
        if (!found || *found != expected->text) std::abort();
    }
    return 0;
}
