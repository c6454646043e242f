// The purchase gate over unbuilt buildings on the farm scene: the opener of
// each entity, the build price of the next level, and UpgradePromise settled
// once by a build, a refused build or a close.

#include "game/Map/MapObjects/ServiceSceneFixture.h"
#include "game/Static/Bank/BankFixture.h"

#include "Core/GameTime.h"
#include "User/Offers/UserOfferBuildObject.h"
#include "User/Offers/UserOffers.h"

#include "UI/Screens/NeedBuy/NeedBuyWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

// Places buildings at level 1 on the farm scene and checks the window that asks for the price of
// their next level. OpenFor puts an object on the map and opens its gate; the tests then click the
// build button, buy the offered pack or go back, and look at the window and its promise. Prices
// come from the catalogue loaded in the constructor, while eggs and offers sit in the global
// Game::User and carry over between the cases of a test. Cases that depend on them therefore set
// both anew before opening a window.
class NeedBuyWindowTest : public test::ServiceSceneFixture {
protected:
    static constexpr int FISH = 602;
    static constexpr int MINE = 606;
    static constexpr int CAREER = 607;
    static constexpr int ID = 40;
    static constexpr IsoCell CELL{26, 66};

    NeedBuyWindowTest()
    {
        // All four entities share these levels. Level 2 costs two items, 3 of item 4 and 9 of item
        // 1, so a test can tell the first from the whole price.
        const std::string levels = R"("lvls": {"1": {}, "2": {"it_bld": [{"id": 4, "cnt": 3}, {"id": 1, "cnt": 9}]}})";
        // The two tickets are tied to their buildings by entity_upgrade: 60 to the fish storage
        // and 61 to the mine. The pack test relies on this link.
        CatalogueFixture::Load({{"entity.json", R"({"decor": {"602": {"id": 602, "#id": "FishStorage", )" + levels + R"(},
            "606": {"id": 606, "#id": "Mine", )" + levels + R"(}, "607": {"id": 607, "#id": "career", )" + levels + R"(},
            "608": {"id": 608, "#id": "GeneralHouse", )" + levels + R"(}}})"},
            {"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "4": {"id": 4, "#id": "Egg"},
                "60": {"id": 60, "#id": "ticket_fish", "entity_upgrade": 602},
                "61": {"id": 61, "#id": "ticket_mine", "entity_upgrade": 606}}})"}});
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }

    NeedBuyWindow* OpenFor(int id, int entity, const std::string& object = R"({"l": 1})")
    {
        // Spaces the objects four cells apart by id, so several can stand on the map in one test:
        // id 42 lands at {26, 74}.
        Put(id, entity, CELL + IsoCell{0, 4 * (id - ID)}, object);
        // Null when the object has no gate or nothing left to build; callers that expect a window
        // assert on it first.
        NeedBuyWindow* window = NeedBuyWindow::OfMapObject(Windows, Shown(id));
        Frames(2);
        return window;
    }
    static void ClickBuild(NeedBuyWindow& window)
    {
        window.GetGameObject().Find("Content/_mainPanel/btn")->GetComponent<engine::Button>()->OnClick().OnNext({});
    }
    // Pending is asked first, so "rejected" is what remains once the promise has settled without
    // being resolved.
    static std::string State(const engine::Promise<void>& promise)
    {
        return promise.IsPending() ? "pending" : promise.IsResolved() ? "resolved" : "rejected";
    }

    WindowsController* Windows = nullptr;
};

TEST_F(NeedBuyWindowTest, EachEntityOpensItsGateWithTheNextLevelsFirstBuildItem)
{
    struct Case {
        int Entity;
        const char* Referrer;
        const char* Picture;
    };
    // The log name and the picture name are separate values: they agree for the mine and the
    // career but differ for the fish storage.
    const Case cases[] = {{FISH, "fishstorage", "fish_house"}, {MINE, "mine", "mine"}, {CAREER, "career", "career"}};
    int id = ID;
    for (const Case& c : cases) {
        NeedBuyWindow* window = OpenFor(id++, c.Entity);
        ASSERT_NE(window, nullptr) << c.Referrer;
        EXPECT_EQ(window->LogParams()->Params.at("ref"), c.Referrer);
        EXPECT_EQ(window->PicturePath(), std::string("img/need_level/") + c.Picture);
        EXPECT_EQ(window->NeedItem(), ItemCount(EGG, 3)) << "only the first build item";
        auto* count = window->GetGameObject().Find("Content/_mainPanel/btn/text")->GetComponent<engine::Text>();
        EXPECT_EQ(count->GetText(), "3");
        // The window is closed and two frames pass, so the next case opens its gate with this one
        // gone.
        window->Close();
        Frames(2);
    }
    // Entity 608 has the same level 2 price as the others, so it is the entity and not a missing
    // price that yields null.
    EXPECT_EQ(OpenFor(id, 608), nullptr) << "an entity without a gate";
}

