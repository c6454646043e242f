// Reward flights stepped frame by frame: counts held back while the icons
// fly and credited when they land or when floating is disabled, the
// farmer-token set-aside, puzzle pieces, targets and minus-count texts.

#include "game/Static/CatalogueFixture.h"

#include "Core/BasePrefabs.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferFarmPass.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Items.h"
#include "UI/DropController.h"
#include "UI/General/FloatingItemCountView.h"
#include "UI/General/ItemCountViewWithName.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSawmillStorage.h"

#include "engine/core/Screen.h"
#include "engine/json/Mapper.h"
#include "engine/json/Parser.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// These ids must match the catalogue text loaded in the fixture's constructor; the last two belong
// to its separate puzzles section.
constexpr int COINS = 1;
constexpr int CRYSTALS = 2;
constexpr int EGG = 4;
constexpr int TOKEN = 7;
constexpr int DOUBLE_TOKEN = 8;
constexpr int PIGGY = 9;
constexpr int TICKET = 10;
constexpr int PUZZLE = 20;
constexpr int PUZZLE2 = 21;

// Long enough for any flight: a hop of at most 0.2 + 0.7 s, then at most 0.2 + 1.5 s.
constexpr float LONGEST_FLIGHT = 2.7f;

// Sets up what a reward flight needs: a catalogue, a player with known counts, a main camera,
// named targets on the canvas and templates for the flying views. The controller shares the
// Targets object with the fixture, so a test can register more targets later.
class DropControllerTest : public test::CatalogueFixture {
protected:
    DropControllerTest()
    {
        // The size is a static setting. It decides where the middle of the screen lies, (400, 300)
        // here, and the destructor sets it back to 0.
        engine::Screen::SetSize(800, 600);
        engine::Resources::Clear();
        Load({{"items.json", R"({"items": {
                "0": {"id": 0, "#id": "Null"},
                "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"},
                "3": {"id": 3, "#id": "Exp"},
                "4": {"id": 4, "#id": "Egg", "type": "silos"},
                "7": {"id": 7, "#id": "FarmerToken"},
                "8": {"id": 8, "#id": "FarmerDoubleToken"},
                "9": {"id": 9, "#id": "piggy_coin", "type": "piggyitem"},
                "10": {"id": 10, "#id": "storage_up", "type": "storage_ticket"}},
              "puzzles": {
                "20": {"id": 20, "#id": "puzzle_1"},
                "21": {"id": 21, "#id": "puzzle_2"}}})"}});
        // The counts below are all measured from these: 100 coins, 10 crystals, 3 eggs and 20
        // tokens. A test that needs others calls PlayerWith again.
        PlayerWith({{COINS, 100}, {CRYSTALS, 10}, {EGG, 3}, {TOKEN, 20}});

        engine::GameObject& eye = engine::GameObject::Create("Camera");
        eye.SetTag(engine::Camera::MainCameraTag);
        eye.AddComponent<engine::Camera>();
        Canvas = &uitest::MakeCanvas("Canvas");
        engine::GameObject& layer = engine::GameObject::Create("hudTopLayer", Canvas);
        uitest::Stretch(engine::RectTransform::Ensure(layer));
        // Flying views become children of this layer, which is why OnLayer can count them.
        Targets->hudTopLayer = &layer;
        // The silo is the target for items without one of their own. No counter is registered for
        // crystals, so they end up here too.
        Register("SiloAndShed", {300, 0, 0});
        Register("Money1Icon", {-300, 250, 0});
        Register("FPTokenIcon", {0, 250, 0});
        Register("FPDoubleTokenIcon", {50, 250, 0});

