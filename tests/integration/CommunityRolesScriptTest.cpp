// The leader of the sample community against the development server: a tap on
// a member's row opens the member's bubble, whose Change role opens the roles,
// where a new role saved reaches the server ("cmmntrole") and the info view
// comes back with the member's new rank; the leader's edit button opens the
// community's own form, whose save sends the changed entry ("cmmntupd").
// The trophies and each screen read whole at both screen sizes.

#include "integration/ScreenScriptFixture.h"

#include "UI/Screens/Community/CommunityEditParticipantBubbleView.h"
#include "UI/Screens/Community/CommunityEditView.h"
#include "UI/Screens/Community/CommunityInfoView.h"
#include "UI/Screens/Community/CommunityRolesView.h"
#include "UI/Screens/Community/CommunityWindow.h"
#include "User/Communities/CommunityParticipant.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs one long walk through the community window, once for each screen size in the list at the
// end. Script text passed to Play does the tapping; the results are then read from the live
// window's views, from the messages Sent returns and from the community held under Game::User. The
// steps depend on each other: each starts from the view the one before left open, so a tap added
// or dropped in the middle shifts what the later paths find. Whatever waits for the server goes
// through UntilAnswered or RunUntil, not a fixed pause alone.
class CommunityRolesScriptTest : public ScreenScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // The player leads Valley Growers, where Mira is an elder and Oleg a member.
    CommunityRolesScriptTest() : ScreenScriptFixture("community-roles", "community-leader-roles") {}

    // A null view counts as not shown, and so does a view that is itself switched on under a
    // hidden parent.
    static bool Shown(const engine::Component* view) { return view != nullptr && view->GetGameObject().ActiveInHierarchy(); }

    // Looks the member up afresh at each call, so a wait on it sees a community that an answer has
    // replaced. With no user, community or member it gives ROLE_REMOVED instead of following a
    // null, and a wait for another role simply goes on.
    static CommunityParticipantRole RoleOf(const std::string& uid)
    {
        const auto community = Game::User != nullptr ? Game::User->Communities->Community() : nullptr;
        const auto member = community != nullptr ? community->GetParticipantByUid(uid) : nullptr;
        return member != nullptr ? member->Role : CommunityParticipantRole::ROLE_REMOVED;
    }

    std::string Shot(const std::string& what) const { return GetParam().Shot("community_" + what); }
};

TEST_P(CommunityRolesScriptTest, TheLeaderRaisesAnElderFromTheMembersBubbleAndEditsTheCommunity)
{
    Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, "wait 1\ntap-object Community\nwait 2\n"));
    // This one pointer serves the whole test, so none of the taps below may close the window;
    // btn_back is tapped only from the edit form, where it leads back to the info view.
    CommunityWindow* window = Open<CommunityWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Shown(window->contentInfo.Get())) << "a member opens on the own community";
    ASSERT_EQ(RoleOf("9001"), CommunityParticipantRole::ROLE_ELDER);

    ASSERT_TRUE(Play(*screen.Host, view,
        "tap-ui contentInfo/searchScroll/content/CommunityParticipantContent[1]\nwait 0.5\nscreenshot " + Shot("bubble") + "\n"));
    // Corner 1 is read as an upper corner and corner 0 as a lower one, with y growing upwards. A
    // bubble whose top is at 590 under a title whose bottom is at 600 passes, and so does one that
    // just touches it.
    const auto top = [](engine::Component& part) { return engine::RectTransform::Ensure(part.GetGameObject()).WorldCorners()[1].y; };
    const auto bottom = [](engine::Component& part) { return engine::RectTransform::Ensure(part.GetGameObject()).WorldCorners()[0].y; };
    ASSERT_TRUE(Shown(window->editParticipantBubble.Get()));
    EXPECT_LE(top(*window->editParticipantBubble), bottom(*window->title)) << "the first member's bubble leaves the title clear";
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui editParticipantBubble/btnEdit\nwait 1\ncheck-window CommunityWindow\nscreenshot " + Shot("roles") + "\n"));
    ASSERT_TRUE(Shown(window->contentRoles.Get())) << "the leader's Change role opens the roles of the member";
    EXPECT_EQ(window->contentRoles->Participant->Uid(), "9001");

    // The number in the button's path is not the role on the wire: role_1 is tapped, the message
    // carries 2, and the member ends as ROLE_COLEADER.
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui contentRoles/roles/role_1/button\ntap-ui contentRoles/btnSave\nwait 1\n"));
    // The assertion has to come before front(), which must not be called on an empty list.
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("cmmntrole").empty(); })) << "the saved role reaches the server";
    EXPECT_EQ(Sent("cmmntrole").front().value("fid", ""), "9001");
    EXPECT_EQ(Sent("cmmntrole").front().value("role", 0), 2);
    // The message above proves only that the client asked; the member's own role is polled until
    // the answer has been applied.
    ASSERT_TRUE(RunUntil([] { return RoleOf("9001") == CommunityParticipantRole::ROLE_COLEADER; }))
        << "the server's answer makes Mira a co-leader";
    EXPECT_TRUE(Shown(window->contentInfo.Get())) << "the roles give way to the info view";

    // The walk returns to bookmark_0 because the edit button tapped next lies inside contentInfo.
    ASSERT_TRUE(Play(*screen.Host, view,
        "tap-ui bookmark_1\nwait 1\ncheck-window CommunityWindow\nscreenshot " + Shot("trophies") + "\ntap-ui bookmark_0\nwait 1\n"));
    EXPECT_TRUE(Shown(window->contentInfo.Get()));
    // No save button is tapped here: leaving the form by btn_back is what sends the entry, after
    // btnRight has moved the type on by one.
    ASSERT_TRUE(Play(*screen.Host, view,
        "tap-ui contentInfo/btn_edit\nwait 1\ncheck-window CommunityWindow\nscreenshot " + Shot("edit")
            + "\ntap-ui contentEdit/type_res/btnRight\ntap-ui btn_back\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("cmmntupd").empty(); })) << "the form's save reaches the server";
    EXPECT_EQ(Sent("cmmntupd").front().value("type", 0), 2) << "the next entry type, by request";
    // The name was not touched in the form, yet it travels with the changed type.
    EXPECT_EQ(Sent("cmmntupd").front().value("name", ""), "Valley Growers");
    ASSERT_TRUE(RunUntil([window] { return Shown(window->contentInfo.Get()); })) << "the saved community's info view";
    EXPECT_EQ(Game::User->Communities->Community()->Type, 2);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, CommunityRolesScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    [](const ::testing::TestParamInfo<ScreenSize>& info) { return "at" + ScreenSize::Name(info); });

} // namespace
