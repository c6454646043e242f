// Scene objects and the model: the factory's scene class table, the model's
// events reaching the scene (add, move, remove, an unconfirmed object found by
// cell), the animation state a level plays, a speed-up the model refuses and
// the repair dust.

#include "game/Map/MapSceneFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapObjectDecorRewardComponent.h"
#include "Map/Components/MapObjectNPCClotheComponent.h"
#include "Map/Components/MapObjectPersBuilderComponent.h"
#include "Map/Components/MapObjectPetComponent.h"
#include "Map/Components/MapObjectPrettyRemovePersComponent.h"
#include "Map/Components/MapObjectScaleComponent.h"
#include "Map/Components/MapObjectZIndexComponent.h"
#include "Map/MapObjectEstateFactory.h"
#include "Map/MapObjectFactory.h"
#include "Map/MapObjects/MapObjectEstate.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Static/Entities/EntityEstate.h"
#include "User/Estate/UserMapEstateNPCComponent.h"
#include "User/Map/Components/UserMapBindObjectComponent.h"
#include "User/Map/Components/UserMapFakeEntitySkinComponent.h"
#include "User/Map/Components/UserMapObjectZIndexComponent.h"
#include "User/Map/Components/UserSkinObjectComponent.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMapObjectEstate.h"
#include "User/UserCharacter.h"

#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/SortingGroup.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Tests start with two objects on the loaded farm: number 1, the bench, at cell 20,66 and number
// 2, the bakery, at 27,73. Later SetFarm calls change that farm and reach the scene as model
// events.
class MapObjectsTest : public test::MapSceneFixture {
protected:
    MapObjectsTest()
    {
        // The rows have to be in the model before Load, which builds the scene from the farm it is
        // given.
        SetFarm(R"({"map":[[1,100,20,66,0],[2,200,27,73,0]]})");
        EXPECT_TRUE(Load(Farm()));
        Frames(2);
    }

    // A recorder set by RecordHands refers to the Hands member, so it is taken out before that
    // member is destroyed.
    ~MapObjectsTest() override { MapObjectFeatures::SetInstance(nullptr); }

    static int SceneObjects() { return static_cast<int>(Game::Map()->MapObjects().size()); }

    // The ids of the objects the tutorial hand is asked to point at.
    std::vector<int>& RecordHands()
    {
        class HandRecorder : public MapObjectFeatures {
        public:
            explicit HandRecorder(std::vector<int>& pointed) : _pointed(pointed) {}
            engine::Promise<engine::Handle<engine::GameObject>> CreateHand(MapObject& target) override
            {
                _pointed.push_back(target.Id());
                // Passes the request on, so the caller gets the same promise as without the
                // recorder.
                return MapObjectFeatures::CreateHand(target);
            }

        private:
            std::vector<int>& _pointed;
        };
        MapObjectFeatures::SetInstance(std::make_unique<HandRecorder>(Hands));
        return Hands;
    }

    // Gives the building a skin the player has not seen.
    static UserSkinObjectComponent& NewSkin(MapObject& building)
    {
        // This changes the model alone; the scene takes notice at the next UpdateContent.
        auto& skin = building.UserMapObject->AddUserMapComponent<UserSkinObjectComponent>();
        skin.IsNewSkin = true;
        return skin;
    }

    std::vector<int> Hands;
};

TEST_F(MapObjectsTest, TheClassTableNamesTheSceneClassOfEachModel)
{
    struct Case {
        int Entity;
        const char* SceneClass;
    };
    // The bench is the case of an entity shown by the plain base class.
    for (const Case c : {Case{BAKERY, "MapObjectProduction"}, Case{PUMP, "MapObjectSpeedupHouse"},
             Case{HOUSE, "MapObjectWorkersHouse"}, Case{GRILL, "MapObjectGrillBar"}, Case{AIRSHIP, "MapObjectAirShip"},
             Case{BENCH, "MapObject"}}) {
        // Every round uses number 50 and the same cell, so the object of the round before must be
        // gone by now.
        SetFarm(R"({"map":[[50,)" + std::to_string(c.Entity) + R"(,10,60,0]]})");
        // Stops the test here when nothing was made, since Shown needs an object to return.
        ASSERT_NE(Game::Map()->GetById(50), nullptr) << c.Entity;
        EXPECT_EQ(Shown(50).SceneClass, c.SceneClass) << c.Entity;
        // A row with a negated id removes the object: -50 takes away number 50.
        SetFarm(R"({"map":[[-50,)" + std::to_string(c.Entity) + "]]}");
        Frame();
    }
}