        engine::GameObject& prefabs = engine::GameObject::Create("BasePrefabs");
        BasePrefabs& basePrefabs = prefabs.AddComponent<BasePrefabs>();
        basePrefabs.DropItemCount = engine::Template("DropItemCount", [](engine::GameObject& root) {
            auto& view = root.AddComponent<ItemCountViewWithName>();
            view.count = &engine::GameObject::Create("count", &root).AddComponent<engine::Text>();
            view.item_name = &engine::GameObject::Create("item_name", &root).AddComponent<engine::Text>();
        });
        // The templates are reached through a static field, which the destructor has to clear
        // again.
        Game::BasePrefabs = &basePrefabs;
        Targets->floatingItemCountPrefab = engine::Template("FloatingItemCount", [](engine::GameObject& root) {
            auto& floating = root.AddComponent<FloatingItemCountView>();
            floating.text = &engine::GameObject::Create("text", &root).AddComponent<engine::Text>();
        });
        Drops = std::make_unique<DropController>(Targets);
    }

    // The controller goes first, while the targets, templates and user data are still in place.
    // The rest is static state that would otherwise carry over into the next test.
    ~DropControllerTest() override
    {
        Drops.reset();
        UserOfferFarmerPass::CUR_FARMER_PASS.reset();
        UserOfferFarmerPass::ALL_FARMER_PASS.clear();
        Game::BasePrefabs = {};
        engine::Resources::Clear();
        engine::Screen::SetSize(0, 0);
    }

    void Register(const std::string& name, engine::Vector3 position)
    {
        engine::GameObject& element = engine::GameObject::Create(name, Canvas);
        element.GetTransform().SetPosition(position);
        Targets->Register(name, element);
    }

    static std::shared_ptr<Item> ItemOf(int id) { return Game::Static->Items->Get(id); }
    // The count as the player sees it, with packs still in the air already taken off.
    static int Count(int id) { return Game::User->Items->Get(id, 1); }
    // The division is cut to whole frames and one is added, so the time asked for has passed in
    // full and even 0 runs a frame.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 1); }
    std::size_t OnLayer() const { return Targets->hudTopLayer->ChildCount(); }

    engine::GameObject* Canvas = nullptr;
    std::shared_ptr<DropTargets> Targets = std::make_shared<DropTargets>();
    std::unique_ptr<DropController> Drops;
};

TEST_F(DropControllerTest, CountsAreHeldBackWhileFlyingAndCreditedOnLanding)
{
    Drops->DropItems(ItemCount(COINS, 50), engine::Vector3{10, 10, 0});
    Drops->DropItems(ItemCount(COINS, 20), engine::Vector3{10, 10, 0});
    // 100 - 50 - 20 = 30 is shown, 70 is reported as in flight, and the two together give the 100
    // the player really owns.
    EXPECT_EQ(Count(COINS), 30) << "both packs are taken off the shown count";
    EXPECT_EQ(Drops->GetDroppedItemsCount(*ItemOf(COINS)), 70);
    EXPECT_EQ(Game::User->Items->GetCountWithDroped(COINS, 1), 100);
    EXPECT_EQ(OnLayer(), 2u);

    Seconds(LONGEST_FLIGHT);
    EXPECT_EQ(Count(COINS), 100);
    EXPECT_EQ(Drops->GetDroppedItemsCount(*ItemOf(COINS)), 0);
    EXPECT_TRUE(Drops->floatingItems.empty());
    // The count and floatingItems are settled on landing, but the view's object leaves the layer
    // only with a further frame.
    Frame();
    EXPECT_EQ(OnLayer(), 0u) << "landed views are destroyed";
}

TEST_F(DropControllerTest, AViewLandsOnItsTargetAndTheCountRisesThere)
{
    const engine::Vector3 target = Targets->Find("Money1Icon")->GetTransform().Position();
    Drops->DropItems(ItemCount(COINS, 5), engine::Vector3{10, 10, 0}, false);
    engine::GameObject* view = &Targets->hudTopLayer->GetChild(0);
    float lastDistance = 1e9f;
    bool landed = false;
    // The position is read before each frame because the landing frame may destroy the view. The
    // limit of 200 keeps the test from hanging if nothing lands.
    for (int frame = 0; frame < 200 && !landed; ++frame) {
        const engine::Vector3 at = view->GetTransform().Position();
        // The two axis distances are added, which is never less than the straight distance, so the
        // bound below is on the strict side.
        lastDistance = std::abs(at.x - target.x) + std::abs(at.y - target.y);
        Frame();
        landed = Count(COINS) == 100;
    }
    EXPECT_TRUE(landed);
    EXPECT_LT(lastDistance, 40.0f) << "the count is credited when the view reaches the coin counter";
}

