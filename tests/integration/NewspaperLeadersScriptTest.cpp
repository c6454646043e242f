// The newspaper's leader columns on a paper of earlier leaders only, against
// the development server: every leader is listed in the server's order, a tap
// on a listed community or on the advertised one opens that community
// ("cmmntinfo") and a tap on a listed farmer visits the farmer's farm ("frndinfo").

#include "integration/ScreenScriptFixture.h"

#include "UI/Screens/Community/CommunityWindow.h"
#include "UI/Screens/Newspaper/NewspaperWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class NewspaperLeadersScriptTest : public ScreenScriptFixture {
protected:
    NewspaperLeadersScriptTest() : ScreenScriptFixture("newspaper-leaders", "newspaper-earlier-leaders") {}
};

TEST_F(NewspaperLeadersScriptTest, ListedLeadersOpenTheirCommunityAndTheirFarm)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "newspaper_earlier_leaders.png";
    ASSERT_TRUE(Play(*screen.Host, view,
        "wait 1\ntap-ui btnNews\nwait-text communityLeader/clans0/clanUserName Green Valley\n"
        "wait-text communityLeader/clans2/clanUserName Valley Growers\n"
        "wait-text userLeader/users0/clanUserName Mira Hill\nwait-text userLeader/users1/clanUserName Oleg Brook\n"
        "screenshot " + shot.string() + "\ncheck-window NewspaperWindow\n"));

    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui communityLeader/clans2/button\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("cmmntinfo").empty(); })) << "the community row answers the tap";
    EXPECT_EQ(Sent("cmmntinfo").front().value("id", ""), "7");
    ASSERT_TRUE(UntilAnswered([] { return Open<CommunityWindow>() != nullptr; })) << "Valley Growers' window opens";

    // The advertised community is one the server knows too: its window opens, no error.
    ASSERT_TRUE(Play(*screen.Host, view, "key Escape\nwait 1\ntap-ui auction/adBtn\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return Sent("cmmntinfo").size() >= 2; })) << "the advert answers the tap";
    EXPECT_EQ(Sent("cmmntinfo").back().value("id", ""), "9030");
    ASSERT_TRUE(UntilAnswered([] { return Open<CommunityWindow>() != nullptr; })) << "Green Valley's window opens";

    ASSERT_TRUE(Play(*screen.Host, view, "key Escape\nwait 1\ntap-ui userLeader/users0/button\nwait 3\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("frndinfo").empty(); })) << "the farmer row answers the tap";
    EXPECT_EQ(Sent("frndinfo").front().value("fid", ""), "9001") << "Mira Hill's farm";
    EXPECT_EQ(Open<NewspaperWindow>(), nullptr) << "the visit closes the newspaper";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
