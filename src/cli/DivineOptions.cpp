// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/DivineOptions.h"

#include "cli/StrokeLayers.h"
#include "namedb/NameFile.h"
#include "namedb/RecordView.h"

namespace kirobu {

// Registers the options that name a person and, once they are parsed, turns them into a report.
// AddDivineOptions must come first, because DivinePerson asks the option objects it leaves in
// DivineOptions how often each was given. The person comes either from a stored record or from the
// typed fields; both ways end in one InputFields, which BuildReport judges. Contradictory or
// incomplete options throw, while a failed read or a refused input leaves through nullopt.
void AddDivineOptions(CLI::App& command, DivineOptions& options) {
    options.recordOption = CheckValue(command.add_option("--record", options.record,
                                                         "Name.txt のデータ番号 N の人を占う"),
                                      RecordNumber())
                               ->type_name("N");
    options.person.AddTo(command);
    options.dataDir.AddTo(command, "判定文ファイルと Name.txt", DataFiles::Both);
    AddStrokeCountingOptions(command, options.counting);
}

std::optional<ReportResult> DivinePerson(const DivineOptions& options, CliContext& context) {
    const bool byRecord = options.recordOption->count() > 0;
    if (byRecord && options.person.AnyGiven()) {
        throw UsageError(
            "--record と、--sei、--mei、--strokes、--sex、--age は同時に指定できません");
    }
    if (!byRecord &&
        (options.person.seiOption->count() == 0 || options.person.meiOption->count() == 0)) {
        throw UsageError(
            "姓と名を --sei と --mei で、またはデータ番号を --record で指定してください");
    }
    const DataPaths paths = options.dataDir.Paths(context);
    InputFields fields;
    if (byRecord) {
        if (!PrepareNameDir(paths, context)) return std::nullopt;
        // RecordNumber checks the text when the option is parsed, so std::stoi meets nothing but
        // digits here; leading zeros are allowed and "007" reads record 7.
        const ReadResult read =
            ReadStoredRecord(paths.userDir, static_cast<std::int16_t>(std::stoi(options.record)));
        if (!read.status.ok()) {
            context.err << read.status.message() << '\n';
            context.exitCode = 1;
            return std::nullopt;
        }
        fields = FieldsFromRecord(read.record);
    } else {
        // TextsToFill is empty when --strokes gives the counts, and LoadStrokeLayers then returns
        // without reading the kanji data.
        const Expected<StrokeLayers> layers =
            LoadStrokeLayers(options.counting, options.person.TextsToFill(), paths, context);
        if (!layers.ok()) return std::nullopt;
        fields = options.person.Fields(layers->BeyondTable(), layers->school);
    }
    ReportResult report = BuildReport(fields, paths.readOnlyDir, options.counting.school);
    if (report.error != InputError::None) {
        context.err << InputErrorMessage(report.error) << '\n' << report.reason << '\n';
        context.exitCode = 1;
        return std::nullopt;
    }
    return report;
}

}  // namespace kirobu
