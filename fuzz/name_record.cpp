// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding any bytes as a record and trimming its texts must not crash; a decoded record that
// encodes again must give 80 bytes that decode to the same record, texts included. A record
// that cannot be encoded must name the character and give a message.
#include <cstdlib>

#include "namedb/NameRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const kirobu::NameRecord record = kirobu::DecodeNameRecord(bytes);
    (void)kirobu::TrimTrailingSpaces(record.姓);
    (void)kirobu::TrimTrailingSpaces(record.名);
    (void)kirobu::TrimSpaces(record.備考);

    const kirobu::Expected<std::string> encoded = kirobu::EncodeNameRecord(record);
    if (!encoded.ok()) {
        if (encoded.message().empty()) std::abort();
        return 0;
    }
    if (encoded->size() != kirobu::kNameRecordSize) std::abort();
    const kirobu::NameRecord again = kirobu::DecodeNameRecord(*encoded);
    if (again.strokes != record.strokes || again.性別 != record.性別 || again.年齢 != record.年齢 ||
        again.姓 != record.姓 || again.名 != record.名 || again.備考 != record.備考) {
        std::abort();
    }
    return 0;
}
