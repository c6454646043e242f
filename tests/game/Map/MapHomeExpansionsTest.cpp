// The farm's expansion in the scene (cells 34..43 x 76..79 of the farm scene):
// objects anchored on it are locked until it is bought, removables on it are
// out of the hints' reach, and the alarm bubble floats over it while the
// player can pay for it and it is in view.

#include "game/Map/MapSceneFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Editor/EditorController.h"
#include "Map/Expansions/MapSurfaceExpansions.h"
#include "Map/MapObjects/MapObjectPresetRemovable.h"
#include "Static/Areas/Areas.h"
#include "Static/StaticData.h"
#include "Static/Items/Items.h"
#include "UI/ControlElements/BasicButton.h"
#include "User/Map/Expansions/UserMapExpansion.h"
#include "User/Offers/UserOfferBomber2.h"
#include "User/Offers/UserOffers.h"
#include "User/UserItems.h"

#include "engine/scene/Template.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds a small farm with removables and a bench inside and outside one locked expansion, and
// follows what the lock does to touches, hints and the alarm bubble. The usual path is LoadFarm(),
// then SpawnBubble() if the bubble matters, then LookAt() and changes to the player's items.
// Buying takes two steps: the model's IsAvailable flag is set, and Update() makes the scene follow
// it. The item constants and entity ids match the JSON catalogue that the constructor loads.
class MapHomeExpansionsTest : public test::MapSceneFixture {
protected:
    static constexpr int EGG = 4;
    static constexpr int SHELL = 5;
    static constexpr int TICKET = 11;
    static constexpr int SHELLS = 170; // removed for two shells, drops an egg
    static constexpr int DRIFT = 171;  // removed for one shell, drops nothing
    static constexpr IsoCell LOCKED_CELL{36, 78};
    // This cell lies within columns 34 to 43 and rows 76 to 79, so the expansion is in view from
    // it.
    static constexpr IsoCell CAMERA_ON_EXPANSION{38, 78};
    static constexpr IsoCell CAMERA_AWAY{2, 2};

    MapHomeExpansionsTest()
    {
        // The records refer to each other by id: removing entity 170 costs two of item 5 and gives
        // drop 40, which is one of item 4, the egg. Entity 171 costs one of item 5 and names no
        // drop. Expansion 1001 costs 500 of item 1.
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "4": {"id": 4, "#id": "Egg"},
                "5": {"id": 5, "#id": "Shell"}, "11": {"id": 11, "#id": "ticket_extension"}}})"},
            {"drops.json", R"({"40": {"it": {"1": "items:4"}, "cnt": {"1": 1}}})"},
            {"expansions.json", R"({"1001": {"id": 1001, "in_it": {"1": {"id": 1, "cnt": 500}}}})"},
            {"entity.json", R"({"decor": {
                "100": {"id": 100, "#id": "bench", "move": 1, "lvls": {"1": {}}},
                "170": {"id": 170, "#id": "shells", "lvls": {"1": {"it_rm": [{"id": 5, "cnt": 2}], "rmdrop1": 40}}},
                "171": {"id": 171, "#id": "drift", "lvls": {"1": {"it_rm": [{"id": 5, "cnt": 1}]}}}}})"}});
        // The maps are made anew after the catalogue is loaded, because Expansion() looks up id
        // 1001 among them and at() throws when it is missing.
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
        // A loader that is already there is kept; SpawnBubble() needs one, as it writes into its
        // cache.
        if (!AssetsManager::Create().Loader) {
            AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        }
        // Each row holds id, entity, column and row. Objects 2 on (36, 78) and 3 on (37, 79) stand
        // on the expansion; 1 on (20, 66) and 4 on (26, 62) stand outside it.
        SetFarm(R"({"map":[[1,170,20,66,0],[2,170,36,78,0],[3,100,37,79,0],[4,171,26,62,0]]})");
    }
    ~MapHomeExpansionsTest() override { AssetsManager::Create().Loader.reset(); }

    void LoadFarm()
    {
        ASSERT_TRUE(Load(Farm()));
        Frames(2);
    }
    // The map's load empties the loader's cache, so the bubble's art comes after it.
    void SpawnBubble()
    {
        // The template stands in for the bubble's art and holds just a BasicButton, which the tap
        // test looks for. insert_or_assign also replaces an entry left under the same name. It has
        // to be in the cache before SpawnAlarm() is called.
        AssetsManager::Create().Loader->Cache.insert_or_assign("Panels/InfoBubble",
            engine::Asset::Of(std::make_shared<const engine::Template>(
                "Panels/InfoBubble", [](engine::GameObject& root) { root.AddComponent<BasicButton>(); })));
        Home().Expansions->SpawnAlarm();
        Frames(2);
    }
    void LookAt(IsoCell cell)
    {
        Game::Map()->ViewPort->MoveTo(cell, 0.0f, 3.0f);
        // The frame lets the bubble respond to the new view before a test asks whether it is
        // shown.
        Frame();
    }
    static UserMapExpansion& Expansion() { return *Game::User->Maps->Expansions().at(1001); }
    static void Buy()
    {
        // The flag comes first, because Update() brings the scene in line with the model as it
        // finds it.
        Expansion().IsAvailable = true;
        Home().Expansions->Update();
    }
    static void GiveShells(int count) { Game::User->Items->Set(*Game::Static->Items->Get(SHELL), 1, count); }
    static bool Locked(int id)
    {
        // An object can hold lock keys for other reasons, so the question is about the
        // "expansions" key and not about the component alone.
        auto* keys = Shown(id).GetMapComponent<MapObjectLockKeysComponent>();
        return keys != nullptr && keys->HasKey("expansions");
    }
    static bool BubbleShown()
    {
        // The result is false both for a bubble that was never spawned and for a hidden one, so a
        // test that expects false first makes sure that the bubble exists.
        engine::GameObject* bubble = Home().Expansions->AlarmIcon();
        return bubble != nullptr && bubble->ActiveSelf();
    }
};