TEST_F(NeedBuyWindowTest, UpgradePromiseResolvesOnlyWhenTheBuildSucceeds)
{
    GiveEggs(3);
    // Together with the three eggs this covers both items of the price exactly; the window names
    // just the eggs, but the build takes the nine as well.
    Game::User->Items->AddItems(*Game::Static->Items->Get(1), 9, 1);
    NeedBuyWindow* built = OpenFor(ID, FISH);
    ASSERT_NE(built, nullptr);
    // The promise is taken before the click, because the click both settles it and closes the
    // window.
    engine::Promise<void> upgrade = built->UpgradePromise();
    ClickBuild(*built);
    // No frame has passed since the click, so the build and the promise are settled within it.
    EXPECT_EQ(State(upgrade), "resolved");
    EXPECT_TRUE(built->WasClose());
    EXPECT_EQ(ItemCount(EGG, 1).UserCount(), 0) << "the build was paid";
    Frames(2);

    // The first build used up the eggs, and this second building costs the same, so the player can
    // no longer pay.
    NeedBuyWindow* refused = OpenFor(ID + 1, MINE);
    ASSERT_NE(refused, nullptr);
    upgrade = refused->UpgradePromise();
    ClickBuild(*refused);
    EXPECT_EQ(State(upgrade), "rejected") << "no eggs left: the build is refused";
    EXPECT_TRUE(refused->WasClose());
    Frames(2);

    NeedBuyWindow* closed = OpenFor(ID + 2, CAREER);
    ASSERT_NE(closed, nullptr);
    upgrade = closed->UpgradePromise();
    // Nothing was clicked here: leaving the window is enough to reject the promise, so a waiting
    // caller gets an answer.
    closed->Back();
    EXPECT_EQ(State(upgrade), "rejected");
}

TEST_F(NeedBuyWindowTest, TheBuildPackOfThisBuildingShowsOnlyToAPlayerShortOfWhatBuildsIt)
{
    struct Case {
        const char* name;
        int ticket;
        std::int64_t timeLeft;
        int eggs;
        bool shown;
    };
    // Each of the later rows changes one condition of the first, so a hidden panel points to that
    // condition: the eggs in hand, the ticket's building or the time left.
    const Case cases[] = {
        {"this building's ticket", 60, 3600, 0, true},
        {"a player with the eggs it takes", 60, 3600, 3, false},
        {"another building's ticket", 61, 3600, 0, false},
        {"an ended pack", 60, -10, 0, false},
    };
    auto store = test::InstallScriptedStore(R"({"401": {"id": 401, "val": 1, "soc_val": 1.99}})");
    int id = ID;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Passes the difference to the wanted amount, which may be negative: after the row with
        // three eggs the next one passes 0 - 3 = -3.
        GiveEggs(c.eggs - ItemCount(EGG, 1).UserCount());
        // A new list drops the pack of the previous row, which could otherwise still be offered.
        Game::User->Offers = std::make_shared<UserOffers>();
        auto record = nlohmann::ordered_json::parse(R"({"type": "build", "pos": 401, "cnt": 2, "bonus": "+1"})");
        record["item"] = c.ticket;
        // The record stores the moment the pack ends, not a duration, so -10 means it ended ten
        // seconds ago.
        record["tm"] = GameTime::Now() + c.timeLeft;
        Game::User->Offers->All.push_back(UserOffers::CreateOffer(300, record));
        NeedBuyWindow* window = OpenFor(id++, FISH);
        ASSERT_NE(window, nullptr);
        // A pack's panel stays inactive until the gate has scaled in. Looking sooner would find it
        // hidden in the first row too.
        Frames(static_cast<int>(1.2f / FRAME));
        engine::GameObject* panel = window->GetGameObject().Find("Content/_mainPanel/_rightPanel");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->ActiveSelf(), c.shown);
        EXPECT_EQ(window->Offer() != nullptr, c.shown) << "the offer the window logs";
        EXPECT_EQ(window->LogParams()->Params.contains("pos"), c.shown) << "the pack's position in the log";
        if (c.shown) {
            EXPECT_FALSE(panel->Find("_rightOldPrice")->ActiveSelf()) << "a pack without an old price";
            EXPECT_EQ(panel->Find("_bonusContainer/_bonusText")->GetComponent<engine::Text>()->GetText(), "+1");
            EXPECT_EQ(panel->Find("_rightBuyButton/text")->GetComponent<engine::Text>()->GetText(), "$401");
            panel->Find("_rightBuyButton")->GetComponent<engine::Button>()->OnClick().OnNext({});
            // The store is shared by all rows, and the count is exactly one because a single row
            // shows the panel and buys.
            ASSERT_EQ(store->Purchases.size(), 1u);
            // The referer joins the offer's type and its position, "build" and 401.
            EXPECT_EQ(store->Purchases[0].Referer, "build_401");
            // The purchase stays open until the store answers; the success is what leads to the
            // window closing.
            store->Reply(test::ScriptedStore::Answer::Success);
            Frames(2);
            EXPECT_EQ(Windows->GetOpenWindow<NeedBuyWindow>(), nullptr) << "the bought pack closes the window";
        }
        // Rows without a purchase still have their window open, and it must be gone before the
        // next row.
        Windows->CloseAllScreens();
        Frames(2);
    }
    // Game::Mobile is global and would otherwise carry over into later tests.
    Game::Mobile.reset();
}

