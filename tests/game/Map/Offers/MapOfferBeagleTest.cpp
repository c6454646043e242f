// The farm beagle's map offer: where the chest is placed, the chest scene on
// the home farm and what it leaves on when the dog or the chest goes midway,
// and a reload after the scene's camera part.

#include "game/Map/MapSceneFixture.h"

#include "Core/Locker.h"
#include "Map/MapObjects/Beagle.h"
#include "Map/MapObjects/BeagleChest.h"
#include "Map/MapObjects/Pers/BeagleMoveLogic.h"
#include "Map/Offers/MapOfferBeagle.h"
#include "Map/Offers/MapOfferController.h"
#include "Static/Areas/Area.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/LetterboxScreen.h"
#include "User/Map/Expansions/UserMapExpansion.h"
#include "User/Offers/UserOfferBeagle.h"
#include "User/Offers/UserOffers.h"

#include "engine/core/RoutineRunner.h"
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <memory>
#include <optional>
#include <string>

namespace {

// A 20 x 20 board of ground with the listed cells painted otherwise; none outside.
struct ChestBoard {
    std::unordered_map<IsoCell, TileBaseType> Painted;

    std::optional<TileBaseType> At(IsoCell cell) const
    {
        // Outside the board there is no tile at all, which the search must be able to tell from
        // water.
        if (cell.x < 0 || cell.y < 0 || cell.x >= 20 || cell.y >= 20) {
            return std::nullopt;
        }
        const auto found = Painted.find(cell);
        return found != Painted.end() ? found->second : TileBaseType::Ground;
    }
};

// Paints all 400 cells, because a cell that is not listed reads as ground.
ChestBoard AllWater()
{
    ChestBoard board;
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 20; ++y) {
            board.Painted[{x, y}] = TileBaseType::Water;
        }
    }
    return board;
}

TEST(MapOfferBeagleChestCellTest, TheChestLandsOnTheFirstGroundOfTheWaveOrOnItsOwnCell)
{
    // The two ground cells are both two steps from (10, 10), so the case that uses this board also
    // fixes which of them the search reaches first: (8, 10).
    ChestBoard water = AllWater();
    water.Painted[{8, 10}] = TileBaseType::Ground;
    water.Painted[{10, 12}] = TileBaseType::Ground;
    struct Case {
        const char* name;
        ChestBoard board;
        std::optional<IsoCell> chestPos;
        IsoCell expected;
    };
    // The dog stands at (10, 10), so without a chest cell the search begins at (10 - 7, 10) = (3,
    // 10). When no ground turns up, the last row falls back to the dog's own cell and not to that
    // starting point.
    const Case cases[]{
        {"no chest cell: seven steps left of the dog", ChestBoard{}, std::nullopt, {3, 10}},
        {"(0, 0) counts as no chest cell", ChestBoard{}, IsoCell{0, 0}, {3, 10}},
        {"water with ground two steps away: the first found", water, IsoCell{10, 10}, {8, 10}},
        {"ground: the chest cell itself", ChestBoard{}, IsoCell{12, 4}, {12, 4}},
        {"no ground at all: the chest cell", AllWater(), IsoCell{5, 5}, {5, 5}},
        {"no ground and no chest cell: the dog's cell", AllWater(), std::nullopt, {10, 10}},
    };
    for (const Case& test : cases) {
        const IsoCell cell = MapOfferBeagle::FindChestCell({10, 10}, test.chestPos,
            [&test](IsoCell at) { return test.board.At(at); },
            [](TileBaseType type) { return type == TileBaseType::Ground; });
        EXPECT_EQ(cell, test.expected) << test.name;
    }
}

// Runs the offer's scene on the home farm with the three things it can hold: the input locker, the
// HUD's hide keys and the letterbox. Tests give the user an offer with SetOffer, load the farm and
// step frames until the scene reaches the state they check.
class MapOfferBeagleSceneTest : public test::MapSceneFixture {
protected:
    static constexpr IsoCell DOG{30, 80};
    static constexpr int OFFER = 502;