TEST_F(MapHomeExpansionsTest, ObjectsAnchoredOnALockedExpansionAreLockedUntilItIsBought)
{
    LoadFarm();
    EXPECT_TRUE(Locked(2));
    EXPECT_TRUE(Locked(3));
    // The lock has to reach the touch check too, not just leave a key on the object.
    EXPECT_FALSE(Shown(2).IsTouchAvailable());
    EXPECT_FALSE(Locked(1)) << "outside the expansion";
    EXPECT_TRUE(Shown(1).IsTouchAvailable());

    Buy();
    EXPECT_FALSE(Locked(2));
    EXPECT_FALSE(Locked(3));
    EXPECT_TRUE(Shown(2).IsTouchAvailable());
}

// Bought at once on the client: what stands on the land comes within reach at
// once, unless the demolition man runs, who clears that land first; the
// server's answer refreshes the expansions either way.
class JustBoughtExpansionTest : public MapHomeExpansionsTest, public testing::WithParamInterface<bool> {};

TEST_P(JustBoughtExpansionTest, KeepsItsObjectsLockedOnlyWhileTheDemolitionManWorks)
{
    const bool demolitionMan = GetParam();
    // The offer has to be among the player's offers before the farm is loaded and the land is
    // bought.
    if (demolitionMan) {
        Game::User->Offers->All.push_back(std::make_shared<UserOfferBomber2>(502));
    }
    LoadFarm();
    ASSERT_TRUE(Locked(2));

    Expansion().IsAvailable = true;
    // This updates the one expansion directly, without the refresh that Buy() runs. With the
    // offer, objects 2 and 3 stay locked after it; without the offer they are free at once.
    Home().Expansions->Expansions().front()->UpdateActive(true);
    EXPECT_EQ(Locked(2), demolitionMan);
    EXPECT_EQ(Locked(3), demolitionMan);

    // The full refresh unlocks the land in both cases, so the lock kept for the demolition man
    // does not outlast it.
    Home().Expansions->Update();
    EXPECT_FALSE(Locked(2)) << "the answer's refresh unlocks the land";
    Game::User->Offers->All.clear();
}

