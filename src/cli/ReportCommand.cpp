// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>
#include <string>

#include "cli/CliCommands.h"
#include "cli/DivineOptions.h"
#include "cli/PersonOptions.h"
#include "platform/Cp932.h"

namespace kirobu {
namespace {

// The report command's options: the person, and the encoding of the output.
struct ReportOptions {
    DivineOptions divine;
    std::string encoding = "utf-8";
};

// Prints the report byte for byte in the chosen encoding; returns the exit code.
int PrintReport(const std::string& text, const std::string& encoding, CliContext& context) {
    // OneOfTexts admits two names, so the other branch is utf-8, where the text goes out as it is.
    if (encoding == "cp932") {
        // The whole text is encoded before the first byte is written, so a character that
        // Shift-JIS lacks leaves the output empty instead of cut off partway.
        const Cp932Encoding encoded = EncodeCp932(text);
        if (!encoded.status.ok()) {
            context.err << "文字「" << encoded.badCharacter
                        << "」は Shift-JIS で表せないため、占いの結果を出力できません\n";
            return 1;
        }
        context.out.write(encoded.bytes.data(), static_cast<std::streamsize>(encoded.bytes.size()));
    } else {
        context.out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    context.out.flush();
    return 0;
}

void RunReport(const ReportOptions& options, CliContext& context) {
    const std::optional<ReportResult> report = DivinePerson(options.divine, context);
    // Without a report DivinePerson has already printed the reason and set the exit code, which
    // must not be overwritten here.
    if (report) context.exitCode = PrintReport(report->text, options.encoding, context);
}

void AddReportOptions(CLI::App& command, CliContext& context) {
    // CLI11 fills the options after this function has returned. The callback's copy of the shared
    // pointer keeps them alive until the command runs.
    auto options = std::make_shared<ReportOptions>();
    AddDivineOptions(command, options->divine);
    CheckValue(command.add_option("--encoding", options->encoding, "出力の文字コード"),
               OneOfTexts({"utf-8", "cp932"}))
        ->type_name("utf-8|cp932");
    command.callback([&context, options] { RunReport(*options, context); });
}

}  // namespace

const CommandEntry kReportCommand{"report", "占いの結果を標準出力に書く", AddReportOptions};

}  // namespace kirobu
