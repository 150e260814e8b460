/*
 * Connects a line-based text stream to the command registry. Execute parses a line, runs its
 * handler and serialises the answer, and Run repeats this until a stop is requested or input ends.
 * Between `log` commands, a log sink gathers lines in memory.
 */
#include "platform/headless/Driver.h"

#include "platform/base/Log.h"

#include <istream>
#include <ostream>

namespace engine::headless {

Driver::Driver() {
  // The sink captures this, so the destructor has to remove it before the driver goes away.
  logSink_ = Log::AddSink([this](std::string_view line) { logLines_.emplace_back(line); });
  commands_.Add("state", [this](const DriverCommand& command) {
    command.ExpectArgs(0, 0, "state");
    nlohmann::ordered_json answer = nlohmann::ordered_json::object();
    state_.Fill(answer);
    return answer;
  });
  commands_.Add("log", [this](const DriverCommand& command) {
    command.ExpectArgs(0, 0, "log");
    nlohmann::ordered_json answer;
    answer["lines"] = logLines_;
    // Cleared once copied into the answer, so each line is reported once.
    logLines_.clear();
    return answer;
  });
  commands_.Add("quit", [this](const DriverCommand& command) {
    command.ExpectArgs(0, 0, "quit");
    RequestStop();
    return nlohmann::ordered_json::object();
  });
}

Driver::~Driver() { Log::RemoveSink(logSink_); }

std::string Driver::Execute(std::string_view line) {
  const nlohmann::ordered_json answer = commands_.Execute(DriverCommand::Parse(line));
  // Invalid UTF-8 (in an echoed name or a log line) must not break the one-line answer.
  return answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Driver::Run(std::istream& input, std::ostream& output) {
  std::string line;
  // The stop flag is tested before reading, so `quit` still gets its answer and no line after it
  // is consumed.
  while (!stopped_ && std::getline(input, line)) {
    output << Execute(line) << '\n';
    output.flush();
  }
}

}  // namespace engine::headless
