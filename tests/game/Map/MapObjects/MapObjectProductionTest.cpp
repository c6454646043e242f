// A mill (two slots) on the farm scene, driven through its commands on the game
// clock: run and collect with the command log and the flight to the HUD, the
// look of its work and idle children redrawn only on a change, the sleep
// bubble, the taps, a refused collect by storage type, and a mill destroyed
// while its bubble is still on the way.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Map/Components/MapObjectProductionComponent.h"
#include "Map/MapObjects/MapObjectProduction.h"
#include "Network/Queries/ServerObjects/Map/ServerEntityStars.h"
#include "Static/Areas/Areas.h"
#include "Static/Entities/EntityProduction.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountViewWithName.h"
#include "User/Map/Components/UserSkinObjectComponent.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/EntityStars/UserEntitiesStars.h"
#include "User/EntityStars/UserEntityStars.h"
#include "User/Map/UserSkin.h"
#include "User/UserData.h"
#include "Utils/MapObjectLoader.h"

#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Opened = test::RecordingMapObjectPanels::Opened;

// Records the sleep bubbles and the full-storage windows asked for; a bubble
// waits for the test while holding.
class MillPanels : public test::RecordingMapObjectPanels {
public:
    // Only the mill's bubbles are counted and held; the bakery sleeps too.
    engine::Promise<Panel> SpawnZzz(MapObject& owner) override
    {
        // Other owners get an empty panel that is already resolved, so they neither add to the
        // count nor wait for the test.
        if (owner.Id() != MillId) {
            return engine::Promise<Panel>::Resolved(Panel());
        }
        // Counted before the hold is looked at, so a bubble still on its way is part of the number
        // too.
        ++Zzz;
        if (HoldZzz) {
            // The promise handed out and the one kept are the same pending promise, so the test
            // delivers the bubble by resolving the kept one.
            Held.emplace_back();
            return Held.back();
        }
        // Made as a child of the mill, so the bubble belongs to the object it sleeps over.
        return engine::Promise<Panel>::Resolved(Panel(&engine::GameObject::Create("Zzz", &owner.GetGameObject())));
    }
    void OpenNotEnoughSpaceInSilo(const ItemCount* tried) override { Record("silos", tried); }
    void OpenNotEnoughSpaceInShed(const ItemCount* tried) override { Record("shed", tried); }
    void OpenNotEnoughSpaceInFishStorage(const ItemCount* tried) override { Record("fishstorage", tried); }
    // The storage, with the count that did not fit when the window was told it.
    void Record(const std::string& storage, const ItemCount* tried)
    {
        // Three of item 21 refused by the silos become "silos 21:3"; without a count only the name
        // of the storage is kept.
        Full.push_back(storage + (tried != nullptr ? " " + std::to_string(tried->ItemId) + ":" + std::to_string(tried->Count) : ""));
    }

    int MillId = 0;
    int Zzz = 0;
    bool HoldZzz = false;
    std::vector<std::string> Full;
};

// A mill whose storages are full.
class FullStorageMill : public UserMapObjectProduction {
public:
    using UserMapObjectProduction::UserMapObjectProduction;
    // Refuses each slot, so a finished contract can never be collected from this model.
    bool CanCollectContract(const UserMapObjectSlot*) const override { return false; }
};

class MapObjectProductionTest : public test::ProductionSceneFixture {
protected:
    static constexpr int MILL = 220;
    static constexpr int MILL_ID = 10;
    static constexpr int FLOUR = 21;
    static constexpr int FLOUR_CONTRACT = 31; // one wheat in, three flour out, 60 s