    MapOfferBeagleSceneTest() : _locker(engine::GameObject::Create("Locker").AddComponent<Locker>())
    {
        // Routines is a member of this fixture and runs on the application's frames. The
        // destructor has to take the pointer back before the member is destroyed.
        Utils::setMainContainer(&Routines);
        Game::Locker = &_locker;
        auto& hudObject = engine::GameObject::Create("HUD");
        engine::RectTransform::Ensure(hudObject);
        _hud = &hudObject.AddComponent<HUD>();
        Game::HUD = _hud;
        Game::User->Offers = std::make_shared<UserOffers>();
        // Static, so it survives a change of map and also the end of a test. Left true, it would
        // make the next test's scene run without its camera part.
        MapOfferBeagle::CUT_SCENE_SHOWN = false;
        // A purchase left pending by an earlier test would hold the scene back.
        UserMapExpansion::BuyExpansionPromise = engine::Promise<void>::Resolved();
        SetFarm(R"({"map":[[1,100,20,66,0]]})");
    }
    ~MapOfferBeagleSceneTest() override
    {
        Utils::setMainContainer(nullptr);
        Game::Locker = nullptr;
        Game::HUD = {};
        MapOfferBeagle::CUT_SCENE_SHOWN = false;
        LetterboxScreen::TurnOff(false);
    }

    // The bought offer with its dog on DOG and, when asked, a chest cell of (0, 0).
    void SetOffer(bool withChest)
    {
        // An empty "xy" means that there is no chest, while (0, 0) means a chest without a cell of
        // its own. The catalogue's bench and fence serve as the entities of the dog and the chest.
        nlohmann::ordered_json section{{std::to_string(OFFER),
            {{"id", OFFER}, {"type", "beagle"}, {"tm", 2000000000}, {"pet", BENCH}, {"chest", FENCE},
                {"pet_xy", {DOG.x, DOG.y}}, {"xy", withChest ? nlohmann::ordered_json{0, 0} : nlohmann::ordered_json::array()},
                {"areas", Farm().Area().Id}, {"s", 1}, {"mess_tm", 0}}}};
        Game::User->Offers->Update(&section, false);
    }
    // Gives null until the user has the offer, the map has its controller and the controller has
    // made the map offer, so tests poll it with RunUntil after a load.
    static std::shared_ptr<MapOfferBeagle> MapOffer()
    {
        const auto offer = Game::User->Offers->GetByType<UserOfferBeagle>();
        const MapOfferController* controller = MapOfferController::OfMap(Game::Map());
        return offer != nullptr && controller != nullptr
            ? std::dynamic_pointer_cast<MapOfferBeagle>(controller->GetMapOffer(*offer))
            : nullptr;
    }
    // Frames until the condition holds, at most `frames`.
    template <class F>
    bool RunUntil(F condition, int frames = 600)
    {
        // The condition is checked before each frame and once more after the loop, so it may run
        // several times and a condition that already holds costs no frame.
        for (int frame = 0; frame < frames && !condition(); ++frame) {
            Frame();
        }
        return condition();
    }
    // True as soon as one of the three is held, so a false result means that all of them have been
    // let go.
    bool SceneHoldsSomething() const
    {
        const auto& keys = _hud->HideKeys();
        return _locker.IsLockedByKey(MapOfferBeagle::LOCK_KEY) || LetterboxScreen::IsOn()
            || std::find(keys.begin(), keys.end(), MapOfferBeagle::HUD_KEY) != keys.end();
    }

    engine::RoutineRunner Routines{_application};
    Locker& _locker;
    HUD* _hud = nullptr;
};

TEST_F(MapOfferBeagleSceneTest, TheDogRunsToTheChestUnderTheCameraPartThenWaitsForTheOpeningTap)
{
    SetOffer(true);
    ASSERT_TRUE(Load(Farm()));
    ASSERT_TRUE(RunUntil([] { return MapOffer() != nullptr; }));
    auto mapOffer = MapOffer();
    ASSERT_NE(mapOffer->Beagle(), nullptr);
    BeagleChest* chest = mapOffer->Chest();
    ASSERT_NE(chest, nullptr);
    // With the dog at (30, 80) the chest belongs at (23, 80).
    EXPECT_EQ(chest->Position(), (IsoCell{DOG.x - 7, DOG.y})) << "(0, 0) puts the chest seven steps from the dog";
    EXPECT_EQ(mapOffer->LastState(), MapOfferBeagle::STATE_CHEST);

    // The camera part begins some frames after the offer appears. Waiting first for a hold and
    // then for CUT_SCENE_SHOWN makes sure that the release checked below follows a real hold.
    ASSERT_TRUE(RunUntil([this] { return SceneHoldsSomething(); })) << "the camera part starts";
    EXPECT_TRUE(_locker.IsLockedByKey(MapOfferBeagle::LOCK_KEY));
    ASSERT_TRUE(RunUntil([this] { return MapOfferBeagle::CUT_SCENE_SHOWN; })) << "the camera part ends";
    EXPECT_FALSE(SceneHoldsSomething());
    EXPECT_FLOAT_EQ(chest->Alpha(), 1.0f);
    // Adds the distances along both axes, so a diagonal neighbour, at 2, would not pass.
    EXPECT_LE(std::abs(mapOffer->Beagle()->Position().x - chest->Position().x)
            + std::abs(mapOffer->Beagle()->Position().y - chest->Position().y), 1)
        << "the dog stands beside its chest";
    // Walking speed again shows that the run to the chest is over.
    EXPECT_FLOAT_EQ(mapOffer->Beagle()->BeagleMoveLogic()->Speed, Beagle::WALK_SPEED);
    EXPECT_TRUE(chest->ClickPromise.IsPending()) << "the scene waits for the opening tap";
}