// Made walkable, as a walk-through script makes it, a bench's block lies down
// when the object is drawn again.
TEST_F(MapObjectsTest, ALowDecorWalkersCrossIsDrawnFlat)
{
    MapObject& bench = Shown(1);
    const auto* shape = bench.GetGameObject().GetComponent<engine::ShapeRenderer>();
    ASSERT_NE(shape, nullptr);
    // Finds the largest y over all the polygons' points. It reads the renderer again at each call,
    // so the same lambda measures before and after the redraw. A shape without points would give
    // -1e9 and fail the first check.
    const auto highest = [shape] {
        float top = -1e9f;
        for (const auto& polygon : shape->Polygons) {
            for (const engine::Vector2 point : polygon.Points) {
                top = std::max(top, point.y);
            }
        }
        return top;
    };
    EXPECT_GT(highest(), 0.0f) << "a low block above its footprint";

    bench.SetCanMoveThrow(true);
    // The flag by itself does not redraw the block; updating with the same model does.
    bench.UpdateByUserMapObject(bench.UserMapObject, false, false);
    EXPECT_FLOAT_EQ(highest(), 0.0f) << "nothing rises above the footprint's top corner";
}

TEST_F(MapObjectsTest, AModelWithoutAnEntityGetsNoSceneObject)
{
    // Set up before the factory is called, so that its warning is caught.
    LogRecord log;
    auto orphan = std::make_shared<UserMapObject>(77, nullptr, &Farm());

    EXPECT_EQ(Game::Map()->Factory->Create(orphan), nullptr);
    // Comparing the whole list also proves that there was no second warning.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{"No entity for object id = 77"});
}

TEST_F(MapObjectsTest, ModelEventsAddMoveAndRemoveSceneObjects)
{
    const int count = SceneObjects();

    // SetFarm adds to what is there: objects 1 and 2 are not named in the row and stay, so the
    // count grows by one.
    SetFarm(R"({"map":[[3,101,15,60,0]]})");
    EXPECT_EQ(SceneObjects(), count + 1);
    EXPECT_EQ(Shown(3).Position(), (IsoCell{15, 60}));

    // The address is kept to show later that a move reuses the scene object and does not build a
    // new one.
    MapObject* bench = &Shown(1);
    const engine::Vector3 before = bench->WorldPosition();
    // A known id with another cell is a move, here from 20,66 to 24,80.
    SetFarm(R"({"map":[[1,100,24,80,0]]})");
    EXPECT_EQ(&Shown(1), bench) << "the same scene object follows its model";
    EXPECT_EQ(bench->Position(), (IsoCell{24, 80}));
    // The cell could change without the drawn object following, so the world position is compared
    // too.
    EXPECT_NE(bench->WorldPosition().XY(), before.XY());

    SetFarm(R"({"map":[[-3,101]]})");
    // The removal is looked at after a frame has passed.
    Frame();
    EXPECT_EQ(Game::Map()->GetById(3), nullptr);
    EXPECT_EQ(SceneObjects(), count);
}

