// The stored profile as the game reads it at start-up; a profile that reads must write and
// read back to the same text, or a save would change it.
#include "FuzzTarget.h"
#include "data/User.h"
#include "platform/base/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Result<data::User> user = engine::FromJson<data::User>(fuzz::AsText(data, size));
  if (!user.ok()) return 0;
  const std::string text = engine::ToJsonText(user.value());
  engine::Result<data::User> again = engine::FromJson<data::User>(text);
  if (!again.ok()) fuzz::Fail("a saved profile does not read back");
  if (engine::ToJsonText(again.value()) != text) fuzz::Fail("a profile changes between two saves");
  return 0;
}
