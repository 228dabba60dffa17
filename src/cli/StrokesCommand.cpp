// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include "cli/CliCommands.h"
#include "cli/StrokeLayers.h"
#include "platform/Utf8.h"
#include "strokes/StrokeLookup.h"

namespace kirobu {
namespace {

// Prints the stroke count of the characters in the given texts. AddStrokesOptions ties the options
// to a callback that shares their ownership, and RunStrokes does the work when the command runs:
// it loads one set of layers for all the texts, then splits and looks up one text after another.
// If the load fails, its message and exit code are already set, so RunStrokes just returns.
struct StrokesOptions {
    std::vector<std::string> texts;
    bool source = false;
    StrokeCountingOptions counting;
    DataDirOption dataDir;
};

// One line a character: the character and its count, with --source also where it came from.
// Each text is looked up on its own, as one name part.
void RunStrokes(const StrokesOptions& options, CliContext& context) {
    const DataPaths paths = options.dataDir.Paths(context);
    // The list holds views into options.texts, not copies. All texts go in together, so the data
    // is read at most once, however many of them need it.
    const Expected<StrokeLayers> layers = LoadStrokeLayers(
        options.counting, {options.texts.begin(), options.texts.end()}, paths, context);
    if (!layers.ok()) return;
    for (const std::string& text : options.texts) {
        const auto characters = SplitCharacters(text);
        const auto counts = LookupStrokes(text, layers->BeyondTable(), layers->school);
        // One index serves both lists, which relies on LookupStrokes giving an entry for each
        // character that SplitCharacters yields.
        for (std::size_t i = 0; i < characters.size(); ++i) {
            context.out << characters[i] << '\t' << counts[i].strokes;
            if (options.source) context.out << '\t' << StrokeSourceName(counts[i].source);
            context.out << '\n';
        }
    }
    context.exitCode = 0;
}

void AddStrokesOptions(CLI::App& command, CliContext& context) {
    auto options = std::make_shared<StrokesOptions>();
    command.add_option("文字列", options->texts, "調べる文字列（いくつでも）")
        ->required()
        ->type_name("");
    command.add_flag("--source", options->source,
                     "画数の出どころ（表、漢字辞書、かな、繰り返し、なし、旧字体では"
                     "旧字体・康熙字典、新字体（旧字体は未決））も表示する");
    AddStrokeCountingOptions(command, options->counting);
    options->dataDir.AddTo(command, "漢字の画数ファイル", DataFiles::ReadOnly);
    command.callback([&context, options] { RunStrokes(*options, context); });
}

}  // namespace

const CommandEntry kStrokesCommand{"strokes", "各文字の画数を辞書から表示する", AddStrokesOptions};

}  // namespace kirobu