    MapObjectProductionTest()
    {
        // The catalogue files are read anew: the fixture's records are listed again.
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "20": {"id": 20, "#id": "Wheat"},
                "21": {"id": 21, "#id": "Flour", "type": "silos"}},
            "skins": {
                "55": {"id": 55, "#id": "skin_paint", "type": "skins", "data": [{"type": "speed", "prc": 30}]},
                "56": {"id": 56, "#id": "skin_gold", "type": "skins", "data": [{"type": "score", "prc": 50}]}}})"},
            {"drops.json", R"({"40": {"it": {"1": "items:20"}, "cnt": {"1": 2}}, "41": {"it": {"1": "items:21"}, "cnt": {"1": 3}}})"},
            {"contr.json", R"({"30": {"id": 30, "time": 300, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 40},
                "31": {"id": 31, "time": 60, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 41}})"},
            {"entity.json", R"({"production": {"220": {"id": 220, "#id": "mill", "contrs": [31], "lvls": {"1": {"slots": 2}}}}})"}});
        auto panels = std::make_unique<MillPanels>();
        // Set before the farm is built, because the mill asks for its bubble with its first look
        // and would not be counted otherwise.
        panels->MillId = MILL_ID;
        Mill = panels.get();
        Panels = panels.get();
        MapObjectPanels::SetInstance(std::move(panels));
        SetFarm(R"({"map":[[10,220,34,60,0]],"objects":{"10":{"c":2}}})");
        Drops = MakeHudDrops();
        AddMillArt();
        Frames(3);
    }
    // The drops go before the base fixture takes the scene down. IsSimpleProductions is a global
    // flag and is put back for the tests that follow.
    ~MapObjectProductionTest() override
    {
        Drops.reset();
        Game::IsSimpleProductions = false;
    }

    static MapObjectProduction& Production()
    {
        auto* mill = dynamic_cast<MapObjectProduction*>(&Shown(MILL_ID));
        EXPECT_NE(mill, nullptr) << "the factory made no production building";
        return *mill;
    }
    // Read from the farm on each call, so it follows when a test puts another model under the
    // mill's id. A model of the wrong type throws.
    static UserMapObjectProduction& Model() { return dynamic_cast<UserMapObjectProduction&>(*Farm()[MILL_ID]); }
    static std::shared_ptr<Contract> Flour() { return Game::Static->Contracts->Get(FLOUR_CONTRACT); }
    // Counts only flour that has landed. GetCountWithDroped also includes what still flies to the
    // HUD, and the tests compare the two.
    static int HeldFlour() { return Game::User->Items->GetCount(FLOUR, false, 1); }

    // The art with separate work and idle children and the bone products leave by.
    static void AddMillArt()
    {
        // The flower sits inside idle, so its path is "idle/idle_flower". The 12 in the position
        // of contr_to is the offset that the look test expects for the exit.
        AddArt("Art/mill", [](engine::GameObject& root) {
            engine::GameObject::Create("work", &root);
            engine::GameObject& idle = engine::GameObject::Create("idle", &root);
            engine::GameObject::Create("idle_flower", &idle);
            engine::GameObject::Create("contr_to", &root).GetTransform().SetLocalPosition({12, 30, 0});
        });
    }
    void ShowMillArt()
    {
        // The content is asked for by path and then given a few frames to load, so the children
        // can be looked up afterwards.
        Production().CreateContent("Art/mill");
        Frames(3);
    }
    static bool Active(const char* child)
    {
        // Takes a path below the current content. A missing child counts as not shown, and only
        // the child's own flag is read, not its parents'.
        engine::GameObject* found = Production().Content()->Find(child);
        return found != nullptr && found->ActiveSelf();
    }
    static engine::GameObject* Child(const char* child) { return Production().Content()->Find(child); }

    void Run(int times = 1)
    {
        // Gives wheat for exactly the contracts started below, so none is left over to confuse a
        // count.
        GiveWheat(times);
        for (int run = 0; run < times; ++run) {
            ASSERT_TRUE(Production().RunContract(Flour(), nullptr));
        }
        Frames(2);
    }

    // Where a point of a flying view's world shows on screen.
    static engine::Vector2 OnScreen(const engine::GameObject& view, engine::Vector3 point)
    {
        // A flying view is placed in the world of its own canvas, so that canvas has to convert
        // it. Positions from the map go through the main camera, and the two meet only in screen
        // coordinates.
        return view.GetComponentInParent<engine::Canvas>(true)->WorldToScreenPoint(point);
    }

    MillPanels* Mill = nullptr;
    std::unique_ptr<DropController> Drops;
};