// The pack's panel waits hidden behind the gate's right edge until the gate
// has scaled in, then both slide in half a second: the pack out to -140, the gate aside by half the pack's width less 70.
TEST_F(NeedBuyWindowTest, ThePacksPanelSlidesOutFromBehindTheGateOnceItHasOpened)
{
    Game::User->Offers = std::make_shared<UserOffers>();
    auto record = nlohmann::ordered_json::parse(R"({"type": "build", "pos": 401, "item": 60})");
    record["tm"] = GameTime::Now() + 3600;
    Game::User->Offers->All.push_back(UserOffers::CreateOffer(300, record));
    // The object is placed by hand because OpenFor steps two frames, which would shift the frame
    // counts below.
    Put(ID, FISH, CELL, R"({"l": 1})");
    NeedBuyWindow* window = NeedBuyWindow::OfMapObject(Windows, Shown(ID));
    ASSERT_NE(window, nullptr);
    auto& gate = engine::RectTransform::Ensure(*window->GetGameObject().Find("Content/_mainPanel"));
    auto& pack = engine::RectTransform::Ensure(*window->GetGameObject().Find("Content/_mainPanel/_rightPanel"));
    // Stops two frames short of the end of the opening; the four frames after it cross that
    // moment, which brackets when the panel appears.
    Frames(static_cast<int>(AbstractWindow::OPEN_SCALE_DURATION / FRAME) - 2);
    EXPECT_FALSE(pack.GetGameObject().ActiveSelf()) << "hidden until the gate has opened";
    // The offset includes the panel's own width: a pack 200 wide waits at -210.
    EXPECT_FLOAT_EQ(pack.AnchoredPosition().x, -(pack.LocalRect().width + 10));
    Frames(4);
    ASSERT_TRUE(pack.GetGameObject().ActiveSelf());
    // The two extra frames make up for the fraction lost in the cast and for the frame on which
    // the slide starts.
    Frames(static_cast<int>(NeedBuyWindow::PANEL_TWEEN_DURATION / FRAME) + 2);
    EXPECT_FLOAT_EQ(pack.AnchoredPosition().x, NeedBuyWindow::OFFER_PANEL_SHOWN_X);
    // For a pack 200 wide the gate ends at -(100 - 70) = -30.
    EXPECT_FLOAT_EQ(gate.AnchoredPosition().x, -(pack.LocalRect().width * 0.5f - 70));
}

TEST_F(NeedBuyWindowTest, AnObjectWithNothingToBuildOpensNoGate)
{
    // Level 2 is the last in the catalogue, so there is no next level and no price to ask.
    EXPECT_EQ(OpenFor(ID, FISH, R"({"l": 2})"), nullptr);
    // The null result alone would not show that no window was left open in the controller.
    EXPECT_EQ(Windows->GetOpenWindow<NeedBuyWindow>(), nullptr);
}

} // namespace
