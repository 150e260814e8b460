#pragma once
// A secret held in memory leaves no copy behind: a text that held one is overwritten before it
// is freed, and a process that holds one writes no core file and cannot be attached to.

#include <optional>
#include <string>

namespace analytics {

// Overwrites text with zeros (in a way the compiler keeps) and empties it.
void WipeSecret(std::string& text);
void WipeSecret(std::optional<std::string>& text);
// From now on the process dumps no core and other processes of the user cannot read its memory.
void KeepSecretsOutOfDumps();

}  // namespace analytics