TEST_F(MapObjectProductionTest, ARunContractIsCollectedByATapAndItsProductFliesToTheHud)
{
    EXPECT_EQ(Production().SceneClass, "MapObjectProduction");
    Run();
    EXPECT_EQ(HeldWheat(), 0);
    EXPECT_EQ(Commands(), std::vector<std::string>{"contrstrt"});

    // Half of the contract's 60 seconds, so the tap finds nothing finished and opens the
    // production panel instead.
    Later(30);
    Production().OnClick();
    EXPECT_EQ(*Panels->Panels, (std::vector<Opened>{{MILL_ID, "Production", 0}})) << "nothing to collect yet";
    EXPECT_EQ(HeldFlour(), 0);

    // The second half brings the clock to 60 seconds, and the same tap now collects.
    Later(30);
    Production().OnClick();
    EXPECT_EQ(Commands(), (std::vector<std::string>{"contrstrt", "contrend"}));
    EXPECT_EQ(Panels->Panels->size(), 1u) << "a tap on a finished contract opens no panel";
    EXPECT_EQ(Drops->GetDroppedItemsCount(*Game::Static->Items->Get(FLOUR)), 3) << "the flour is in the air";
    // The player is credited with the flour while it flies, but HeldFlour rises only on landing.
    EXPECT_EQ(Game::User->Items->GetCountWithDroped(FLOUR, 1), 3);
    EXPECT_FALSE(Model().HasCompletedContract());

    Frames(200);
    EXPECT_EQ(Drops->GetDroppedItemsCount(*Game::Static->Items->Get(FLOUR)), 0) << "the flour has landed";
    EXPECT_EQ(HeldFlour(), 3);
    // The first tap emptied the slot, so collecting again gives false and not a second drop.
    EXPECT_FALSE(Production().CollectContract(nullptr)) << "nothing left to collect";
}

TEST_F(MapObjectProductionTest, AMillsProductLeavesItsExitAtOnceAndAPlainObjectsScattersFromItsFarCellAFrameLater)
{
    ShowMillArt();
    // The map is scrolled: the HUD's canvas and the map's camera see different worlds.
    engine::Camera* camera = engine::Camera::Main();
    // Moves the map's camera away from where the canvas looks. A start position passed on without
    // conversion would then miss the exit on screen.
    camera->GetTransform().SetPosition({300, -200, 0});
    Run();
    Later(60);
    Production().OnClick();
    // No frame has run since OnClick, so the flight must have been started by the tap itself.
    ASSERT_EQ(Drops->floatingItems.size(), 1u) << "the flour flies in the frame of the tap";
    const engine::Vector3 exit = camera->WorldToScreenPoint(Production().GetWorldContractsToPointWithRotation());
    const engine::GameObject& flour = *Drops->floatingItems.begin()->first;
    const engine::Vector2 from = OnScreen(flour, flour.GetTransform().Position());
    EXPECT_NEAR(from.x, exit.x, 0.5f) << "on screen where the mill's exit is";
    EXPECT_NEAR(from.y, exit.y, 0.5f);
    Frames(200);
    // The list has to be empty before the second half, which takes its flying view from the front
    // of it.
    ASSERT_TRUE(Drops->floatingItems.empty());

    // A building whose production lives in its record's component is no production building.
    MapObject& workshop = ShowComponentProduction(70, MILL, {30, 62}, R"({"c":2})");
    // The production sits in a component of a plain object here, and that object takes the slower
    // way of dropping its product.
    auto& component = workshop.AddMapComponent<MapObjectProductionComponent>();
    GiveWheat(1);
    ASSERT_TRUE(component.RunContract(Flour(), nullptr));
    Later(61);
    // The mill's three flour are already held, so the workshop's share is measured against this
    // number.
    const int milled = HeldFlour();
    component.OnClick();
    EXPECT_TRUE(Drops->floatingItems.empty()) << "its flour starts on the next frame";
    // The credit comes at once even though no view flies yet; the flight follows in the next
    // frame.
    EXPECT_EQ(Game::User->Items->GetCountWithDroped(FLOUR, 1), milled + 3);
    Frames(1);
    ASSERT_EQ(Drops->floatingItems.size(), 1u);
    EXPECT_EQ(HeldFlour(), milled) << "held back while it flies";
    const engine::GameObject& view = *Drops->floatingItems.begin()->first;
    const engine::GameObject& layer = *view.Parent();
    const engine::Vector3 cell = camera->WorldToScreenPoint(Game::Map()->TileMatrix->GetCellCenterWorld(workshop.PositionMax()));
    // The scatter reaches an eighth of the height of the layer. On a layer 1080 high that is 135,
    // and with the 40 of slack the start may lie up to 175 from the cell.
    const float spread = engine::RectTransform::Ensure(const_cast<engine::GameObject&>(layer)).Size().y / 8;
    const engine::Vector2 start = OnScreen(view, view.GetTransform().Position());
    // Within the scatter, give or take the frame it has flown.
    EXPECT_LE(std::abs(start.x - cell.x), spread + 40) << "around the centre of its far cell";
    EXPECT_LE(std::abs(start.y - cell.y), spread + 40);
    Frames(200);
    EXPECT_EQ(HeldFlour(), milled + 3) << "landed";
}

