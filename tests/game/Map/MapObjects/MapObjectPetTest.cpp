// Pets on the farm scene: a pet walks by its component and stands still while
// its panel is open; the pets' walk keeps off its forbidden cells on a small
// grid, and stands and tries again when only those are left; the energy pet
// walks while it cannot start a contract, ignores a friend's tap and a press
// on its bubble while the editor holds the touch, and stops while its window
// is open; a pet does not listen for the buildings' speed-up offers.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Core/TileBaseType.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Map/Editor/EditorController.h"
#include "Map/Components/MapObjectPetComponent.h"
#include "Map/MapObjects/MapObjectPet.h"
#include "Map/MapObjects/MapObjectProductionPet.h"
#include "Map/MapObjects/PetMovableLogic.h"
#include "Map/MapObjects/PetProductionMovableLogic.h"
#include "Static/Areas/Areas.h"
#include "User/Map/Production/UserMapObjectProductionPet.h"
#include "User/Offers/UserOfferBuyAnimalFood.h"
#include "Utils/AnimationController/AnimationController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Opened = test::RecordingMapObjectPanels::Opened;

// Records the plays; a one-shot settles when the test completes it.
class PetAnimations : public AnimationController {
public:
    // HasAnimation searches this list, so a test swaps it to decide which idle variants the pet's
    // art seems to have.
    std::vector<std::string> Has{"walk", "idle"};
    // A looped play is stored with " loop" after its name, so "walk" and "walk loop" tell a single
    // play from an endless one.
    std::vector<std::string> Played;
    // Starts resolved and is replaced by a new pending promise on each one-shot play, so a test
    // has to resolve it after the play it means to end.
    engine::Promise<void> OneShot = engine::Promise<void>::Resolved();

    bool HasAnimation(std::string_view name) override { return std::find(Has.begin(), Has.end(), name) != Has.end(); }
    engine::Promise<void> Play(const std::string& animation, bool loop) override
    {
        Played.push_back(animation + (loop ? " loop" : ""));
        // A loop has no end to wait for, so its promise is settled from the start and OneShot
        // keeps the last one-shot play.
        if (loop) {
            return engine::Promise<void>::Resolved();
        }
        OneShot = engine::Promise<void>();
        return OneShot;
    }
};

// Holds the pet panel open and hands out an energy window the test closes.
class PetPanels : public test::RecordingMapObjectPanels {
public:
    // The opening is recorded as a plain panel on page 0, while the promise handed back stays
    // pending until the test resolves PanelClosed. That lets a test look at the pet in between.
    engine::Promise<void> OpenVariablePanelUntilClosed(MapObject& owner, const std::string& type) override
    {
        OpenVariablePanel(owner, type, 0);
        return PanelClosed;
    }
    // Makes a real scene object, because the test closes the window by destroying it. The entry in
    // Panels is added by hand here, always with page 0.
    Panel OpenEnergyContractWindow(MapObject& owner) override
    {
        Window = &engine::GameObject::Create("EnergyContractWindow");
        Panels->push_back({owner.Id(), "EnergyContract", 0});
        return Window;
    }

    engine::Promise<void> PanelClosed;
    Panel Window;
};

class MapObjectPetTest : public test::ProductionSceneFixture {
protected:
    static constexpr int DOG = 250;
    static constexpr int PANDA = 251;
    static constexpr int RABBIT = 252;
    static constexpr int BOMBER = 253;
    static constexpr int WAITING_PANDA = 254; // no contract: nothing to eat, so it can always start
    // These are ids of objects on the map, used as the first number of each farm row below. The
    // constants above are entity ids, the second number of a row.
    static constexpr int DOG_ID = 13;
    static constexpr int WAITING_PANDA_ID = 15;
    static constexpr int PANDA_ID = 14;

