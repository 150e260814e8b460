// Where the analytics key and endpoints come from, and that a bad configuration turns the
// product client off with a reason that never shows the key.
#include <sys/prctl.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "game/analytics/AnalyticsClient.h"
#include "game/analytics/AnalyticsSettings.h"
#include "platform/base/Log.h"
#include "support/ScratchDirectory.h"

namespace {

using analytics::AnalyticsSettings;

// Well formed: 32 characters, digits and lowercase a to f only.
constexpr const char* kKey = "00112233445566778899aabbccddeeff";

class AnalyticsSettingsTest : public testing::Test {
 protected:
  // Variables come from the map and not from the process, so tests need not change the real
  // environment. A name absent from the map reads as unset, which differs from a name set to an
  // empty text.
  AnalyticsSettings Load() {
    variables["XDG_CONFIG_HOME"] = folder.Path().string();
    return AnalyticsSettings::Load([this](const char* name) -> std::optional<std::string> {
      const auto found = variables.find(name);
      return found == variables.end() ? std::nullopt : std::optional<std::string>(found->second);
    });
  }
  // The folder is made first because a file stream does not create one. The stream is a temporary,
  // so the text is written and closed before the function returns; a second call replaces the
  // first text.
  void WriteConfig(const std::string& text) {
    std::filesystem::create_directories(folder.Path() / "glossring");
    std::ofstream(folder.Path() / "glossring" / "analytics.conf") << text;
  }

