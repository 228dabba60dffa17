// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/StrokeLayers.h"

#include <algorithm>
#include <string>

#include "cli/PersonOptions.h"
#include "strokes/StrokeLookup.h"

namespace kirobu {

// Registers --table-only and --school, and later decides from them what stroke lookups may consult
// beyond the table. LoadStrokeLayers ends with no dictionary, an empty one, a loaded one, or a
// failure it has already printed. The --school callback writes through a reference to the options,
// so they must outlive the parsing.
void AddStrokeCountingOptions(CLI::App& command, StrokeCountingOptions& options) {
    command.add_flag("--table-only", options.tableOnly,
                     "画数を表だけから求める（表にない文字は 0、補わない）");
    std::vector<std::string> tokens;
    for (CountingSchool school : {CountingSchool::Shin, CountingSchool::Kyu}) {
        tokens.emplace_back(CountingSchoolToken(school));
    }
    CheckValue(command.add_option_function<std::string>(
                   "--school",
                   [&options](const std::string& token) {
                       options.school = ParseCountingSchool(token).value_or(kDefaultCountingSchool);
                   },
                   "画数の数え方: shin は新字体（表のとおり、既定）、kyu は旧字体"
                   "（康熙字典・部首は元の字）"),
               OneOfTexts(tokens))
        ->type_name("shin|kyu");
}

Expected<StrokeLayers> LoadStrokeLayers(const StrokeCountingOptions& options,
                                        const std::vector<std::string_view>& texts,
                                        const DataPaths& paths, CliContext& context) {
    if (options.tableOnly && options.school == CountingSchool::Kyu) {
        throw UsageError("--table-only と --school kyu は同時に指定できません");
    }
    StrokeLayers layers;
    layers.school = options.school;
    if (options.tableOnly) return layers;
    // An empty dictionary differs from none: BeyondTable() now gives a pointer that is not null,
    // so the lookups do not take this for --table-only.
    layers.dictionary.emplace();
    if (std::none_of(texts.begin(), texts.end(), [&options](std::string_view text) {
            return NeedsBeyondTable(text, options.school);
        })) {
        return layers;
    }
    Expected<KanjiDictionary> load = LoadKanjiDictionary(paths.readOnlyDir, options.school);
    // A lost old-form file is only a warning to the window, which then counts as Shin; a command
    // asked for kyu fails instead.
    if (!load.ok() || !load.message().empty()) {
        context.err << load.message() << '\n';
        context.exitCode = 1;
        // When just the old-form data is lost, load itself is ok and carries a message. A new
        // failure is made from that message so that callers testing ok() stop.
        return Status::Fail(load.message(), load.error());
    }
    layers.dictionary = std::move(*load);
    return layers;
}

}  // namespace kirobu