    MapObjectPetTest()
    {
        // Contract 33 asks for five of item 20 and the setup here gives none, so pet 251, which
        // lists it, cannot start. Pet 254 has the same interface but lists no contract.
        CatalogueFixture::Load({{"contr.json", R"({"30": {"id": 30, "time": 300, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 40},
                "33": {"id": 33, "time": 60, "in_it": [{"id": 20, "cnt": 5}]}})"},
            {"entity.json", R"({"pet": {
                "250": {"id": 250, "#id": "pet_dog", "type": "pet", "lvls": {"1": {"slots": 1}}},
                "252": {"id": 252, "#id": "pet_rabbit", "type": "pet", "lvls": {"1": {"slots": 1}}},
                "253": {"id": 253, "#id": "bomber", "type": "pet", "lvls": {"1": {"slots": 1}}},
                "254": {"id": 254, "#id": "pet_panda_2", "type": "pet", "interface": "panda", "lvls": {"1": {"slots": 1}}},
                "251": {"id": 251, "#id": "pet_panda", "type": "pet", "interface": "panda", "contrs": [33], "lvls": {"1": {"slots": 1}}}}})"}});
        // The raw pointers are taken before the move, since MapObjectPanels owns the object
        // afterwards. Pets and Panels point to the same recorder: Pets for its promise and window,
        // Panels for the shared record of openings.
        auto panels = std::make_unique<PetPanels>();
        Pets = panels.get();
        Panels = panels.get();
        MapObjectPanels::SetInstance(std::move(panels));
        // The bubble's art needs a BasicButton, because the bubble test looks for one below the
        // alarm panel and presses it.
        AddArt("Panels/ItemBubble", [](engine::GameObject& root) { root.AddComponent<BasicButton>(); });
        SetFarm(R"({"map":[[13,250,34,60,0],[14,251,30,56,0],[15,254,26,52,0]],
            "objects":{"13":{"c":1},"14":{"c":1},"15":{"c":1}}})");
        Frames(3);
    }

    // Looks the object up by its id on each call, and the cast also checks which class the factory
    // chose for the entity.
    static MapObjectPet& Dog()
    {
        auto* pet = dynamic_cast<MapObjectPet*>(&Shown(DOG_ID));
        EXPECT_NE(pet, nullptr) << "the factory made no pet";
        return *pet;
    }
    static MapObjectProductionPet& Panda()
    {
        auto* pet = dynamic_cast<MapObjectProductionPet*>(&Shown(PANDA_ID));
        EXPECT_NE(pet, nullptr) << "the factory made no energy pet";
        return *pet;
    }
    // Gives the walk held by the pet's component, the one it was built with. WalkAs below puts
    // another logic in its place.
    static PetMovableLogic& Walk() { return *Dog().GetMapComponent<MapObjectPetComponent>()->GetPetMovableLogic(); }

    // The walk on a small grid: every neighbour of the pet may be stepped on,
    // the pet walks off screen too, and steps and stays are short.
    void OnSmallGrid(PetMovableLogic& walk, IsoCell cell)
    {
        // The walk is stopped before its cell and rules change, so it takes no step under half of
        // the new settings. The caller turns it on again once its own subscriptions and draws are
        // in place.
        walk.SetIsRandomMoving(false);
        Dog().SetPosition(cell, true, true);
        // Only the target cell is judged: x from 6 to 10 and y from 70 to 75, which makes 30
        // cells. A step from 10:72 to 11:72 is refused.
        walk.CanMoveFunction = [](const IsoObject&, IsoCell, IsoCell to, bool) {
            return to.x >= 6 && to.x <= 10 && to.y >= 70 && to.y <= 75;
        };
        walk.MoveWhenInvisible = true;
        // A tenth of a second a step.
        walk.Speed = 160.0f;
        // With equal bounds each stay lasts 0.05 seconds, whatever the random draw.
        walk.StayTimeMin = 0.05f;
        walk.StayTimeMax = 0.05f;
    }

    // The dog walks as the pet of `entity`, its plays recorded.
    PetMovableLogic& WalkAs(int entity)
    {
        // Each call adds a new recorder and points Animations at it, so a second WalkAs starts
        // with an empty record and the default Has list.
        Animations = &Dog().GetGameObject().AddComponent<PetAnimations>();
        Dog().AnimationController = Animations;
        // The pet takes over the new logic in place of the one before, so a reference returned by
        // an earlier WalkAs must not be used after this.
        Dog().SetMovableLogic(std::make_unique<PetMovableLogic>(EntityOf(entity), true));
        // Drops whatever was played while the logic was being swapped, so that a test sees just
        // the plays it causes itself.
        Animations->Played.clear();
        return dynamic_cast<PetMovableLogic&>(*Dog().MovableLogic());
    }

    PetPanels* Pets = nullptr;
    // Null until WalkAs is called; the pet's game object owns the component.
    PetAnimations* Animations = nullptr;
};