TEST_F(MapOfferBeagleSceneTest, ADogOrChestTakenAwayDuringTheCameraPartReleasesEveryLock)
{
    for (const bool takeDog : {true, false}) {
        SetOffer(true);
        ASSERT_TRUE(Load(Farm()));
        ASSERT_TRUE(RunUntil([] { return MapOffer() != nullptr; }));
        auto mapOffer = MapOffer();
        ASSERT_TRUE(RunUntil([this] { return SceneHoldsSomething(); })) << takeDog;
        // The cast gives both branches the common type MapObject*, as a dog and a chest pointer
        // have none of their own.
        MapObject* gone = takeDog ? static_cast<MapObject*>(mapOffer->Beagle()) : mapOffer->Chest();
        Game::Map()->RemoveChild(*gone);
        EXPECT_TRUE(RunUntil([this] { return !SceneHoldsSomething(); }, 300))
            << (takeDog ? "dog" : "chest") << " gone: the input lock, the HUD key and the letterbox go too";
        // A scene cut short does not count as shown, so the camera part can still play later.
        EXPECT_FALSE(MapOfferBeagle::CUT_SCENE_SHOWN);
        // The second pass needs a farm and offers of its own: this map has lost its dog, and the
        // offer has already been used.
        Settle(Game::MapLoader->UnloadCurrentMap());
        Game::User->Offers = std::make_shared<UserOffers>();
    }
}

TEST_F(MapOfferBeagleSceneTest, AReloadAfterTheCameraPartRunsAndDigsWithoutLocksOrLetterbox)
{
    SetOffer(true);
    ASSERT_TRUE(Load(Farm()));
    ASSERT_TRUE(RunUntil([] { return MapOfferBeagle::CUT_SCENE_SHOWN; }));

    // Loading again builds a new dog and chest, while the static flag remembers that the camera
    // part has been seen. That is why `mapOffer` is fetched only after the second load.
    Settle(Game::MapLoader->UnloadCurrentMap());
    ASSERT_TRUE(Load(Farm()));
    ASSERT_TRUE(RunUntil([] { return MapOffer() != nullptr; }));
    auto mapOffer = MapOffer();
    BeagleChest* chest = mapOffer->Chest();
    ASSERT_NE(chest, nullptr);
    bool held = false;
    const bool dug = RunUntil([&] {
        // Sampled at every check, so a hold that lasts a single frame is noticed even if it is
        // gone by the end.
        held = held || SceneHoldsSomething();
        // Finished when the chest is fully visible and the dog has dropped back from running to
        // walking.
        return chest->Alpha() >= 1.0f && mapOffer->Beagle()->BeagleMoveLogic()->Speed == Beagle::WALK_SPEED;
    });
    EXPECT_TRUE(dug) << "the new dog still runs to the chest and digs it up";
    EXPECT_FALSE(held) << "no input lock, HUD key or letterbox the second time";
}

TEST_F(MapOfferBeagleSceneTest, WithoutAChestTheDogWalksAboutAndTheChestSceneStartsWhenOneComes)
{
    SetOffer(false);
    ASSERT_TRUE(Load(Farm()));
    ASSERT_TRUE(RunUntil([] { return MapOffer() != nullptr; }));
    auto mapOffer = MapOffer();
    ASSERT_NE(mapOffer->Beagle(), nullptr);
    EXPECT_EQ(mapOffer->Beagle()->Position(), DOG);
    EXPECT_EQ(mapOffer->Chest(), nullptr);
    EXPECT_EQ(mapOffer->LastState(), MapOfferBeagle::STATE_NONE);
    EXPECT_TRUE(mapOffer->Beagle()->BeagleMoveLogic()->IsRandomMoving());

    // Updates the offer that is already on the map. The `mapOffer` fetched earlier must show the
    // chest at once, without a reload or even a frame.
    SetOffer(true);
    EXPECT_NE(mapOffer->Chest(), nullptr);
    EXPECT_EQ(mapOffer->LastState(), MapOfferBeagle::STATE_CHEST);
}

} // namespace