// Bool() runs the test once with false and once with true; the lambda gives each run a readable
// name in place of an index.
INSTANTIATE_TEST_SUITE_P(Offers, JustBoughtExpansionTest, testing::Bool(),
    [](const testing::TestParamInfo<bool>& info) { return info.param ? "DemolitionMan" : "NoDemolitionMan"; });

TEST_F(MapHomeExpansionsTest, RemovablesInALockedExpansionAreOutOfTheHintsReachOnTheOwnFarmOnly)
{
    LoadFarm();
    const Item& egg = *Game::Static->Items->Get(EGG);
    EXPECT_EQ(Game::Map()->GetObjectByRemovableDropItem(egg), &Shown(1));
    // The search goes by item and not by amount: three eggs are asked for and the drop gives one,
    // yet object 1 is still the answer.
    EXPECT_EQ(Game::Map()->GetObjectByRemovableDropItem(ItemCount(EGG, 3)), &Shown(1));
    EXPECT_EQ(Game::Map()->GetObjectByRemovableDropItem(*Game::Static->Items->Get(SHELL)), nullptr) << "nothing drops shells";

    EXPECT_EQ(Game::Map()->GetObjectRemovable(), nullptr) << "no shells to pay with";
    // One shell pays for object 4, which costs one, but not for object 1, which costs two.
    GiveShells(1);
    EXPECT_EQ(Game::Map()->GetObjectRemovable(), &Shown(4)) << "the shells need two";
    GiveShells(2);
    // With two shells both 1 and 4 can be paid for, and object 1 is the one returned.
    EXPECT_EQ(Game::Map()->GetObjectRemovable(), &Shown(1));

    // Only the object in the expansion is left.
    Game::Map()->RemoveChild(Shown(1));
    Game::Map()->RemoveChild(Shown(4));
    // A frame passes after the removals, so that the searches below no longer meet the two
    // objects.
    Frame();
    EXPECT_EQ(Game::Map()->GetObjectByRemovableDropItem(egg), nullptr) << "in the locked expansion";
    EXPECT_EQ(Game::Map()->GetObjectRemovable(), nullptr);
    // This form also looks into locked expansions, which shows that object 2 is still on the map
    // and that the lock alone hid it above.
    EXPECT_EQ(Game::Map()->GetObjectByRemovableDropItemWithExpansions(egg), &Shown(2));

    Buy();
    EXPECT_EQ(Game::Map()->GetObjectByRemovableDropItem(egg), &Shown(2));
    // The two shells given earlier were not spent, so object 2 can be paid for as soon as its land
    // is open.
    EXPECT_EQ(Game::Map()->GetObjectRemovable(), &Shown(2));
}

TEST_F(MapHomeExpansionsTest, AFriendsFarmAnswersNoDropHintButStillTheWithExpansionsForm)
{
    // The friend's map is built by hand and holds one removable that drops the egg, outside the
    // expansion. The plain search therefore finds nothing because of the owner and not because of
    // a lock.
    UserMap friends("friend", Game::Static->Areas->Get(Areas::FARM));
    ServerUserMap rows = MapRecord(R"({"map":[[1,170,20,66,0]]})");
    friends.Update(&rows);
    ASSERT_TRUE(Load(friends));
    const Item& egg = *Game::Static->Items->Get(EGG);
    EXPECT_EQ(Game::Map()->GetObjectByRemovableDropItem(egg), nullptr);
    EXPECT_EQ(Game::Map()->GetObjectByRemovableDropItemWithExpansions(egg), &Shown(1));
}

TEST_F(MapHomeExpansionsTest, TheRemovablesOfAnExpansionAreThoseAnchoredOnItsTiles)
{
    LoadFarm();
    const MapHomeExpansion& shown = *Home().Expansions->Expansions().front();
    // Object 3 stands on the same tiles but is a bench and not a removable, so the list holds
    // object 2 alone.
    EXPECT_EQ(Home().GetAllRemovableByExpansion(shown), std::vector<MapObjectPresetRemovable*>{dynamic_cast<MapObjectPresetRemovable*>(&Shown(2))});
    // The overload for the player's expansion returns an optional, because it first has to find
    // the scene part that shows that expansion.
    const auto byPlayersExpansion = Home().GetAllRemovableByExpansion(Expansion());
    ASSERT_TRUE(byPlayersExpansion.has_value());
    EXPECT_EQ(byPlayersExpansion->size(), 1u);

    // An expansion that the scene does not show gives no value at all, which is different from an
    // empty list for land without removables.
    UserMapExpansion unseen(nullptr);
    EXPECT_FALSE(Home().GetAllRemovableByExpansion(unseen).has_value()) << "no scene part shows it";
}