// Follows one tap from start to end: the pet walks at random, OnClick opens the panel and stops
// it, and the resolved PanelClosed promise sets it walking again.
TEST_F(MapObjectPetTest, APetWalksTheRoadsAndStandsStillWhileItsPanelIsOpen)
{
    ASSERT_NE(Dog().GetMapComponent<MapObjectPetComponent>(), nullptr);
    EXPECT_FALSE(Dog().IsRepresentInMatrix());
    EXPECT_EQ(Dog().AvailableTiles, std::vector<TileBaseType>{TileBaseType::Road});
    EXPECT_TRUE(Walk().IsRandomMoving());
    EXPECT_FALSE(Dog().NeedDrawProduction());

    Dog().OnClick();
    EXPECT_EQ(*Panels->Panels, (std::vector<Opened>{{DOG_ID, "PetPanel", 0}}));
    EXPECT_FALSE(Walk().IsRandomMoving()) << "the pet stands while its panel is open";

    // Resolving stands for the player closing the panel. The frame after it gives the code waiting
    // on the promise its turn before the walk is checked.
    Pets->PanelClosed.Resolve();
    Frame();
    EXPECT_TRUE(Walk().IsRandomMoving());
}

TEST_F(MapObjectPetTest, ThePetsWalkNeverStepsOnItsForbiddenCells)
{
    PetMovableLogic& walk = Walk();
    OnSmallGrid(walk, {9, 72});
    std::set<std::pair<int, int>> visited;
    // Subscribed after OnSmallGrid, so the jump to 9:72 is not counted as a step. It is declared
    // after the set it writes to and is therefore destroyed first.
    auto visit = Dog().OnChangePositionEvent.Subscribe([&visited] {
        visited.insert({Dog().Position().x, Dog().Position().y});
    });
    walk.SetIsRandomMoving(true);
    Frames(3000);

    // A pet that never moved would pass the loop below without proving anything, so more than five
    // different cells are required first.
    EXPECT_GT(visited.size(), 5u) << "the pet walked about";
    for (const IsoCell forbidden : walk.ForbiddenPoints()) {
        EXPECT_EQ(visited.count({forbidden.x, forbidden.y}), 0u) << forbidden.x << ":" << forbidden.y;
    }
}

TEST_F(MapObjectPetTest, APetWithOnlyForbiddenCellsAroundItStandsAndTriesAgain)
{
    PetMovableLogic& walk = Walk();
    OnSmallGrid(walk, {7, 72});
    // Replaces the rule of the small grid. From 7:72 only 8:72 and 8:73 may be entered, and the
    // pet has to refuse both as forbidden, so no step is left.
    walk.CanMoveFunction = [](const IsoObject&, IsoCell, IsoCell to, bool) { return to.x == 8 && (to.y == 72 || to.y == 73); };
    int tries = 0;
    // The position never changes in this test, so the number of draws is the sign that the walk
    // still tries. The fixed 0.99 makes each try the same.
    walk.Random = [&tries] {
        ++tries;
        return 0.99f;
    };
    walk.SetIsRandomMoving(true);
    Frames(60);

    EXPECT_EQ(Dog().Position(), (IsoCell{7, 72}));
    // More than four draws within 60 frames show repeated tries, and the check below shows that
    // the pet has not given up walking either.
    EXPECT_GT(tries, 4) << "it kept trying";
    EXPECT_TRUE(walk.IsRandomMoving());
}

TEST_F(MapObjectPetTest, AStandingPetPlaysItsIdleOrThePlainOneWhenItsArtLacksIt)
{
    PetMovableLogic& dog = WalkAs(DOG);
    // Has still holds just walk and idle here, so this stand gives the plain "idle loop", the
    // first entry expected below.
    dog.SetMove(false);
    Animations->Has = {"walk", "idle", "idle_2"};
    // A fixed draw makes the choice between the two idles repeatable; 0.9 leads to idle_2 once the
    // art has it.
    dog.Random = [] { return 0.9f; };
    dog.SetMove(false);
    dog.SetMove(true);
    EXPECT_EQ(Animations->Played, (std::vector<std::string>{"idle loop", "idle_2 loop", "walk loop"}));

    // The new recorder begins empty, so the expected list holds the bomber's play alone. Its
    // second idle is spelled idle2, without the underscore that the dog's has.
    PetMovableLogic& bomber = WalkAs(BOMBER);
    Animations->Has = {"walk", "idle", "idle2"};
    bomber.SetMove(false);
    EXPECT_EQ(Animations->Played, std::vector<std::string>{"idle2 loop"});
}

