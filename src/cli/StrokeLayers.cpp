#include "cli/StrokeLayers.h"

#include <algorithm>

#include "strokes/StrokeLookup.h"

namespace kirobu {

StrokeLayers LoadStrokeLayers(bool tableOnly, const std::vector<std::string_view>& texts,
                              const DataPaths& paths, CliContext& context) {
    StrokeLayers layers;
    if (tableOnly) return layers;
    layers.dictionary.emplace();
    if (std::none_of(texts.begin(), texts.end(),
                     [](std::string_view text) { return NeedsBeyondTable(text); })) {
        return layers;
    }
    Expected<KanjiDictionary> load = LoadKanjiDictionary(paths.readOnlyDir);
    if (!load.ok()) {
        context.err << load.message() << '\n';
        context.exitCode = 1;
        layers.ok = false;
        return layers;
    }
    layers.dictionary = std::move(*load);
    return layers;
}

}  // namespace kirobu