// A decoration given as a reward is a plain object with its reward; a pet so
// given also walks the farm and walks off when it is removed.
TEST_F(MapObjectsTest, ARewardDecorationGetsItsRewardAndARewardPetAlsoItsWalkAndItsWalkOff)
{
    struct Case {
        const char* Type;
        bool Pet;
    };
    int id = 60;
    for (const Case c : {Case{"decor", false}, Case{"decorpet", true}}) {
        // A copy, so the changed type and reward flag do not leak into the catalogue's bench,
        // which other objects share.
        auto entity = std::make_shared<Entity>(*EntityOf(BENCH));
        entity->Type = c.Type;
        entity->isDecorReward = 1;
        // The factory is called directly with ids 61 and 62; these models are not rows of the
        // farm.
        MapObject* shown = Game::Map()->Factory->Create(std::make_shared<UserMapObject>(++id, entity, &Farm()));
        ASSERT_NE(shown, nullptr) << c.Type;
        // Create only makes the object; putting it on the map is the caller's step.
        Game::Map()->AddChild(*shown);
        EXPECT_EQ(shown->SceneClass, "MapObject") << c.Type;
        EXPECT_NE(shown->GetMapComponent<MapObjectDecorRewardComponent>(), nullptr) << c.Type;
        // Compared with the flag, so the plain decoration is checked for not having the pet's
        // parts.
        EXPECT_EQ(shown->GetMapComponent<MapObjectPetComponent>() != nullptr, c.Pet) << c.Type;
        EXPECT_EQ(shown->GetMapComponent<MapObjectPrettyRemovePersComponent>() != nullptr, c.Pet) << c.Type;
    }
}

TEST_F(MapObjectsTest, AnEstateObjectBoundToAnotherShowsThatObjectAtItsOwnCell)
{
    MapObjectEstateFactory factory(*Game::Map());
    auto bench = std::make_shared<UserMapObject>(40, EntityOf(BENCH), &Farm());
    // Deliberately another cell than the binding's, so the check below can tell which of the two
    // was used.
    bench->SetPosition({5, 55});
    auto binding = std::make_shared<UserMapObject>(41, EntityOf(FENCE), &Farm());
    binding->SetPosition({14, 64});
    binding->AddUserMapComponent<UserMapBindObjectComponent>().BindWith(bench);

    MapObject* shown = factory.Create(binding);
    ASSERT_NE(shown, nullptr);
    Game::Map()->AddChild(*shown);
    // The scene object's model is the bench, while its cell 14,64 comes from the binding and not
    // from the bench's 5,55.
    EXPECT_EQ(shown->UserMapObject, bench);
    EXPECT_EQ(shown->Position(), (IsoCell{14, 64}));
    EXPECT_NE(shown->GetMapComponent<MapObjectScaleComponent>(), nullptr);

    auto orphan = std::make_shared<UserMapObject>(42, EntityOf(FENCE), &Farm());
    // The target's only owner is this temporary argument. The binding does not keep it alive, so
    // it is gone when the statement ends and the factory finds nothing to show.
    orphan->AddUserMapComponent<UserMapBindObjectComponent>().BindWith(std::make_shared<UserMapObject>(43, EntityOf(BENCH), &Farm()));
    EXPECT_EQ(factory.Create(orphan), nullptr) << "a binding whose target is gone shows nothing";

    MapObject* plain = factory.Create(std::make_shared<UserMapObject>(44, EntityOf(BAKERY), &Farm()));
    ASSERT_NE(plain, nullptr);
    Game::Map()->AddChild(*plain);
    EXPECT_EQ(plain->UserMapObject->Id, 44) << "an unbound object is made as on the farm";
    // Without a binding there is no scale part either, unlike the bound object above.
    EXPECT_EQ(plain->GetMapComponent<MapObjectScaleComponent>(), nullptr);
}

TEST_F(MapObjectsTest, AnEstateObjectIsAnEstateSceneObjectAtTheEntitysSizeWithAUniformScale)
{
    MapObjectEstateFactory factory(*Game::Map());
    auto house = std::make_shared<UserMapObjectEstate>(50, EntityOf(BAKERY), &Farm());
    house->SetPosition({12, 62});
    auto* shown = dynamic_cast<MapObjectEstate*>(factory.Create(house));
    ASSERT_NE(shown, nullptr);
    Game::Map()->AddChild(*shown);
    EXPECT_EQ(shown->SceneClass, "MapObjectEstate");
    EXPECT_EQ(shown->Size, (IsoCell{EntityOf(BAKERY)->SizeX(), EntityOf(BAKERY)->SizeY()}));
    EXPECT_EQ(shown->Position(), (IsoCell{12, 62}));
    EXPECT_NE(shown->GetMapComponent<MapObjectScaleComponent>(), nullptr);
    EXPECT_EQ(shown->GetMapComponent<MapObjectZIndexComponent>(), nullptr) << "no depth part in the model";

    auto raised = std::make_shared<UserMapObjectEstate>(51, EntityOf(BENCH), &Farm());
    // Added before Create, as the factory looks at the model's parts while it builds the object.
    raised->AddUserMapComponent<UserMapObjectZIndexComponent>();
    MapObject* withDepth = factory.Create(raised);
    ASSERT_NE(withDepth, nullptr);
    Game::Map()->AddChild(*withDepth);
    EXPECT_NE(withDepth->GetMapComponent<MapObjectZIndexComponent>(), nullptr);

    EXPECT_EQ(factory.Create(std::make_shared<UserMapObjectEstate>(52, nullptr, &Farm())), nullptr)
        << "a model without an entity gets no scene object";
}

