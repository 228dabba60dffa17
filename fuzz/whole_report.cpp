// SPDX-License-Identifier: GPL-3.0-or-later
// The whole report from arbitrary field texts, with the reading files of data/: it must return
// normally, and an accepted person's report must open with the name header and hold the five
// section headings in order.
#include <cstdlib>

#include "FuzzInput.h"
#include "report/BuildReport.h"

namespace {

const char* const kHeadings[] = {"　《　画数の判定　》", "　《　陰陽の判定　》",
                                 "　《　同格、同数現象の判定　》", "　《　内容による判定　》",
                                 "　《　各運格による詳細な判定　》"};

}  // namespace

// Input: see FieldsFromFuzzInput.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kirobu::InputFields fields = kirobu::FieldsFromFuzzInput(data, size);

    const kirobu::ReportResult result = kirobu::BuildReport(fields, KIROBU_SOURCE_DIR "/data/");
    if (result.error != kirobu::InputError::None) {
        if (!result.text.empty()) std::abort();
        return 0;
    }
    if (result.text.rfind("\r\n　　" + result.values.Sei + "　" + result.values.Mei, 0) != 0) {
        std::abort();
    }
    std::size_t at = 0;
    for (const char* heading : kHeadings) {
        at = result.text.find(heading, at);
        if (at == std::string::npos) std::abort();
    }
    return 0;
}
