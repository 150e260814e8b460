#pragma once
// The "curate" subcommand: reads one or more word databases (JSON), keeps the common, clean
// words with definitions that do not give them away, most familiar first, and writes one
// database in the form it read.

namespace CLI {
class App;
}

namespace tools {

// Adds "curate DB.json... -o OUT.json [--wordnet DIR] [--words FILE] [--min-tags N] [--limit N]" to app.
void RegisterCurateCommand(CLI::App& app);

}  // namespace tools