  testsupport::ScratchDirectory folder{"glossring-settings"};
  std::map<std::string, std::string> variables;
};

TEST_F(AnalyticsSettingsTest, KeyAndEndpointsFromTheFileTheEnvironmentWinning) {
  // Covers a comment line and names with and without spaces around the equals sign.
  WriteConfig(std::string("# analytics\nkey = ") + kKey +
              "\nproduct-endpoint = https://p.example/a\napp-endpoint=https://a.example/b\n");
  // Only the app endpoint is overridden, so the product endpoint must still come from the file:
  // the environment wins value by value.
  variables["GLOSSRING_ANALYTICS_APP_ENDPOINT"] = "https://other.example/";
  const AnalyticsSettings settings = Load();
  EXPECT_EQ(settings.productKey, std::optional<std::string>(kKey));
  EXPECT_EQ(settings.productEndpoint, "https://p.example/a");
  EXPECT_EQ(settings.appEndpoint, "https://other.example/");
  EXPECT_TRUE(settings.problem.empty());

  // The file still holds kKey; the different key from the environment must replace it.
  variables["GLOSSRING_ANALYTICS_KEY"] = "ffeeddccbbaa99887766554433221100";
  EXPECT_EQ(Load().productKey, std::optional<std::string>("ffeeddccbbaa99887766554433221100"));
}

TEST_F(AnalyticsSettingsTest, BadConfigurationsLeaveNoKeyAndNameTheProblemWithoutTheKey) {
  // In order: capitals, 31 characters, 33 characters, a letter beyond f, and nothing at all.
  const std::string wrongKeys[] = {"00112233445566778899AABBCCDDEEFF", "00112233445566778899aabbccddeef",
                                   "00112233445566778899aabbccddeeff0", "00112233445566778899aabbccddeefg", ""};
  for (const std::string& key : wrongKeys) {
    WriteConfig("key = " + key + "\n");
    const AnalyticsSettings settings = Load();
    EXPECT_FALSE(settings.productKey) << key;
    EXPECT_FALSE(settings.problem.empty());
    // An empty text is found at position 0 of any string, so this check would fail for the empty
    // key whatever the message said.
    if (!key.empty()) {
      EXPECT_EQ(settings.problem.find(key), std::string::npos);
    }
  }
  // The last two rows put the key on the malformed line itself, so a message quoting that line
  // would show it. The last row also begins with a good endpoint line, which must be discarded
  // because of the bad line after it.
  const std::vector<std::pair<std::string, std::string>> files{
      {"", "is empty"},
      {"# only a comment\n\n", "is empty"},
      {std::string(kKey) + "\n", "line 1 is not `name = value`"},
      {"app-endpoint = https://a.example/\nkey " + std::string(kKey) + "\n", "line 2 is not `name = value`"},
  };
  for (const auto& [text, problem] : files) {
    WriteConfig(text);
    const AnalyticsSettings settings = Load();
    EXPECT_FALSE(settings.productKey) << text;
    EXPECT_NE(settings.problem.find(problem), std::string::npos) << settings.problem;
    EXPECT_EQ(settings.problem.find(kKey), std::string::npos);
    EXPECT_EQ(settings.appEndpoint, "") << "nothing of a bad file is used";
  }
}

TEST_F(AnalyticsSettingsTest, UnreadableOrMissingConfigurationLeavesNoKey) {
  std::filesystem::create_directories(folder.Path() / "glossring" / "analytics.conf");  // a folder, not a file
  // A good key in the environment does not rescue the load: a file that exists but cannot be read
  // still leaves no key.
  variables["GLOSSRING_ANALYTICS_KEY"] = kKey;
  AnalyticsSettings settings = Load();
  EXPECT_FALSE(settings.productKey);
  EXPECT_NE(settings.problem.find("cannot be read"), std::string::npos);

  // The folder standing in for the file is empty, so remove can delete it. With the variable gone
  // as well, nothing is configured, and that must stay silent, unlike the case above.
  std::filesystem::remove(folder.Path() / "glossring" / "analytics.conf");
  variables.erase("GLOSSRING_ANALYTICS_KEY");
  settings = Load();
  EXPECT_FALSE(settings.productKey);
  EXPECT_EQ(settings.problem, "") << "no configuration is no problem to report";
}

TEST_F(AnalyticsSettingsTest, ConfigurationFolderFallsBackToHome) {
  // Takes its map by value, so each call below states its whole environment.
  const auto lookup = [](std::map<std::string, std::string> variables) {
    return AnalyticsSettings::ConfigFile([&](const char* name) -> std::optional<std::string> {
      const auto found = variables.find(name);
      return found == variables.end() ? std::nullopt : std::optional<std::string>(found->second);
    });
  };
  EXPECT_EQ(lookup({{"XDG_CONFIG_HOME", "/c"}, {"HOME", "/h"}}), "/c/glossring/analytics.conf");
  // A relative XDG_CONFIG_HOME is passed over as if unset, and the path is built from HOME and
  // .config. With neither variable the result is empty.
  EXPECT_EQ(lookup({{"XDG_CONFIG_HOME", "relative"}, {"HOME", "/h"}}), "/h/.config/glossring/analytics.conf");
  EXPECT_EQ(lookup({}), "");
}

TEST_F(AnalyticsSettingsTest, AKeyFileOthersCanReadIsMadePrivateWithOneWarning) {
  WriteConfig(std::string("key = ") + kKey + "\n");
  const auto file = folder.Path() / "glossring" / "analytics.conf";
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read | std::filesystem::perms::others_read);
  engine::LogCapture log;
  EXPECT_EQ(Load().productKey, std::optional<std::string>(kKey));
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  Load();
  ASSERT_EQ(log.Lines().size(), 1u) << "warned once";
  EXPECT_NE(log.Lines()[0].find("readable by others"), std::string::npos) << log.Lines()[0];
  EXPECT_EQ(log.Lines()[0].find(kKey), std::string::npos);
}

TEST(AnalyticsKey, AProcessHoldingAKeyDumpsNoCore) {
  auto outbox = engine::Outbox::Open(":memory:", 10);
  analytics::AnalyticsClient client(analytics::Service::Product, std::move(outbox).value(), "");
  ASSERT_TRUE(client.Initialize(std::string(kKey)));
  EXPECT_EQ(prctl(PR_GET_DUMPABLE), 0);
  rlimit core{};
  getrlimit(RLIMIT_CORE, &core);
  EXPECT_EQ(core.rlim_cur, 0u);
}

}  // namespace