TEST_F(MapObjectProductionTest, OnlyAScoreBuffOfTheFirstListedSkinRaisesTheCollectedDrop)
{
    constexpr int PAINT = 55; // a speed buff only
    constexpr int GOLD = 56;  // a score buff
    struct Case {
        const char* Name;
        std::vector<int> Skins;
        bool Raised;
    };
    // The last two cases hold the same skins in the other order, so only the place in the list can
    // explain the different result.
    for (const Case& item : {Case{"no skin", {}, false}, Case{"a score skin first", {GOLD, PAINT}, true},
             Case{"a score skin after another", {PAINT, GOLD}, false}}) {
        SCOPED_TRACE(item.Name);
        // The component of the case before is removed first, since "no skin" has to mean no
        // component at all.
        Model().DestroyComponent<UserSkinObjectComponent>();
        if (!item.Skins.empty()) {
            UserSkinObjectComponent::SkinList skins;
            for (const int skin : item.Skins) {
                // The end of the skin lies an hour ahead on the game clock, so both skins are
                // still running when the drop is raised.
                skins.push_back(std::make_shared<UserSkin>(skin, GameTime::Now() + 3600));
            }
            Model().AddUserMapComponent<UserSkinObjectComponent>().SetSkins(skins);
        }
        std::vector<ItemCount> drop{ItemCount(FLOUR, 3)};
        Production().AddSkinBonusToDrop(drop);
        if (item.Raised) {
            // The expected count is asked of the skin component instead of being written out. The
            // check below it rules out that both sides simply stayed at 3.
            EXPECT_EQ(drop.front().Count, Model().GetUserMapComponent<UserSkinObjectComponent>()->GetAllValue(3));
            EXPECT_GT(drop.front().Count, 3);
        } else {
            EXPECT_EQ(drop.front().Count, 3);
        }
    }
}

TEST_F(MapObjectProductionTest, CollectingSlotsThatYieldNothingFliesNothing)
{
    Run();
    // Collecting by a list of slots reports false while none of them is finished, and nothing may
    // take off then.
    EXPECT_FALSE(Production().CollectContract(Model().Slots)) << "the slot is still running";
    EXPECT_TRUE(Drops->floatingItems.empty());

    // The slot is now 60 seconds old, so the same call succeeds. A frame is run before the flour
    // in the air is counted.
    Later(60);
    EXPECT_TRUE(Production().CollectContract(Model().Slots));
    Frame();
    EXPECT_EQ(Drops->GetDroppedItemsCount(*Game::Static->Items->Get(FLOUR)), 3);
}

TEST_F(MapObjectProductionTest, TapsOpenThePanelOnTheAskedPageAndAFriendsBuildingDoesNothing)
{
    Production().OnClick(0);
    // The argument is the page of the panel and is passed through to it; without one, page 0 is
    // asked for.
    Production().OnClick(2);
    EXPECT_EQ(*Panels->Panels, (std::vector<Opened>{{MILL_ID, "Production", 0}, {MILL_ID, "Production", 2}}));

    // Declared before the model, which keeps a plain pointer to this map.
    auto friendsFarm = UserMap::Of("friend", Game::Static->Areas->Get(1));
    auto friends = std::make_shared<UserMapObjectProduction>(MILL_ID, EntityOf(MILL), friendsFarm.get());
    Production().UpdateByUserMapObject(friends, false, false);
    Production().OnClick();
    // Still the two openings from above: the tap on the friend's building added none.
    EXPECT_EQ(Panels->Panels->size(), 2u);
}

