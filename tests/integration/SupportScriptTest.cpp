// The built client against the development server on the `account-support`
// scenario, whose player's info names the server's support desk: the settings
// show the Support button with its dot, and a tap posts the player's form to
// the desk, which answers its page.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SupportScriptTest : public ::testing::Test {
protected:
    SupportScriptTest() { _server.Start({{"--scenario", "account-support"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"support"};
};

TEST_F(SupportScriptTest, TheSupportButtonPostsThePlayersFormToTheDesk)
{
    std::string output;
    const int status = _run.Play(_server, "wait-loaded\nwait 1\n"
                            "tap-ui buttons/btnSettings\nwait 1\n"
                            "wait-ui supportBtn/supportResponseAlarm\n"
                            "tap-ui topButtonsContainer/supportBtn\nwait 2\nquit\n",
        120, output, {"--log-level", "debug"});
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> forms = FarmScriptRun::Forms(_server, "support.php");
    ASSERT_EQ(forms.size(), 1U) << output;
    const engine::json::Value& form = forms[0];
    std::vector<std::string> fields;
    for (const auto& [name, value] : form.items()) {
        fields.push_back(name);
    }
    EXPECT_EQ(fields, (std::vector<std::string>{"uid", "skey", "sn", "project", "lang", "tutor"})) << form.dump();
    EXPECT_EQ(form.value("skey", ""), "dev-support-key");
    EXPECT_EQ(form.value("project", ""), "farm-dev");
    EXPECT_EQ(form.value("tutor", ""), "1") << "the sample player has seen the story map's tutorial";
    EXPECT_FALSE(form.value("uid", "").empty());
    EXPECT_NE(output.find("Support: End loading http://127.0.0.1:"), std::string::npos) << output;
    EXPECT_EQ(output.find("dev-support-key"), std::string::npos) << "the key is never logged";
}

} // namespace
