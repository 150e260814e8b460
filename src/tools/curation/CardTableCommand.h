#pragma once
// The "card-table" subcommand: every card of a chapter file as one tab-separated table an
// editor reads whole (see CardReview).

namespace CLI {
class App;
}

namespace tools {

void RegisterCardTableCommand(CLI::App& app);

}  // namespace tools