TEST_F(MapObjectProductionTest, AFinishedContractThatDoesNotFitOpensTheWindowOfItsStorage)
{
    Run();
    Later(60);
    auto full = std::make_shared<FullStorageMill>(MILL_ID, EntityOf(MILL), &Farm());
    // The finished contract moves to the new model with the slots; without it the taps would find
    // nothing to collect and open the plain panel.
    full->Slots = Model().Slots;
    // The farm and the scene object each refer to a model, so both are given the full one.
    // Otherwise Model() and the tap would disagree.
    Farm().SetMapObject(MILL_ID, full);
    Production().UpdateByUserMapObject(full, false, false);

    for (const char* type : {"silos", "shed", "fishstorage", "coins"}) {
        // The type of the flour picks the window. It is changed on the shared item record, so one
        // finished contract serves all four taps.
        Game::Static->Items->Get(FLOUR)->Type = type;
        Production().OnClick();
    }
    // Four taps but three entries: "coins" has no full-storage window, so that tap opens nothing.
    EXPECT_EQ(Mill->Full, (std::vector<std::string>{"silos 21:3", "shed 21:3", "fishstorage 21:3"}))
        << "each window is told the result that did not fit";
    EXPECT_EQ(Commands(), std::vector<std::string>{"contrstrt"}) << "nothing was collected";
    EXPECT_TRUE(Panels->Panels->empty());
    EXPECT_TRUE(Drops->floatingItems.empty());
}

TEST_F(MapObjectProductionTest, TheScenesLoaderSignStandsInWhileNewArtLoads)
{
    // The prefab must be set before CreateContent, which takes the loader from it while the real
    // art is on its way.
    Game::BasePrefabs->MapObjectLoader.emplace(
        "MapObjectLoader", [](engine::GameObject& root) { root.AddComponent<MapObjectLoader>(); });
    Production().CreateContent("Art/mill_new");
    engine::GameObject* content = Production().Content();
    ASSERT_NE(content, nullptr);
    EXPECT_NE(content->GetComponent<MapObjectLoader>(), nullptr);
}

TEST_F(MapObjectProductionTest, TheLookShowsTheWorkOrTheIdleChildAndSleepsWhenIdleAtHome)
{
    ShowMillArt();
    // State 1 is the idle look and 2 the working one, as the children checked here and further
    // down show.
    EXPECT_EQ(Production().DrawnState(), 1);
    EXPECT_TRUE(Active("idle"));
    EXPECT_FALSE(Active("work"));
    EXPECT_FALSE(Active("idle/idle_flower")) << "the flower shows only for a luxury building";
    // One bubble in all, although the mill has been given new art since it first appeared.
    EXPECT_EQ(Mill->Zzz, 1);
    EXPECT_TRUE(Production().zzzIcon.IsAlive());
    // The exit follows contr_to in the art, which was placed 12 to the right of the root.
    EXPECT_EQ(Production().GetWorldContractsToPointWithRotation().x, Production().GetTransform().Position().x + 12);

    Run();
    // A second on the game clock brings a tick, and the tick redraws because the working flag has
    // changed.
    Later(1);
    EXPECT_EQ(Production().DrawnState(), 2);
    EXPECT_TRUE(Active("work"));
    EXPECT_FALSE(Active("idle"));
    EXPECT_FALSE(Production().zzzIcon.IsAlive()) << "a working building does not sleep";

    // The contract has ended but its flour is not collected. The look is idle again, yet the count
    // of bubbles must stay at one.
    Later(60);
    EXPECT_EQ(Production().DrawnState(), 1);
    EXPECT_TRUE(Active("idle"));
    EXPECT_EQ(Mill->Zzz, 1) << "nothing to sleep over while the flour waits";
}

