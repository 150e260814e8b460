#pragma once
// The `import-dictionary FILE` subcommand of glossring-tools: reads a Russian dictionary text,
// keeps the first sense of its nouns and adjectives and writes the word database as JSON.

namespace CLI {
class App;
}

namespace tools {

// Adds `import-dictionary FILE [-o OUT] [--indent N] [--list-skipped]` to app.
void RegisterImportDictionaryCommand(CLI::App& app);

}  // namespace tools