// An inhabitant stands a fifth taller and wears the player's pack of its clothes' name, a floor lies
// under the furniture, and a pack the player lacks is an error, the
// inhabitant built undressed.
TEST_F(MapObjectsTest, AnEstateInhabitantWearsItsClothesPackAndAFloorLiesUnderTheFurniture)
{
    // The packs are looked up in the player's character, so one is made if the base fixture has
    // left none.
    if (Game::User->Character == nullptr) {
        Game::User->Character = std::make_shared<UserCharacter>();
    }
    // Dressed tells whether a builder wearing the pack is expected, Error whether the missing pack
    // is logged.
    struct Case {
        const char* Type;
        const char* Pack;
        bool Dressed;
        bool Error;
    };
    MapObjectEstateFactory factory(*Game::Map());
    int id = 70;
    // The rows are a pack the player has, an inhabitant with no pack named, a pack the player
    // lacks, and a floor. Naming no pack is not an error; naming an unknown one is.
    for (const Case c : {Case{"npc", UserCharacter::SEX_FEMALE, true, false}, Case{"npc", "", false, false},
             Case{"npc", "wizard", false, true}, Case{"floor", "", false, false}}) {
        // A new record each round, so an error of one case is not counted in the next.
        LogRecord log;
        auto entity = std::make_shared<EntityEstate>();
        entity->Type = c.Type;
        entity->ClothePack = c.Pack;
        // This entity does not come from the catalogue, so it is given a footprint of one cell by
        // hand.
        entity->SetSizeX(1);
        entity->SetSizeY(1);
        auto model = std::make_shared<UserMapObjectEstate>(++id, entity, &Farm());
        const bool inhabitant = std::string(c.Type) == "npc";
        if (inhabitant) {
            // The model is built by hand here, so its inhabitant part has to be added before the
            // factory sees it.
            model->AddUserMapComponent<UserMapEstateNPCComponent>();
        }
        MapObject* shown = factory.Create(model);
        ASSERT_NE(shown, nullptr) << c.Pack;
        Game::Map()->AddChild(*shown);
        EXPECT_FLOAT_EQ(shown->GetGameObject().GetTransform().LocalScale().y,
            inhabitant ? MapObjectEstateFactory::INHABITANT_SCALE : 1.0f) << c.Type << " " << c.Pack;
        const auto* clothes = shown->GetMapComponent<MapObjectNPCClotheComponent>();
        // The clothes part depends on a name being set and not on the pack being found, so
        // "wizard" has one too, though no builder.
        EXPECT_EQ(clothes != nullptr, *c.Pack != '\0') << c.Pack;
        if (clothes != nullptr) {
            EXPECT_EQ(clothes->Sex, c.Pack);
        }
        const auto* builder = shown->GetMapComponent<MapObjectPersBuilderComponent>();
        ASSERT_EQ(builder != nullptr, c.Dressed) << c.Pack;
        if (builder != nullptr) {
            // The at call throws for an unknown name, but this is reached in the dressed case
            // alone, whose pack exists.
            EXPECT_EQ(builder->ClothesPack(), Game::User->Character->Packs.at(c.Pack));
        }
        // For cases without an error the expected list is empty, so any error logged fails them.
        EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            c.Error ? std::vector<std::string>{"Clothes pack 'wizard' not exist"} : std::vector<std::string>{})
            << c.Pack;
        const engine::SortingGroup* group = shown->SortingGroup.Get();
        if (std::string(c.Type) == "floor") {
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(group->SortingOrder(), MapObjectEstateFactory::FLOOR_SORTING_ORDER);
        }
    }
}