TEST_F(DropControllerTest, APackWithNoStartLeavesFromTheMiddleOfTheScreen)
{
    // The map's camera looks elsewhere: the middle is the screen's, not the map's.
    engine::Camera::Main()->GetTransform().SetPosition({300, -200, 0});
    // A zero vector stands for no start.
    Drops->DropItems(ItemCount(COINS, 5), engine::Vector3{}, false);
    ASSERT_EQ(OnLayer(), 1u);
    const engine::Vector3 start = Targets->hudTopLayer->GetChild(0).GetTransform().Position();
    EXPECT_NEAR(start.x, 400, 1);
    EXPECT_NEAR(start.y, 300, 1);
}

TEST_F(DropControllerTest, ABonusViewSaysSoAndAPlainOneHidesItsName)
{
    for (const bool bonus : {true, false}) {
        Drops->DropItems(ItemCount(EGG, 1), engine::Vector3{10, 10, 0}, true, bonus);
        // Views of earlier rounds are still flying, and the newest is the last child.
        engine::GameObject& view = Targets->hudTopLayer->GetChild(Targets->hudTopLayer->ChildCount() - 1);
        engine::Text* name = view.GetComponent<ItemCountViewWithName>()->ItemName();
        EXPECT_EQ(name->GetGameObject().ActiveSelf(), bonus);
        if (bonus) {
            EXPECT_EQ(name->GetText(), "bonus");
        }
    }
}

TEST_F(DropControllerTest, FakeDropsFlyWithoutTouchingAnyCount)
{
    Drops->DropFakeItems(ItemCount(COINS, 50));
    EXPECT_EQ(OnLayer(), 1u);
    // A fake flight has a view but no entry in floatingItems, so there is nothing to hold back or
    // credit.
    EXPECT_TRUE(Drops->floatingItems.empty());
    EXPECT_EQ(Count(COINS), 100);
    Seconds(LONGEST_FLIGHT);
    EXPECT_EQ(Count(COINS), 100);
    Frame();
    EXPECT_EQ(OnLayer(), 0u);
}

// The server keeps the sawmill's goods apart: they fly to show where they would
// go, the inventory never counts them, and the sawmill window waits for the landing.
TEST_F(DropControllerTest, SawmillGoodsFlyForShowOnlyAndArmTheSawmillWindow)
{
    // Set for this test only. The flag is static, so the last line of the test puts it back to
    // false.
    Game::IsLoaded.SetValue(true);
    Game::User->UserSawmillStorage = std::make_shared<UserSawmillStorage>(*Game::User);
    const std::vector<ItemCount> setAside{ItemCount(EGG, 5), ItemCount(COINS, 7)};
    Game::User->OnSawmillDrop(&setAside);
    EXPECT_EQ(OnLayer(), 2u) << "one flight per item";
    EXPECT_EQ(Game::User->Items->OnAllDropFinishEvent.Count(), 1u) << "the window waits for the landing";
    Seconds(LONGEST_FLIGHT);
    Frame();
    EXPECT_EQ(OnLayer(), 0u);
    EXPECT_EQ(Count(EGG), 3);
    EXPECT_EQ(Count(COINS), 100);
    Game::IsLoaded.SetValue(false);
}

TEST_F(DropControllerTest, ABuildingTicketNeverFliesNorLeavesItsCounter)
{
    PlayerWith({{TICKET, 2}});
    // No start is given and no flight comes of it, so both tickets stay visible.
    Drops->DropItems(ItemCount(TICKET, 1));
    EXPECT_EQ(Count(TICKET), 2);
    EXPECT_TRUE(Drops->floatingItems.empty());
    EXPECT_EQ(OnLayer(), 0u);
}

