// The invitation to friends opened from the coins' bank of the
// "offers-invite-bank" scenario, played by a player: the bank's invitation
// card opens the invitation window, and its invite button tells the invite
// link that the player came from the bank.

#include "integration/ScreenScriptFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/Screens/Offers/OfferInviteFriendsWindow2.h"
#include "User/Friends/UserFriends.h"
#include "User/UserData.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class InviteFromBankScriptTest : public ScreenScriptFixture {
protected:
    InviteFromBankScriptTest() : ScreenScriptFixture("invite-from-bank", "offers-invite-bank") {}
};

TEST_F(InviteFromBankScriptTest, TheBanksInvitationCardOpensTheInvitationWhoseLinkNamesTheBank)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    ASSERT_TRUE(Play(*host, view,
        "wait 2\ntap-ui money1/plus\nwait-ui BankScreen\nwait 1\n"
        "tap-ui InviteFriendsBankPanel/offerButton\nwait-ui OfferInviteFriendsWindow2\nwait 1\n"
        "tap-ui OfferInviteFriendsWindow2/Content/Panel/btn\nwait 1\n"));
    ASSERT_NE(Game::User->Friends, nullptr);
    EXPECT_EQ(Game::User->Friends->LastInviteLocation, OfferInviteFriendsWindow2::LOCATION_BY_USER_FROM_BANK);
}

} // namespace