// All three stars of the mill's entity make it a luxury building: its look
// shows the flower while idle.
TEST_F(MapObjectProductionTest, AllThreeStarsOfItsEntityShowTheLuxuryLook)
{
    // The size of this list is the number of stars the entity can have, so the three stars granted
    // below are all of them.
    std::dynamic_pointer_cast<EntityProduction>(EntityOf(MILL))->Stars.resize(3);
    Game::User->EntitiesStars = std::make_shared<UserEntitiesStars>();
    const ServerEntityStars all{std::nullopt, 3};
    ASSERT_TRUE(Game::User->EntitiesStars->GetByEntity(MILL)->Update(&all));
    // The art comes after the stars, so its first drawing already sees a luxury building and needs
    // no later redraw.
    ShowMillArt();
    EXPECT_TRUE(Active("idle"));
    EXPECT_TRUE(Active("idle/idle_flower"));
}

TEST_F(MapObjectProductionTest, ATickRedrawsOnlyWhenTheWorkingOrTheFinishedFlagChanged)
{
    ShowMillArt();
    Run();
    Later(1);
    ASSERT_TRUE(Active("work"));

    // Hidden by hand: only a redraw would show it again.
    Child("work")->SetActive(false);
    // Five ticks pass with both flags unchanged. If each tick redrew the look, the hidden work
    // child would be back.
    Later(5);
    EXPECT_FALSE(Active("work")) << "an unchanged tick leaves the look alone";

    // The first contract is now 31 seconds old when the second starts. After 30 more it has passed
    // its 60, while the second is at 30 and still works.
    Later(25);
    Run();
    Later(30);
    ASSERT_TRUE(Model().IsWorking());
    // The finished flag is the one that changed, and the working flag stayed set throughout. That
    // alone must bring the work child back.
    ASSERT_TRUE(Model().HasCompletedContract());
    EXPECT_TRUE(Active("work")) << "the first contract finished while the second works: redrawn";
}

TEST_F(MapObjectProductionTest, WithSimpleAnimationTheWorkChildGoesAndTheIdleChildIsScaled)
{
    // Set before the art is created, because the work child is taken out while the content is
    // being prepared.
    Game::IsSimpleProductions = true;
    ShowMillArt();
    EXPECT_EQ(Child("work"), nullptr);
    EXPECT_TRUE(Production().IsOptimizedContent()) << "the content had a work child";

    Run();
    Later(1);
    EXPECT_TRUE(Active("idle"));
    // The tween needs a few frames before the scale has left 1.
    Frames(5);
    EXPECT_NE(Child("idle")->GetTransform().LocalScale().x, 1.0f) << "the idle child is tweened";

    Later(60);
    // Exactly 1 is expected, so the end of the work must restore the scale and not just stop the
    // tween where it is.
    EXPECT_EQ(Child("idle")->GetTransform().LocalScale().x, 1.0f) << "an idle building stands still";
}

TEST_F(MapObjectProductionTest, AMillDestroyedWhileItsSleepBubbleIsOnTheWayDropsTheBubble)
{
    // The mill comes anew, so the sleep bubble its first look asks for is held.
    SetFarm(R"({"map":[[-10,220]]})");
    // Lets the old mill leave the scene before the hold is switched on.
    Frames(2);
    Mill->HoldZzz = true;
    // The old mill's bubble is already in the count, so the new one is measured against this
    // value.
    const int before = Mill->Zzz;
    SetFarm(R"({"map":[[10,220,34,60,0]],"objects":{"10":{"c":2}}})");
    ShowMillArt();
    ASSERT_EQ(Mill->Held.size(), 1u);
    // Three seconds of ticks pass with the mill idle and no bubble shown yet. The pending request
    // must keep it from asking again.
    Later(3);
    EXPECT_EQ(Mill->Zzz, before + 1) << "one bubble at a time";

    // The mill goes first and its bubble arrives after that, so the answer finds no owner left.
    engine::Object::Destroy(&Production().GetGameObject());
    Frame();
    engine::GameObject& bubble = engine::GameObject::Create("late bubble");
    // The handle does not keep the bubble alive; it only tells whether the object still exists.
    const engine::Handle<engine::GameObject> late(&bubble);
    // Delivers a live bubble to the request of the destroyed mill. The object must be destroyed in
    // turn, or it would stay on the scene with nobody to remove it.
    Mill->Held.front().Resolve(MapObjectPanels::Panel(&bubble));
    Later(2);
    EXPECT_FALSE(late.IsAlive());
}

} // namespace
