#include "cli/CliCommands.h"
#include "platform/Utf8.h"
#include "strokes/GetKakusu.h"

namespace kirobu {

void AddStrokesCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("strokes", "各文字の画数を辞書から表示する");
    auto text = std::make_shared<std::string>();
    command->add_option("TEXT", *text, "調べる文字列")->required();
    command->callback([&context, text] {
        for (std::string_view character : SplitCharacters(*text)) {
            context.out << character << '\t' << GetKakusu(character) << '\n';
        }
        context.exitCode = 0;
    });
}

}  // namespace kirobu