TEST_F(MapObjectsTest, AnObjectWithoutAServerIdIsFoundByItsCellAndEntity)
{
    // The id -1 marks an object the server has not numbered yet, so it cannot be looked up by id.
    auto placed = std::make_shared<UserMapObject>(-1, EntityOf(BENCH), &Farm());
    placed->SetPosition({12, 62});
    MapObject& shown = *Game::Map()->Factory->Create(placed);
    Game::Map()->AddChild(shown);
    // The model already says 12,62, yet the new scene object stands at 0,0. The next line
    // therefore moves it by hand, or the search by cell would miss it.
    ASSERT_EQ(shown.Position(), (IsoCell{0, 0})) << "an object being placed keeps the cell the editor gives it";
    shown.SetPosition({12, 62});

    // Number 5 is not on the scene, so a match can come only from the cell and the entity.
    UserMapObject sameCell(5, EntityOf(BENCH), &Farm());
    sameCell.SetPosition({12, 62});
    // Shares the cell but not the entity, which shows that the cell alone is not enough.
    UserMapObject otherEntity(5, EntityOf(FENCE), &Farm());
    otherEntity.SetPosition({12, 62});
    EXPECT_EQ(Game::Map()->GetByUserMapObject(sameCell), &shown);
    EXPECT_EQ(Game::Map()->GetByUserMapObject(otherEntity), nullptr);
}

// The state must be strictly below the level: with st_0 and st_2, level 4 plays 2, but level 2
// plays 0, as st_2 is not below it. If no such state exists, as with only "build", the answer is
// -1.
TEST_F(MapObjectsTest, ALevelPlaysTheNearestStateBelowItsNumber)
{
    struct Case {
        int Level;
        std::vector<std::string> States;
        int Played;
    };
    for (const Case& c : {Case{1, {"st_0"}, 0}, Case{4, {"st_0", "st_2"}, 2}, Case{2, {"st_0", "st_2"}, 0},
             Case{3, {"build"}, -1}}) {
        auto has = [&c](const std::string& name) { return std::find(c.States.begin(), c.States.end(), name) != c.States.end(); };
        EXPECT_EQ(MapObject::GetNeedAnimationState(c.Level, has), c.Played) << c.Level;
    }
}

TEST_F(MapObjectsTest, ASpeedUpTheModelRefusesLeavesTheObjectAsItWas)
{
    MapObject& bench = Shown(1);
    const std::string shownArt = bench.GetCurrentContentAssetName();
    // The refusal comes from there being nothing to speed up, so the bench must be built already.
    ASSERT_FALSE(bench.UserMapObject->IsUnderConstruction());

    EXPECT_FALSE(bench.SpeedUpBuild());
    // A refused call must not switch the art, so the name taken beforehand has to match.
    EXPECT_EQ(bench.GetCurrentContentAssetName(), shownArt);
    EXPECT_FALSE(bench.GetGameObject().GetComponent<engine::ShapeRenderer>() == nullptr) << "its block is still there";
}

// A skin wears the art of another entity: the bench's, on the bakery.
TEST_F(MapObjectsTest, ABuiltObjectWearsItsSkinsArtAndAnObjectUnderConstructionItsScaffolding)
{
    MapObject& bakery = Shown(2);
    const std::string ownArt = bakery.GetCurrentContentAssetName();
    const std::string benchArt = Shown(1).GetCurrentContentAssetName();
    // If both had the same art, the check for the skin below would prove nothing.
    ASSERT_NE(ownArt, benchArt);
    // The skin is a part of the model that points at the bench's entity; the bakery keeps its own
    // entity.
    bakery.UserMapObject->AddUserMapComponent<UserMapFakeEntitySkinComponent>().WithEntity(Shown(1).UserMapObject->Entity);

    bakery.UpdateContent();
    EXPECT_EQ(bakery.GetCurrentContentAssetName(), benchArt) << "the skin's art, not the bakery's own";

    // The skin part stays on the model during this state, so the art shown next comes from the
    // state and not from the skin's removal.
    bakery.UserMapObject->State.SetValue(UserMapObject::STATE_BUILD);
    bakery.UpdateContent();
    EXPECT_EQ(bakery.GetCurrentContentAssetName(), bakery.UserMapObject->GetAssetPath()) << "a building site wears no skin";
    EXPECT_NE(bakery.GetCurrentContentAssetName(), benchArt);
}

