// The tutorial reward's window: every close while the offer runs claims the
// reward once, the countdown's close claims nothing, and the input rests
// under the window's key for half a second after the claim, never before.

#include "game/User/Offers/OfferSceneFixture.h"

#include "Core/GameTime.h"
#include "Core/Locker.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Offers/OfferTutorRewardWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferTutorReward.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

namespace {

// Runs the tutorial reward window against a scripted server and a clock moved by hand, and counts
// the claims that reach the server. The fixture creates one offer, which ends three seconds after
// NOW, and each Open in a test shows that same offer again. WaitSent runs frames until a claim has
// gone out, and Locked then tells whether the input rests under the window's key.
class OfferTutorRewardWindowTest : public test::OfferSceneFixture {
protected:
    static constexpr int OFFER_ID = 97;
    static constexpr std::int64_t NOW = 1'700'000'000;

    OfferTutorRewardWindowTest()
        : OfferSceneFixture({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "4": {"id": 4, "#id": "Egg"}}})"}},
            {})
    {
        _poll = _application.AddHook(engine::FramePhase::Network, [this] { Server.Poll(); });
        GameTime::SetDeviceClock([this] { return Now; });
        GameTime::UpdateFromServer(NOW);
        // Locked reads this game-wide pointer, so the fixture supplies a Locker of its own and
        // clears the pointer again when it ends.
        Game::Locker = &engine::GameObject::Create("Locker").AddComponent<Locker>();
        auto data = nlohmann::ordered_json::parse(
            R"({"type": "tutor_reward", "advert_id": 12, "rits": [{"id": 4, "cnt": 2}, {"id": 1, "cnt": 30}]})");
        data["tm"] = NOW + 3;
        Offer = std::dynamic_pointer_cast<UserOfferTutorReward>(UserOffers::CreateOffer(OFFER_ID, data));
    }
    ~OfferTutorRewardWindowTest() override
    {
        Game::Locker = nullptr;
        GameTime::Reset();
    }

    OfferTutorRewardWindow* Open()
    {
        OfferTutorRewardWindow* window = OfferTutorRewardWindow::Of(*Windows, Offer);
        Frames(2);
        return window;
    }
    // Takes negative seconds as well, which lets a test bring an ended offer back to life.
    void Advance(std::int64_t seconds)
    {
        Now += seconds;
        GameTime::SetDirty();
    }
    // Requests wait behind the batch of behaviour logs the windows send first.
    void WaitSent(const std::string& action, int count)
    {
        // The count is the total for the whole test, not the number of new requests. The wait
        // gives up after 500 frames without failing, so the caller has to check Sent itself.
        for (int frame = 0; frame < 500 && Sent(action) < count; ++frame) {
            Frame();
        }
        Frames(2);
    }
    static bool Locked() { return Game::Locker->IsLockedByKey(OfferTutorRewardWindow::LOCK_KEY); }

    std::int64_t Now = NOW;
    std::shared_ptr<UserOfferTutorReward> Offer;
    engine::Disposable _poll;
};

TEST_F(OfferTutorRewardWindowTest, ItShowsTheOfferAndItsRewardInOrder)
{
    OfferTutorRewardWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Offer(), Offer.get());
    EXPECT_EQ(window->textTitle->GetText(), Offer->Title());
    ASSERT_TRUE(window->_itemsPanel);
    const auto cells = window->_itemsPanel->GetComponentsInChildren<ItemCountView>();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->GetItemCount().ItemId, 4);
    EXPECT_EQ(cells[1]->Count(), 30);
}

// Without an advert to offer the claim goes without the received-items window.
TEST_F(OfferTutorRewardWindowTest, TheButtonAndTheBackKeyClaimOnceAndThenRestTheInputHalfASecond)
{
    const std::function<void(OfferTutorRewardWindow&)> closers[] = {
        [](OfferTutorRewardWindow& window) { window.Back(); },
        [](OfferTutorRewardWindow& window) { window.btn->onClick().OnNext(engine::Unit{}); },
    };
    int claims = 0;
    for (const auto& close : closers) {
        OfferTutorRewardWindow* window = Open();
        ASSERT_NE(window, nullptr);
        close(*window);
        // The window has been closed by the closer already; this second close is the one that must
        // not claim again.
        window->Close();
        EXPECT_TRUE(window->WasClose());
        EXPECT_EQ(Windows->GetOpenWindow<YouGotItemsNewWindow>(), nullptr);
        // The total grows by one per closer: 1 after the back key, 2 after the button.
        WaitSent("actionrwrs", ++claims);
        EXPECT_EQ(Sent("actionrwrs"), claims) << "a second close claims nothing more";
        EXPECT_TRUE(Locked()) << "the answer came";
        Frames(20);
        EXPECT_TRUE(Locked());
        Frames(20);
        EXPECT_FALSE(Locked()) << "released after half a second";
    }
}

TEST_F(OfferTutorRewardWindowTest, TheCountdownsCloseClaimsNothingAndAnUnansweredClaimNeverLocks)
{
    OfferTutorRewardWindow* ended = Open();
    ASSERT_NE(ended, nullptr);
    const engine::Promise<void> closed = ended->ClosePromise();
    // Two of the three seconds pass, and with one second left the window must still be open.
    Advance(2);
    Frames(70);
    EXPECT_TRUE(closed.IsPending());
    Advance(1);
    Frames(70);
    EXPECT_TRUE(closed.IsResolved()) << "below one second left";
    Frames(200);
    EXPECT_EQ(Sent("actionrwrs"), 0);

    // Undoes the two steps of 2 and 1 seconds, so the shared offer has its three seconds again and
    // the next close would claim.
    Advance(-3);
    OfferTutorRewardWindow* hanging = Open();
    ASSERT_NE(hanging, nullptr);
    Frames(100);
    // Set only after a hundred frames, so that requests sent on opening meet the usual reply and
    // the claim is the one left without an answer.
    Server.SetDefault({200, "{}", true});
    hanging->Back();
    WaitSent("actionrwrs", 1);
    EXPECT_EQ(Sent("actionrwrs"), 1);
    EXPECT_FALSE(Locked()) << "the chain waits for the answer";
}

} // namespace