TEST_F(DropControllerTest, DisablingFloatingCreditsEverythingHeldBackAtOnce)
{
    int allLanded = 0;
    // The subscription is kept in a variable so that it lasts for the whole test.
    auto landing = Game::User->Items->OnAllDropFinishEvent.Subscribe([&] { ++allLanded; });
    Drops->DropItems(std::vector<ItemCount>{ItemCount(COINS, 50), ItemCount(EGG, 2)}, engine::Vector3{10, 10, 0});
    // After three frames both packs are in the air and nothing has landed yet: 100 - 50 coins and
    // 3 - 2 eggs.
    Frames(3);
    ASSERT_EQ(Count(COINS), 50);
    ASSERT_EQ(Count(EGG), 1);

    Drops->DisableFloating();
    EXPECT_EQ(Count(COINS), 100) << "nothing held back is lost";
    EXPECT_EQ(Count(EGG), 3);
    EXPECT_EQ(Game::User->Items->GetDropedCount(COINS), 0);
    EXPECT_EQ(allLanded, 1) << "the in-flight count reaches 0";
    EXPECT_TRUE(Drops->floatingItems.empty());
    // Waiting past the longest flight proves that the stopped ones are really gone; a late landing
    // would push the coins to 150.
    Seconds(LONGEST_FLIGHT);
    EXPECT_EQ(Count(COINS), 100) << "killed flights credit nothing twice";
    EXPECT_EQ(OnLayer(), 0u);
}

TEST_F(DropControllerTest, AViewDestroyedInFlightIsCreditedWhenFloatingIsDisabled)
{
    Drops->DropItems(ItemCount(COINS, 50), engine::Vector3{10, 10, 0});
    Frames(5);
    // Takes the view away from a running flight. The 50 coins stay held back because the landing
    // that would credit them never comes, and the entry waits for DisableFloating.
    engine::Object::Destroy(&Targets->hudTopLayer->GetChild(0));
    Seconds(LONGEST_FLIGHT);
    EXPECT_EQ(Count(COINS), 50) << "nothing lands without its view";
    Drops->DisableFloating();
    EXPECT_EQ(Count(COINS), 100);
}

TEST_F(DropControllerTest, AClipSettlesAfterLandingAndFailsWhenStopped)
{
    for (const bool stopped : {false, true}) {
        engine::GameObject& clip = engine::GameObject::Create("clip", Canvas);
        // The clip is moved from the canvas to the top layer, and the promise tells its caller how
        // the flight ended.
        engine::Promise<void> landed = Drops->DropClip(clip, {10, 10, 0}, {300, 0, 0});
        Frames(5);
        EXPECT_EQ(clip.Parent(), Targets->hudTopLayer.Get());
        if (stopped) {
            // Destroying the clip ends the flight early. The promise must then reject, so that
            // whoever waits on it is not left pending.
            engine::Object::Destroy(&clip);
        }
        Seconds(LONGEST_FLIGHT);
        EXPECT_EQ(landed.IsResolved(), !stopped) << stopped;
        EXPECT_EQ(landed.IsRejected(), stopped) << stopped;
    }
}

TEST_F(DropControllerTest, ScatteredPacksStartOneFrameAfterTheOther)
{
    Drops->DropItems(std::vector<ItemCount>{ItemCount(EGG, 1), ItemCount(EGG, 1), ItemCount(COINS, 5)},
        engine::Vector3{10, 10, 0}, engine::Vector3{300, 0, 0});
    EXPECT_EQ(OnLayer(), 0u) << "nothing flies in the frame of the call";
    for (std::size_t frame = 1; frame <= 3; ++frame) {
        // Each frame lets one more pack go, and the two egg packs stay separate flights. The extra
        // frame after the loop shows that the number stops at three.
        Frame();
        EXPECT_EQ(Drops->floatingItems.size(), frame);
    }
    Frame();
    EXPECT_EQ(Drops->floatingItems.size(), 3u);
    // 3 - 1 - 1 eggs and 100 - 5 coins: each pack is taken off the count for its own flight.
    EXPECT_EQ(Count(EGG), 1);
    EXPECT_EQ(Count(COINS), 95);
}

