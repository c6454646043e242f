// The social group offer's window: a button for each network with a group,
// its logo's tile and the back's colour where they have no art,
// the reward view only with a reward, the countdown's close, and a group
// button that closes the window at once and, on the server's answer only,
// opens the group page and offers the reward.

#include "game/User/Offers/OfferSceneFixture.h"

#include "Core/GameTime.h"
#include "Platform/SystemBrowser.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Offers/OfferSocialGroupWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferSocialGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace {

// Opens the group window for offers built from JSON, with a scripted server and a clock that the
// tests move by hand. Open splices the networks and rewards into the offer's data, lets it run
// three seconds from NOW and returns the window after two frames. The server is polled once a
// frame in the network phase, so whatever a test checks right after a click comes before any
// answer. Opened pages are recorded in the static SystemBrowser, which is cleared around the tests
// so that one does not see another's pages.
class OfferSocialGroupWindowTest : public test::OfferSceneFixture {
protected:
    static constexpr int OFFER_ID = 1442;
    static constexpr std::int64_t NOW = 1'700'000'000;
    static constexpr const char* VK_PAGE = "https://vk.example/farm";

    OfferSocialGroupWindowTest()
        : OfferSceneFixture({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}}})"}},
            {})
    {
        _poll = _application.AddHook(engine::FramePhase::Network, [this] { Server.Poll(); });
        // The clock reads the member Now, so a test moves time by changing it and then calling
        // GameTime::SetDirty. The lambda holds this, which is why the destructor has to reset
        // GameTime.
        GameTime::SetDeviceClock([this] { return Now; });
        GameTime::UpdateFromServer(NOW);
        // Works on a copy of the loaded settings, or on defaults when there are none, so the
        // object loaded before stays unchanged. Only "vk" gets an address; "ok" is left without
        // one for the test of a network with no page.
        auto settings = std::make_shared<Settings>(Game::Static->Settings ? *Game::Static->Settings : Settings());
        settings->SOCIAL_GROUP_LINKS = {{"vk", VK_PAGE}};
        Game::Static->Settings = settings;
        SystemBrowser::Clear();
    }
    ~OfferSocialGroupWindowTest() override
    {
        SystemBrowser::Clear();
        GameTime::Reset();
    }

    OfferSocialGroupWindow* Open(const std::string& links, const std::string& reward = R"([{"id": 2, "cnt": 10}])")
    {
        // Both arguments are pasted in as raw JSON, so they must be valid arrays; "[]" stands for
        // no networks or no reward.
        auto data = nlohmann::ordered_json::parse(R"({"type": "sg", "stp": 0, "links": )" + links + R"(, "rits": )" + reward + "}");
        data["tm"] = NOW + 3;
        Offer = std::dynamic_pointer_cast<UserOfferSocialGroup>(UserOffers::CreateOffer(OFFER_ID, data));
        OfferSocialGroupWindow* window = OfferSocialGroupWindow::Of(*Windows, Offer);
        Frames(2);
        return window;
    }
    // A part that does not exist counts as hidden, so a test need not care whether the window
    // leaves it out or switches it off.
    static bool Shown(const engine::Component* part) { return part != nullptr && part->GetGameObject().ActiveSelf(); }

    std::int64_t Now = NOW;
    std::shared_ptr<UserOfferSocialGroup> Offer;
    engine::Disposable _poll;
};

TEST_F(OfferSocialGroupWindowTest, OnlyTheNetworksWithAGroupGetAButton)
{
    struct Case {
        const char* links;
        bool ok;
        bool vk;
    };
    for (const Case& c : {Case{R"(["vk"])", false, true}, Case{R"(["ok", "vk"])", true, true}, Case{"[]", false, false}}) {
        SCOPED_TRACE(c.links);
        OfferSocialGroupWindow* window = Open(c.links);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Shown(window->_btnOk.Get()), c.ok);
        EXPECT_EQ(Shown(window->_btnVk.Get()), c.vk);
        window->Close();
        // Lets the closed window go before the next case opens its own.
        Frames(30);
    }
}

TEST_F(OfferSocialGroupWindowTest, WithoutArtTheBackKeepsItsColourTheButtonNamesItsNetworkAndEachGiftPairsWithItsButton)
{
    OfferSocialGroupWindow* window = Open(R"(["vk"])");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->imgBack);
    const std::optional<engine::Sprite>& back = window->imgBack->GetSprite();
    ASSERT_TRUE(back.has_value()) << "the back is drawn, not left see-through";
    const std::optional<engine::SpriteStandIn> plain = engine::SpriteStandIn::FromPath(back->PicturePath);
    ASSERT_TRUE(plain.has_value());
    EXPECT_TRUE(plain->Label.empty());
    EXPECT_FLOAT_EQ(window->imgBack->GetColor().a, 1.0f);
    const engine::Image* logo = window->_btnVk->Icon();
    ASSERT_NE(logo, nullptr);
    ASSERT_TRUE(logo->GetSprite().has_value());
    const std::optional<engine::SpriteStandIn> tile = engine::SpriteStandIn::FromPath(logo->GetSprite()->PicturePath);
    ASSERT_TRUE(tile.has_value());
    EXPECT_FALSE(tile->Label.empty()) << "the tile names the network";
    // Each network's gift is a tile in its own button's colour, so that the two tell apart and pair with their buttons.
    for (const auto& [gift, button] : {std::pair{window->imgGiftOk.Get(), window->_btnOk.Get()},
             std::pair{window->imgGiftVk.Get(), window->_btnVk.Get()}}) {
        ASSERT_TRUE(gift != nullptr && gift->GetSprite().has_value());
        const std::optional<engine::SpriteStandIn> giftTile = engine::SpriteStandIn::FromPath(gift->GetSprite()->PicturePath);
        ASSERT_TRUE(giftTile.has_value());
        // A stand-in keeps its colour to the byte.
        const engine::Color face = button->GetGameObject().GetComponent<engine::Image>()->GetColor();
        for (const auto& [got, want] : {std::pair{giftTile->Fill.r, face.r}, std::pair{giftTile->Fill.g, face.g},
                 std::pair{giftTile->Fill.b, face.b}}) {
            // One step of a byte channel is the allowance: 0.5 kept as 128 of 255 reads back as
            // about 0.502, which is off by less than 1/255.
            EXPECT_NEAR(got, want, 1.0f / 255) << gift->GetGameObject().Name();
        }
    }
}

