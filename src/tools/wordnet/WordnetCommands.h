#pragma once
// The "wordnet" subcommand (build the WordNet word databases with GameManager on the
// simulated clock, store "DataBase", optionally save both databases) and "check-word"
// (print what the builder's word check asks the reader).

namespace CLI {
class App;
}

namespace tools {

// Adds "wordnet [DIR] [--store FILE] [--nouns-out FILE] [--adjectives-out FILE]" and
// "check-word WORD [DIR]" to app.
void RegisterWordnetCommands(CLI::App& app);

}  // namespace tools
