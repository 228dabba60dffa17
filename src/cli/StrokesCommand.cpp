#include <memory>

#include "cli/CliCommands.h"
#include "cli/StrokeLayers.h"
#include "platform/Utf8.h"
#include "strokes/StrokeLookup.h"

namespace kirobu {
namespace {

struct StrokesOptions {
    std::string text;
    bool source = false;
    bool tableOnly = false;
    std::string dataDir;
    CLI::Option* dataDirOption = nullptr;
};

// One line a character: the character and its count, with --source also where it came from.
void RunStrokes(const StrokesOptions& options, CliContext& context) {
    const DataPaths paths =
        CommandPaths(context, options.dataDirOption->count() > 0 ? &options.dataDir : nullptr);
    const StrokeLayers layers = LoadStrokeLayers(options.tableOnly, {options.text}, paths, context);
    if (!layers.ok) return;
    const auto characters = SplitCharacters(options.text);
    const auto counts = LookupStrokes(options.text, layers.BeyondTable());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        context.out << characters[i] << '\t' << counts[i].strokes;
        if (options.source) context.out << '\t' << StrokeSourceName(counts[i].source);
        context.out << '\n';
    }
    context.exitCode = 0;
}

}  // namespace

void AddStrokesCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("strokes", "各文字の画数を辞書から表示する");
    auto options = std::make_shared<StrokesOptions>();
    command->add_option("文字列", options->text, "調べる文字列")->required()->type_name("");
    command->add_flag("--source", options->source,
                      "画数の出どころ（表、漢字辞書、かな、繰り返し、なし）も表示する");
    AddTableOnlyFlag(*command, options->tableOnly);
    options->dataDirOption =
        command->add_option("--data-dir", options->dataDir, "漢字の画数ファイルのあるディレクトリ");
    command->callback([&context, options] { RunStrokes(*options, context); });
}

}  // namespace kirobu