TEST_F(OfferSocialGroupWindowTest, TheRewardViewShowsTheFirstEntryOrNothing)
{
    OfferSocialGroupWindow* empty = Open(R"(["vk"])", "[]");
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(Shown(empty->_itemTemplate.Get()));
    empty->Close();
    Frames(30);

    // Two rewards are given so that the choice shows: the view must hold 10 of item 2 and not the
    // 99 of item 1.
    OfferSocialGroupWindow* gift = Open(R"(["vk"])", R"([{"id": 2, "cnt": 10}, {"id": 1, "cnt": 99}])");
    ASSERT_NE(gift, nullptr);
    ASSERT_TRUE(Shown(gift->_itemTemplate.Get()));
    EXPECT_EQ(gift->_itemTemplate->GetItemCount().ItemId, 2);
    EXPECT_EQ(gift->_itemTemplate->Count(), 10);
}

TEST_F(OfferSocialGroupWindowTest, TheWindowClosesOnTheSecondItsCountdownEnds)
{
    OfferSocialGroupWindow* window = Open(R"(["vk"])");
    ASSERT_NE(window, nullptr);
    // Taken while the window is open, because the promise can still be asked after the window
    // itself has gone.
    const engine::Promise<void> closed = window->ClosePromise();
    // The offer ends three seconds after NOW: two seconds on, one is left and the window stays;
    // one more second leaves none and it closes.
    Now += 2;
    GameTime::SetDirty();
    Frames(55);
    EXPECT_TRUE(closed.IsPending());
    Now += 1;
    GameTime::SetDirty();
    Frames(55);
    EXPECT_TRUE(closed.IsResolved());
}

TEST_F(OfferSocialGroupWindowTest, AGroupButtonClosesAtOnceAndTheAnswerOpensThePageAndTheReward)
{
    struct Case {
        const char* code;
        std::vector<std::string> pages;
    };
    for (const Case& c : {Case{"vk", {VK_PAGE}}, Case{"ok", {}}}) {
        SCOPED_TRACE(c.code);
        SystemBrowser::Clear();
        // Sent counts over the whole test, so each case compares with the number from before its
        // own click.
        const int sent = Sent("actionstep");
        OfferSocialGroupWindow* window = Open(R"(["ok", "vk"])");
        ASSERT_NE(window, nullptr);
        (std::string(c.code) == "vk" ? window->_btnVk : window->_btnOk)->onClick().OnNext(engine::Unit{});
        EXPECT_TRUE(window->WasClose()) << "closed before the answer";
        // The offer began at step 0. The test moves it on by hand before a frame has run, and so
        // before the answer can be handled.
        Offer->CurStep = 1;
        // The step waits behind the batch of behaviour logs the window sent first.
        for (int frame = 0; frame < 500 && Sent("actionstep") == sent; ++frame) {
            Frame();
        }
        Frames(2);
        EXPECT_EQ(Sent("actionstep"), sent + 1);
        EXPECT_EQ(SystemBrowser::Opened(), c.pages) << "no address: only the warning";
        EXPECT_NE(Windows->GetOpenWindow<YouGotItemsNewWindow>(), nullptr) << "the reward is offered either way";
        // Removes the reward window too; left open, it would satisfy the same check in the next
        // case.
        Windows->CloseAllScreens();
        Frames(30);
    }
}

TEST_F(OfferSocialGroupWindowTest, NothingFollowsAStepWithoutAnAnswer)
{
    // Queued before the window opens, because the window sends its behaviour logs first and the
    // step waits behind them.
    Server.Push({200, "{}", true});
    OfferSocialGroupWindow* window = Open(R"(["vk"])");
    ASSERT_NE(window, nullptr);
    window->_btnVk->onClick().OnNext(engine::Unit{});
    EXPECT_TRUE(window->WasClose());
    // The step moves on just as in the answered case, so the missing answer is the only thing left
    // that can hold back the page and the reward.
    Offer->CurStep = 1;
    Frames(300);
    EXPECT_TRUE(SystemBrowser::Opened().empty());
    EXPECT_EQ(Windows->GetOpenWindow<YouGotItemsNewWindow>(), nullptr);
}

} // namespace