TEST_F(MapObjectPetTest, ARabbitHopsAndStandsOnlyOnceTheHopHasEnded)
{
    PetMovableLogic& rabbit = WalkAs(RABBIT);
    EXPECT_EQ(rabbit.Speed, PetMovableLogic::RABBIT_SPEED);
    OnSmallGrid(rabbit, {9, 72});
    // OnSmallGrid has just set the speed to 160, so the rabbit's own speed is put back before it
    // starts.
    rabbit.Speed = PetMovableLogic::RABBIT_SPEED;
    rabbit.Random = [] { return 0.99f; };
    rabbit.SetIsRandomMoving(true);
    ASSERT_TRUE(rabbit.IsRabbitMove());
    ASSERT_FALSE(Animations->Played.empty());
    EXPECT_EQ(Animations->Played.back(), "walk") << "the hop's walk, once";
    // Cleared so that the empty list checked after 120 frames proves that no stand was played over
    // the running hop.
    Animations->Played.clear();

    // The draws now lead to a stand instead of a move. The rabbit must still hold it back, because
    // the promise of its walk is pending.
    rabbit.Random = [] { return 0.0f; };
    Frames(120);
    EXPECT_NE(Dog().Position(), (IsoCell{9, 72})) << "the rabbit moved";
    EXPECT_TRUE(rabbit.IsRabbitMove()) << "its walk has not ended";
    EXPECT_TRUE(Animations->Played.empty()) << "nothing replaced the hop's walk";

    Animations->OneShot.Resolve();
    Frame();
    EXPECT_FALSE(rabbit.IsRabbitMove());
    ASSERT_FALSE(Animations->Played.empty());
    // A match of rfind at position 0 is a test for a prefix, so "idle loop" and any other idle
    // variant both pass.
    EXPECT_EQ(Animations->Played.back().rfind("idle", 0), 0u) << "then it stands: " << Animations->Played.back();
}

TEST_F(MapObjectPetTest, TheEnergyPetKeepsOffItsOwnForbiddenCells)
{
    // The logic is built without a pet on the scene: its forbidden cells and stay probability come
    // from the constructor alone.
    const PetProductionMovableLogic walk(EntityOf(PANDA), true);
    EXPECT_EQ(walk.ForbiddenPoints(), (std::vector<IsoCell>{{8, 72}, {8, 73}, {20, 63}, {21, 63}}));
    EXPECT_EQ(walk.StayProbability, 0.5f);
}

TEST_F(MapObjectPetTest, TheEnergyPetWalksWhileItCannotStartAndStopsWhileItsWindowIsOpen)
{
    MapObjectProductionPet& panda = Panda();
    ASSERT_NE(panda.PetMovableLogic(), nullptr);
    EXPECT_EQ(panda.CurrentState(), MapObjectProductionPet::STATE_WALKING) << "no energy to start a contract";
    EXPECT_TRUE(panda.PetMovableLogic()->IsRandomMoving());
    EXPECT_FALSE(panda.IsRepresentInMatrix());
    const auto& start = MapObjectProductionPet::START_POSES;
    // Read before many frames have run, because the walk carries the pet away from its start cell
    // later.
    EXPECT_NE(std::find(start.begin(), start.end(), panda.Position()), start.end()) << "placed on a start cell";

    panda.OnClick();
    EXPECT_EQ(*Panels->Panels, (std::vector<Opened>{{PANDA_ID, "EnergyContract", 0}}));
    EXPECT_FALSE(panda.PetMovableLogic()->IsRandomMoving());
    // Three seconds of game clock pass with the window open. A tick that judged the state anew
    // would set the pet walking here.
    Later(3);
    EXPECT_FALSE(panda.PetMovableLogic()->IsRandomMoving()) << "the timer waits while the window is open";

    // Destroying the window's object is how this test closes it; the frames after it let the pet
    // notice that the window is gone.
    engine::Object::Destroy(Pets->Window.Get());
    Frames(3);
    EXPECT_TRUE(panda.PetMovableLogic()->IsRandomMoving()) << "walking again once the window is gone";
}

