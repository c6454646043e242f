// A player in no community meets the other kinds of entry on the search list
// against the development server: a community that takes requests asks the
// server ("cmmntsndrqst") and says the request was sent, after which it tells
// how long until the player may ask again; one that takes members by
// invitation only says so and sends nothing; one open to everyone is joined
// with its members' levels. Both read whole at both sizes.

#include "integration/ScreenScriptFixture.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Community/CommunityInfoView.h"
#include "UI/Screens/Community/CommunityWindow.h"
#include "UI/Screens/InfoScreen.h"
#include "Static/GameLevels/GameLevel.h"
#include "User/Communities/CommunityParticipant.h"
#include "User/Communities/UserCommunity.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CommunityJoinScriptTest : public ScreenScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // Beside Valley Growers, Orchard Friends takes requests and Lakeside Club invitations only.
    CommunityJoinScriptTest() : ScreenScriptFixture("community-join", "community-join-by-request") {}

    static bool Shown(const engine::Component* view) { return view != nullptr && view->GetGameObject().ActiveInHierarchy(); }
    // The message box's text as shown.
    static std::string BoxText()
    {
        const InfoScreen* box = Open<InfoScreen>();
        const engine::GameObject* main = box != nullptr ? box->GetGameObject().Find("Content/Panel/main") : nullptr;
        const engine::Text* text = main != nullptr ? main->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string();
    }
    static std::string EnterText(const CommunityWindow& window) { return window.contentInfo->btn_enter->Text(); }

    std::string Shot(const std::string& what) const { return GetParam().Shot("community_" + what); }
};

TEST_P(CommunityJoinScriptTest, ARequestIsSentOnceAndAnInvitationOnlyCommunitySendsNothing)
{
    Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    const std::string row = "contentSearch/searchScroll/content/CommunityItemView";
    const std::string closeBox = "tap-ui InfoScreen/Content/Panel/buttons/btn0\nwait 0.5\n";
    ASSERT_TRUE(Play(*screen.Host, view, "wait 1\ntap-object Community\nwait 2\ntap-ui " + row + "[2]\nwait 1\n"));
    CommunityWindow* window = Open<CommunityWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Shown(window->contentInfo.Get()));
    ASSERT_EQ(window->contentInfo->Community->Name, "Orchard Friends");
    EXPECT_EQ(EnterText(*window), "Ask to join");

    ASSERT_TRUE(Play(*screen.Host, view, "check-window CommunityWindow\nscreenshot " + Shot("request") + "\ntap-ui contentInfo/btn_enter\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("cmmntsndrqst").empty(); }));
    EXPECT_EQ(Sent("cmmntsndrqst").front().value("id", ""), "21");
    EXPECT_EQ(BoxText(), "The leaders will look at your request soon.");

    // The server keeps the request a day: the list's row opened again tells how long.
    ASSERT_TRUE(Play(*screen.Host, view, closeBox + "tap-ui btn_back\nwait 1\ntap-ui " + row + "[2]\nwait 1\ntap-ui contentInfo/btn_enter\nwait 1\n"));
    EXPECT_EQ(Sent("cmmntsndrqst").size(), 1U) << "a standing request is not sent again";
    const std::string again = "Your request was turned down. You may ask again in ";
    const std::string told = BoxText();
    ASSERT_EQ(told.rfind(again, 0), 0U) << told;
    const std::string left = told.substr(again.size());
    EXPECT_TRUE(left == "1d." || left.rfind("23", 0) == 0) << "a day, less the moments since asking: " << told;

    ASSERT_TRUE(Play(*screen.Host, view, closeBox + "tap-ui btn_back\nwait 1\ntap-ui " + row + "[3]\nwait 1\n"));
    ASSERT_EQ(window->contentInfo->Community->Name, "Lakeside Club");
    EXPECT_EQ(EnterText(*window), "Join");
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui contentInfo/btn_enter\nwait 1\nscreenshot " + Shot("invitation") + "\n"));
    EXPECT_EQ(BoxText(), "This community takes new members by invitation only.");
    EXPECT_TRUE(Sent("cmmntenter").empty());

    // Valley Growers takes everyone: joined, its members keep the levels their farms show.
    ASSERT_TRUE(Play(*screen.Host, view, closeBox + "tap-ui btn_back\nwait 1\ntap-ui " + row + "[1]\nwait 1\ntap-ui contentInfo/btn_enter\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("cmmntenter").empty(); }));
    ASSERT_TRUE(RunUntil([window] { return window->contentInfo->Community != nullptr && window->contentInfo->Community->IsCurrentUserCommunity(); }));
    const auto mira = window->contentInfo->Community->GetParticipantByUid("9001");
    ASSERT_NE(mira, nullptr);
    ASSERT_NE(mira->User(), nullptr);
    ASSERT_NE(mira->User()->Level, nullptr) << "a level the catalogue knows, so that her card shows it";
    EXPECT_EQ(mira->User()->Level->Id, 5);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, CommunityJoinScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    [](const ::testing::TestParamInfo<ScreenSize>& info) { return "at" + ScreenSize::Name(info); });

} // namespace
