// The built client against the development server, on the sample scenarios
// "account-estate-dialogue": the second estate's record carries a name the
// player gave ("cat" is Biscuit), and the quest that follows the kitchen's
// opens the maid's dialogue, whose phrase names the cat by its key. Walking
// through the gate shows the phrase with the name put in its place; and
// "account-estate-cat-name", where that quest asks the player for the name.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(MapTextKeysScriptTest, AStoryDialogueShowsTheNameTheMapHoldsForItsKey)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("account-estate-dialogue",
        "wait-loaded\nwait 2\ntap-cell 18 66\nwait 1\nwait-loaded\n"
        "wait-text txtPhrase Welcome home! Biscuit the cat has waited for you by the door.\n"
        "check-window DialogueWindow\nquit\n",
        40);
    EXPECT_EQ(played.Status, 0) << played.Output;
}

TEST(MapTextKeysScriptTest, ANameThePlayerTypesOnTheEstateFillsTheNextPhraseAndIsKeptByTheServer)
{
    DevServerProcess server;
    server.Start({{"--scenario", "account-estate-cat-name"}, {}});
    const FarmScriptRun run("account-estate-cat-name");
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 2\ntap-cell 18 66\nwait 1\nwait-loaded\nwait-ui chooseBtn\nwait 1\n"
        "check-window ChooseNameWindow\n"
        "tap-ui inputField\nkey t\nkey o\nkey m\nwait 0.5\ntap-ui chooseBtn\n"
        "wait-text txtPhrase tom it is! The cat likes the name.\nwait 1\ncheck-window DialogueWindow\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(server, "estate2_set_key");
    ASSERT_EQ(sent.size(), 1U) << output;
    EXPECT_EQ(sent[0].value("key", std::string()), "cat");
    EXPECT_EQ(sent[0].value("value", std::string()), "tom");
    EXPECT_TRUE(FarmScriptRun::Sent(server, "estate_set_key").empty()) << "the first estate's command is not the second's";
    EXPECT_EQ(FarmScriptRun::SavedRecord(server)["maps"]["4000"]["key"].value("cat", std::string()), "tom");
}

} // namespace