TEST_F(DropControllerTest, PuzzlePiecesOfOneFrameOpenOneWindowAndNeverFly)
{
    std::vector<std::vector<ItemCount>> windows;
    // Replaces the window with a recorder, so each opening leaves the list of pieces it was given.
    Drops->PuzzleCollectWindowOf = [&](const std::vector<ItemCount>& pieces) { windows.push_back(pieces); };
    Drops->DropItems(std::vector<ItemCount>{ItemCount(PUZZLE, 1), ItemCount(COINS, 5)});
    // A second call in the same frame adds to the pieces already waiting: 1 + 2 of the first
    // puzzle become one entry of 3. The window opens only in the next frame, when the whole list
    // is known.
    Drops->DropItems(std::vector<ItemCount>{ItemCount(PUZZLE, 2), ItemCount(PUZZLE2, 1)});
    EXPECT_EQ(Drops->floatingItems.size(), 1u) << "only the coins fly";
    EXPECT_TRUE(windows.empty());
    Frame();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0], (std::vector<ItemCount>{ItemCount(PUZZLE, 3), ItemCount(PUZZLE2, 1)}));
    Frames(2);
    EXPECT_EQ(windows.size(), 1u);

    Drops->DropItems(ItemCount(PUZZLE, 1), engine::Vector3{10, 10, 0});
    // The two are the coins from before, still in the air, and this piece. Only pieces that come
    // in a list are gathered for the window.
    EXPECT_EQ(Drops->floatingItems.size(), 2u) << "a single piece dropped on its own flies like any item";
}

TEST_F(DropControllerTest, TargetsByItemWithTheSiloForTheRest)
{
    // Reads the position from the registered element, so the expectations hold wherever the
    // fixture places it.
    const auto at = [&](const char* name) { return Targets->Find(name)->GetTransform().Position(); };
    EXPECT_EQ(Drops->GetTargetPosition(*ItemOf(COINS)), at("Money1Icon"));
    EXPECT_EQ(Drops->GetTargetPosition(*ItemOf(EGG)), at("SiloAndShed"));
    EXPECT_EQ(Drops->GetTargetPosition(*ItemOf(TOKEN)), at("FPTokenIcon"));
    EXPECT_EQ(Drops->GetTargetPosition(*ItemOf(CRYSTALS)), at("SiloAndShed")) << "an unregistered counter";
    EXPECT_EQ(Drops->GetTargetPosition(*ItemOf(PIGGY)), at("SiloAndShed")) << "a HUD without the offer panel";
}

TEST_F(DropControllerTest, TokensSetAsideForDoubleTokensFlyInOneByOneAfterTheLanding)
{
    PlayerWith({{TOKEN, 20}, {DOUBLE_TOKEN, 4}});
    Drops->DropItems(ItemCount(TOKEN, 10), engine::Vector3{10, 10, 0});
    EXPECT_EQ(Drops->DropedFPTockensOnLastDrop, 4);
    // Four doubles let 4 tokens be set aside on top of the 10 that fly: 20 - 10 - 4 = 6.
    EXPECT_EQ(Count(TOKEN), 6) << "4 set aside and 10 in the air";

    int frames = 0;
    // Stops on the very frame of the landing, 6 + 10 = 16, because the doubles are timed from
    // there. The frame limit ends the loop if the pack never lands.
    while (Count(TOKEN) != 16 && frames++ < 200) {
        Frame();
    }
    ASSERT_EQ(Count(TOKEN), 16) << "the pack landed";
    EXPECT_EQ(Drops->DropedFPTockensOnLastDrop, 0);
    // The 4 set aside are added to the 4 doubles owned for the moment, and then go back one at a
    // time as flying tokens.
    EXPECT_EQ(Count(DOUBLE_TOKEN), 8) << "the set-aside tokens show as doubles";

    Seconds(0.7f);
    EXPECT_EQ(Count(DOUBLE_TOKEN), 7) << "one double turns into a token on the first frame";
    // Six frames are enough for the other three doubles, which brings the shown count back to the
    // 4 the player owns.
    Frames(6);
    EXPECT_EQ(Count(DOUBLE_TOKEN), 4);
    // The converted tokens are credited as they land: 16 + 4 = 20.
    Seconds(2.0f);
    EXPECT_EQ(Count(TOKEN), 20) << "every converted token landed";
    EXPECT_EQ(Count(DOUBLE_TOKEN), 4);
}

