// A first start against the development server that asks for consent, on a
// new player's farm: the consent window stands in front of everything until
// its accept button is tapped, then the first session's character choice
// takes an avatar and a typed name, which reach the server with "uname" and
// stay on the stored player. Headless screenshots of both windows.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class FirstStartCharacterScriptTest : public ::testing::Test {
protected:
    FirstStartCharacterScriptTest()
    {
        _server.Start({{"--tutorial", "on", "--consent", "on"}, {{"FARM_SIGNING_SALT", ""}}});
    }

    DevServerProcess _server;
    FarmScriptRun _run{"first-start-character"};
};

TEST_F(FirstStartCharacterScriptTest, ConsentThenTheChoiceOfAnAvatarAndANameReachTheServer)
{
    const std::filesystem::path consent = std::filesystem::temp_directory_path() / "n158_consent.png";
    const std::filesystem::path choice = std::filesystem::temp_directory_path() / "n158_choice.png";
    const std::filesystem::path name = std::filesystem::temp_directory_path() / "n158_name.png";
    for (const auto& shot : {consent, choice, name}) {
        std::filesystem::remove(shot);
    }
    std::string output;
    const int status = _run.Play(_server,
        "wait-ui AcceptBtn\nwait 1\nscreenshot " + consent.string() + "\ntap-ui term1\nwait 0.5\n"
            + "tap-ui AcceptBtn\nwait-ui malPos\nwait 2\ntap-ui malPos\nwait 1\nscreenshot " + choice.string()
            + "\ntap-ui doneBtn\nwait-ui chooseBtn\nwait 1\ntap-ui inputField\nkey Backspace\nkey Backspace\n"
            + "key Backspace\nkey j\nkey o\nwait 0.5\nscreenshot " + name.string() + "\ntap-ui chooseBtn\nwait 3\nquit\n",
        180, output, {"--fixed-step", "33"});
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> names = FarmScriptRun::Sent(_server, "uname");
    ASSERT_FALSE(names.empty()) << output;
    bool named = false;
    bool character = false;
    for (const engine::json::Value& sent : names) {
        named = named || sent.value("fn", std::string()) == "jo";
        character = character || (sent.value("pers", 0) == 2 && sent.contains("clothes") && sent.contains("lang"));
    }
    EXPECT_TRUE(named) << "the typed name";
    EXPECT_TRUE(character) << "the male character with its clothes and language";
    const engine::json::Value saved = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(saved["info"].value("fn", std::string()), "jo") << "keys type lower case";
    EXPECT_EQ(saved["info"].value("pers", 0), 2);
    for (const auto& shot : {consent, choice, name}) {
        EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
    }
}

} // namespace