TEST_F(MapObjectsTest, ANewSkinFliesTheCameraToItsObjectAndPointsAtItOnlyOnce)
{
    const std::vector<int>& hands = RecordHands();
    MapObject& bakery = Shown(2);
    IsoViewPort& camera = *Game::Map()->ViewPort;
    const float zoom = camera.Zoom();
    // The camera must start elsewhere, or a flight that never happened would pass the checks
    // below.
    ASSERT_NE(camera.CenterPoint(), bakery.Position());
    UserSkinObjectComponent& skin = NewSkin(bakery);

    bakery.UpdateContent();
    // Cleared inside UpdateContent, before any frame of the flight has run, so a redraw during the
    // flight does not start a second one.
    EXPECT_FALSE(skin.IsNewSkin) << "seen as soon as it is shown";
    // Gives the flight and the hand that follows it time to finish.
    Frames(60);
    const IsoCell centre = camera.CenterPoint();
    // One cell of slack on either axis, as the centre need not fall exactly in the object's cell.
    EXPECT_LE(std::abs(centre.x - bakery.Position().x), 1) << "the camera looks at the object";
    EXPECT_LE(std::abs(centre.y - bakery.Position().y), 1);
    EXPECT_NEAR(camera.Zoom(), zoom, 0.01f) << "the flight keeps the camera's size";
    EXPECT_EQ(hands, std::vector<int>{2});

    // Moved away from the bakery, so that a second flight would show as a changed centre.
    camera.SetCameraPosition(Game::Map()->TileMatrix->GetCellCenterWorld(MapHome::START_POSITION), true);
    bakery.UpdateContent();
    Frames(60);
    EXPECT_EQ(camera.CenterPoint(), MapHome::START_POSITION) << "a seen skin does not fly again";
    EXPECT_EQ(hands.size(), 1u);
}

TEST_F(MapObjectsTest, ANewSkinWhoseObjectGoesBeforeTheFlightPointsAtNothing)
{
    const std::vector<int>& hands = RecordHands();
    IsoViewPort& camera = *Game::Map()->ViewPort;
    // Taken before the skin is shown, to prove afterwards that the camera has not moved at all.
    const IsoCell before = camera.CenterPoint();
    MapObject& bakery = Shown(2);
    NewSkin(bakery);

    bakery.UpdateContent();
    // The bakery goes after the flight was asked for but before the frames below run, so the
    // pending flight must notice that its object is gone.
    SetFarm(R"({"map":[[-2,200]]})");
    Frames(60);
    EXPECT_EQ(camera.CenterPoint(), before);
    EXPECT_TRUE(hands.empty());
}

TEST_F(MapObjectsTest, TheRepairDustPlaysInFrontOfTheObjectAndGoesWhenItEnds)
{
    auto& assets = AssetsManager::Create();
    // The loader is created only if there is none, since the cache filled below belongs to it.
    if (!assets.Loader) {
        assets.Loader = std::make_unique<AssetsLoader>();
    }
    int created = 0;
    // The dust's asset is placed in the cache under its name, so no file is needed. Its template
    // adds nothing to the object and merely counts how often it is built.
    assets.Loader->Cache.insert_or_assign("map_anim/build",
        engine::Asset::Of(std::make_shared<const engine::Template>("map_anim/build", [&created](engine::GameObject&) { ++created; })));
    MapObject& bench = Shown(1);
    // The bench may have children of its own, so the count is compared with this one and not with
    // zero.
    const std::size_t children = bench.GetGameObject().ChildCount();

    bench.OnRepair();
    Frames(3);

    // Without this check, dust that was never made would also leave the number of children
    // unchanged.
    EXPECT_EQ(created, 1);
    EXPECT_EQ(bench.GetGameObject().ChildCount(), children) << "the dust is gone once its animation ended";
    // The cached template holds a reference to the local counter, so the loader is dropped before
    // that counter goes out of scope.
    assets.Loader.reset();
}

} // namespace