TEST_F(DropControllerTest, TheFarmerPassLearnsOfTheTokensOnceTheLastHasLanded)
{
    auto record = engine::json::FromText<ServerOfferFarmPass>(R"({"id": 7, "stage": {"1": {"t": 10}, "2": {"t": 25}}})");
    ASSERT_TRUE(record.has_value());
    auto pass = std::make_shared<UserOfferFarmerPass>(7);
    pass->Update(*record);
    // The pass has to be the current one, as that is where the landing looks for it. It sits in
    // static fields that the destructor clears.
    ASSERT_EQ(UserOfferFarmerPass::getOfferFarmerPass(), pass);
    const std::map<int, int> won{{TOKEN, 30}};
    // The total is raised to 30 before the drop, so with 10 in the air only 20 count, short of the
    // 25 for the second stage.
    Game::User->Items->Update(&won, 1);
    Drops->DropItems(ItemCount(TOKEN, 10), engine::Vector3{10, 10, 0});
    // Called by hand during the flight to show that it is too early. After the landing the test
    // does not call it again, so the news has to come from the controller.
    pass->onChangeItems();
    EXPECT_FALSE(pass->IsCompleted()) << "the tokens are still flying";
    Seconds(LONGEST_FLIGHT);
    EXPECT_EQ(Count(TOKEN), 30);
    EXPECT_TRUE(pass->IsCompleted()) << "the landed tokens reached the pass's 25";
}

TEST_F(DropControllerTest, DisablingFloatingGivesSetAsideTokensBack)
{
    PlayerWith({{TOKEN, 20}, {DOUBLE_TOKEN, 4}});
    Drops->DropItems(ItemCount(TOKEN, 10), engine::Vector3{10, 10, 0});
    Drops->DisableFloating();
    // Both parts come back: 6 shown, 10 from the air and 4 set aside.
    EXPECT_EQ(Count(TOKEN), 20);
    EXPECT_EQ(Drops->DropedFPTockensOnLastDrop, 0);
}

TEST_F(DropControllerTest, SettingTokensAsideNeverGoesBelowZero)
{
    struct Case {
        int Doubles;
        int AlreadyAside;
        int Won;
        int ExpectedAside;
    };
    // The number aside grows by what was won up to the number of doubles, and never shrinks. With
    // 4 doubles and 3 aside, winning 3 adds just 1; with 2 doubles and 4 already aside it stays at
    // 4 and does not drop to 2.
    const std::vector<Case> cases = {
        {4, 0, 10, 4},
        {4, 0, 3, 3},
        {4, 3, 3, 4},
        {2, 4, 3, 4},
        {0, 0, 5, 0},
    };
    for (const Case& c : cases) {
        PlayerWith({{TOKEN, 20}, {DOUBLE_TOKEN, c.Doubles}});
        Drops->DropedFPTockensOnLastDrop = c.AlreadyAside;
        Drops->SaveFPDoubleTokens(c.Won);
        EXPECT_EQ(Drops->DropedFPTockensOnLastDrop, c.ExpectedAside) << c.Doubles << " doubles, " << c.AlreadyAside;
        // Only the newly set-aside tokens leave the count. Going from 3 to 4 leaves 19, and no
        // change leaves 20.
        EXPECT_EQ(Count(TOKEN), 20 - (c.ExpectedAside - c.AlreadyAside)) << "no token is ever added here";
    }
    // The field was written by hand and no landing will bring it back to 0, so it is cleared here.
    Drops->DropedFPTockensOnLastDrop = 0;
}