TEST_F(MapHomeExpansionsTest, TheBubbleFloatsOverTheExpansionInViewWhileThePlayerCanPay)
{
    LoadFarm();
    SpawnBubble();
    ASSERT_NE(Home().Expansions->AlarmIcon(), nullptr);
    // The camera is on the expansion already, so the missing coins are the only thing that keeps
    // the bubble hidden.
    LookAt(CAMERA_ON_EXPANSION);
    EXPECT_FALSE(BubbleShown()) << "500 coins are not at hand";

    // 500 is exactly the price, so holding just enough has to count. No frame runs before the
    // check: the change of items must show the bubble by itself.
    Game::User->Items->Set(*Game::Static->Items->Money1(), 1, 500);
    EXPECT_TRUE(BubbleShown()) << "the items' update shows it";
    const engine::Vector3 centre = Home().Expansions->Expansions().front()->GetCenterPosition();
    const engine::Vector3 at = Home().Expansions->AlarmIcon()->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, centre.x);
    EXPECT_FLOAT_EQ(at.y, centre.y);

    LookAt(CAMERA_AWAY);
    EXPECT_FALSE(BubbleShown()) << "out of view";

    // The coins go back to zero, so that the ticket is the only means of payment in the next
    // check.
    Game::User->Items->Set(*Game::Static->Items->Money1(), 1, 0);
    Game::User->Items->Set(*Game::Static->Items->Get(TICKET), 1, 1);
    LookAt(CAMERA_ON_EXPANSION);
    EXPECT_TRUE(BubbleShown()) << "a ticket pays as well";

    Buy();
    // Setting the ticket again sends another items update while the player can still pay; the
    // bubble must not come back when no locked land is left.
    Game::User->Items->Set(*Game::Static->Items->Get(TICKET), 1, 1);
    EXPECT_FALSE(BubbleShown()) << "nothing is left to buy";
}

TEST_F(MapHomeExpansionsTest, TheBubblesTapOffersTheExpansionUnlessTheEditorWorksAndAStartedPurchaseHidesIt)
{
    LoadFarm();
    SpawnBubble();
    Game::User->Items->Set(*Game::Static->Items->Get(TICKET), 1, 1);
    LookAt(CAMERA_ON_EXPANSION);
    ASSERT_TRUE(BubbleShown());
    int offers = 0;
    // BuyOffered is static and the handler writes to a local counter, so the subscription is
    // disposed at the end of the test.
    engine::Disposable offered = MapHomeExpansion::BuyOffered.Subscribe([&offers](MapHomeExpansion&) { ++offers; });
    BasicButton* button = Home().Expansions->AlarmIcon()->GetComponentInChildren<BasicButton>(true);
    ASSERT_NE(button, nullptr);

    // The click goes straight into the button's stream, without a touch on the screen.
    button->onClick().OnNext(engine::Unit{});
    EXPECT_EQ(offers, 1);
    // The count stays at 1 after the second click, because any editor state other than the idle
    // one here, MOVE_OBJECT, has to block the offer.
    Home().Editor->CurrentState = EditorController::State::MOVE_OBJECT;
    button->onClick().OnNext(engine::Unit{});
    EXPECT_EQ(offers, 1) << "the editor owns taps while it works";
    Home().Editor->CurrentState = EditorController::State::NONE;

    // A purchase under way: the bought expansion's bubble goes.
    Expansion().IsAvailable = true;
    // The event carries a null expansion, so the bubble has to go by the flag set just before and
    // not by the event's argument.
    EventController::TriggerEvent(UserEvents::MapHomeExpansionStartBuy(nullptr));
    EXPECT_FALSE(BubbleShown());
    offered.Dispose();
}

} // namespace