TEST_F(MapObjectPetTest, AWaitingEnergyPetShowsItsCookieBubbleExceptWhileItsWindowIsOpen)
{
    auto& panda = dynamic_cast<MapObjectProductionPet&>(Shown(WAITING_PANDA_ID));
    // Unlike the panda with contract 33, this pet lacks nothing for a start, so it waits with its
    // bubble instead of walking.
    EXPECT_EQ(panda.CurrentState(), MapObjectProductionPet::STATE_WAITING);
    EXPECT_FALSE(panda.PetMovableLogic()->IsRandomMoving());
    ASSERT_TRUE(panda.AlarmPanel().IsAlive());
    EXPECT_TRUE(panda.AlarmPanel()->ActiveSelf());

    panda.OnClick();
    EXPECT_FALSE(panda.AlarmPanel()->ActiveSelf()) << "hidden while the window is open";
    // The bubble has to stay hidden through the ticks of these two seconds as well, not just in
    // the frame of the tap.
    Later(2);
    EXPECT_FALSE(panda.AlarmPanel()->ActiveSelf());

    engine::Object::Destroy(Pets->Window.Get());
    Frames(3);
    EXPECT_TRUE(panda.AlarmPanel()->ActiveSelf());
}

TEST_F(MapObjectPetTest, APressOnTheCookieBubbleOpensTheEnergyWindowOnlyOutsideTheEditor)
{
    auto& panda = dynamic_cast<MapObjectProductionPet&>(Shown(WAITING_PANDA_ID));
    ASSERT_TRUE(panda.AlarmPanel().IsAlive());
    auto* button = panda.AlarmPanel()->GetComponentInChildren<BasicButton>(true);
    ASSERT_NE(button, nullptr);
    EditorController& editor = *Game::Map()->Editor;

    editor.SetState(EditorController::State::MOVE_OBJECT);
    // Makes sure that the editor really holds the touch, so the silence after the press has that
    // cause and no other.
    ASSERT_TRUE(Game::Map()->IsEditorTouchActive());
    button->onClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_TRUE(Panels->Panels->empty()) << "the press belongs to the editor while it moves objects";
    EXPECT_TRUE(panda.AlarmPanel()->ActiveSelf());

    // The same button gets the same press and only the editor's state differs. The single entry
    // expected below also shows that the first press was not kept for later.
    editor.SetState(EditorController::State::NONE);
    button->onClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_EQ(*Panels->Panels, (std::vector<Opened>{{WAITING_PANDA_ID, "EnergyContract", 0}}));
}

TEST_F(MapObjectPetTest, APetListensForNoSpeedUpOffersAsABuildingDoes)
{
    using OfferListener = EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>>;
    ASSERT_NE(EventController::Instance(), nullptr);
    // Taken as the base class because the listener asked about is a method of MapObjectProduction
    // bound to this very object.
    MapObjectProduction& dog = Dog();
    EXPECT_FALSE(EventController::HasListener(OfferListener(&dog, &MapObjectProduction::OnOfferAnimalUpdate)));
}

TEST_F(MapObjectPetTest, AWaitingEnergyPetOnAStayCellDoesNotWalkAgain)
{
    auto& panda = dynamic_cast<MapObjectProductionPet&>(Shown(WAITING_PANDA_ID));
    // Gives the pet time to settle, and to walk off if it wrongly would, before its cell is taken
    // as the reference.
    Frames(300);
    const IsoCell at = panda.Position();
    const auto& stay = MapObjectProductionPet::STAY_POSES;
    ASSERT_NE(std::find(stay.begin(), stay.end(), at), stay.end()) << "it waits where it was placed, not at " << at.x << ":" << at.y;

    // Asks for the state to be applied again, then allows 300 frames in which a new walk would
    // show as a changed cell or a set IsMoving.
    panda.UpdateByState(true);
    Frames(300);
    EXPECT_EQ(panda.Position(), at);
    EXPECT_FALSE(panda.PetMovableLogic()->IsMoving);
}

TEST_F(MapObjectPetTest, AFriendsEnergyPetIgnoresATap)
{
    // The model made below holds a plain pointer to this map, so the map is declared first and
    // outlives it.
    auto friendsFarm = UserMap::Of("friend", Game::Static->Areas->Get(1));
    auto friends = std::make_shared<UserMapObjectProductionPet>(PANDA_ID, EntityOf(PANDA), friendsFarm.get());
    // The scene object stays the same and only its model changes to one of the friend's map. The
    // same tap on the player's own panda opens the energy window.
    Panda().UpdateByUserMapObject(friends, false, false);
    Panda().OnClick();
    EXPECT_TRUE(Panels->Panels->empty());
}

} // namespace