TEST_F(DropControllerTest, SpentItemsShowMinusTextsAQuarterSecondApart)
{
    Drops->ShowDecrease({400, 300, 0},
        std::vector<ItemCount>{ItemCount(COINS, 5), ItemCount(EGG, 2), ItemCount(CRYSTALS, 1)});
    // Reads the layer's children in order, so the comparison checks the sequence of the texts as
    // well as their content. It relies on nothing else being on the layer.
    const auto texts = [&] {
        std::vector<std::string> shown;
        for (engine::GameObject* child : Targets->hudTopLayer->Children()) {
            shown.push_back(child->GetComponent<FloatingItemCountView>()->Text());
        }
        return shown;
    };
    EXPECT_EQ(texts(), std::vector<std::string>{"-5"});
    Seconds(0.25f);
    // The earlier text must still be there when the next one appears.
    EXPECT_EQ(texts(), (std::vector<std::string>{"-5", "-2"}));
    Seconds(0.25f);
    EXPECT_EQ(texts(), (std::vector<std::string>{"-5", "-2", "-1"}));
}

TEST_F(DropControllerTest, EntitiesFlyToTheShopOnFixedTimesWithoutACount)
{
    // The fixture has no shop button, so this test adds the target before the first entity is
    // dropped.
    Register("shopButton", {0, -250, 0});
    struct Case {
        bool NeedUp;
        float Shortest;
        float Longest;
    };
    // Without a hop one 1.6 s curve at once; with one a 0.6 s hop after up to
    // 0.2 s, then a 1.2 s leg after 0.1 to 0.2 s.
    for (const Case& c : {Case{false, 1.6f, 1.6f}, Case{true, 1.9f, 2.2f}}) {
        Drops->DropEntities(Entity::GetFake("mill"), engine::Vector3{10, 10, 0}, c.NeedUp);
        ASSERT_EQ(Drops->floatingItems.size(), 1u);
        // The reference points into floatingItems, whose entry is removed when the flight ends, so
        // it is used only before the wait below.
        const DropController::FloatingItem& flight = Drops->floatingItems.begin()->second;
        EXPECT_FALSE(flight.Count);
        // The limits are the sums of the pieces above: 0.6 + 0.1 + 1.2 = 1.9 at the least, 0.2 +
        // 0.6 + 0.2 + 1.2 = 2.2 at the most. The small margin absorbs float rounding.
        EXPECT_GE(flight.Sequence.Duration(), c.Shortest - 1e-4f) << c.NeedUp;
        EXPECT_LE(flight.Sequence.Duration(), c.Longest + 1e-4f) << c.NeedUp;
        EXPECT_EQ(Drops->GetDroppedItemsCount(*ItemOf(COINS)), 0);
        // Just over the longest possible 2.2 s, so either kind of flight has ended.
        Seconds(2.3f);
        EXPECT_TRUE(Drops->floatingItems.empty()) << c.NeedUp;
    }
}

TEST_F(DropControllerTest, BezierPassesThroughItsEnds)
{
    const engine::Vector3 start{0, 0, 0};
    const engine::Vector3 control{50, 100, 0};
    const engine::Vector3 end{100, 0, 0};
    EXPECT_EQ(DropController::Bezier2(start, control, end, 0), start);
    EXPECT_EQ(DropController::Bezier2(start, control, end, 1), end);
    // Halfway, the ends weigh a quarter each and the control point a half: x is 0 + 25 + 25 and y
    // is 100 / 2, so the curve reaches only half the control point's height.
    EXPECT_EQ(DropController::Bezier2(start, control, end, 0.5f), (engine::Vector3{50, 50, 0}));
}

} // namespace
