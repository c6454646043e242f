// The animal pen on the farm scene, on the game clock the test moves: its
// animals on the pen's own grid, the slot operations, the progress, the
// animals' states and walks, the alarm bubble with the food offers, and the
// animal sounds.

#include "game/Map/MapObjects/ServiceSceneFixture.h"
#include "game/User/Offers/ScriptedFoodOffer.h"

#include "IsoEngine/IsoObjectContainer.h"
#include "Events/EventController.h"
#include "Map/Editor/EditorController.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/Cotes/CoteAnimalMovableLogic.h"
#include "Map/MapObjects/Cotes/MapCoteContainer.h"
#include "Map/MapObjects/MapCoteAnimal.h"
#include "Map/MapObjects/MapObjectCote.h"
#include "Static/Entities/Entity.h"
#include "UI/ConcretePanels/DoubleItemAdPanel.h"
#include "UI/ControlElements/BasicButton.h"
#include "User/GameChecks.h"
#include "User/AllUsers.h"
#include "User/Map/Production/UserMapObjectCote.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Offers/UserOfferBuyAnimalFood.h"
#include "User/Offers/UserOffers.h"
#include "User/UserItems.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/scene/DrawOrder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/SortingGroup.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* HenSkeleton = R"({"bones": [{"name": "root"}],
  "animations": [{"name": "ready", "duration": 1}, {"name": "hunger", "duration": 1}, {"name": "walk", "duration": 0.5},
                 {"name": "eat", "duration": 1}, {"name": "harvest", "duration": 0.6}]})";

using test::ScriptedFoodOffer;

// Adds the full-shed window to what the panel recorder logs. The entry has object id 0 because the
// call names no map object.
class PenStoragePanels : public test::RecordingMapObjectPanels {
public:
    void OpenNotEnoughSpaceInShed(const ItemCount*) override { Panels->push_back({0, "NotEnoughSpaceInShed", 0}); }
};

// Holds one pen of three hens and a shed without room, on a clock the tests move with Later. Tests
// act through Pen() and compare the result with Model(), the user data behind the same object,
// with the clip a hen plays, or with the commands sent.
class MapObjectCoteTest : public test::ServiceSceneFixture {
protected:
    static constexpr int PEN_ID = 10;
    static constexpr int FOOD = 30;

    MapObjectCoteTest()
    {
        // The pen (310) holds three hens and takes a fourth for 50 coins; the eggs go to the shed,
        // which at its first level has no room.
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "21": {"id": 21, "#id": "Egg"},
                "30": {"id": 30, "#id": "ChickenFood"},
                "35": {"id": 35, "#id": "chicken_ticket", "type": "animal_slot_ticket", "entity_upgrade": 310}}})"},
            {"drops.json", R"({"41": {"it": {"1": "items:21"}, "cnt": {"1": 1}}})"},
            {"contr.json", R"({"4": {"id": 4, "time": 600, "in_it": [{"id": 30, "cnt": 1}], "dropmain": 41}})"},
            {"entity.json", R"({"cote": {
                "310": {"id": 310, "#id": "ChickenCorral", "type": "cote", "wx": 3, "wy": 3, "contrs": [4],
                    "lvls": {"1": {"slots": 2, "slotprice": [{"id": 3, "price": [{"id": 1, "cnt": 50}]},
                        {"id": 4, "price": [{"id": 1, "cnt": 50}]}]}}}},
                "shed": {"320": {"id": 320, "#id": "shed", "lvls": {"1": {}, "2": {"slots": 10}}}}})"}});
        // The skeleton is parsed once and shared by the hens, as it is a static local. The art
        // name is spelled the way GetAnimalClipName returns it for a pen it has no other name for;
        // another spelling would leave the hens without a model.
        AddArt("Entities/chiken", [](engine::GameObject& root) {
            static const auto data = engine::SkeletonData::Parse(HenSkeleton, "hen");
            root.AddComponent<engine::SkeletonAnimation>().SetSkeletonData(data);
        });
        // Object 10 is the pen, with its count of three animals, and object 12 is the shed at
        // level 1. That level lists no slots, which is what makes the shed full from the start.
        SetFarm(R"({"map":[[10,310,30,60,0],[12,320,40,70,0]],"objects":{"10":{"c":3},"12":{"l":1}}})");
        Frames(5);
    }

    static MapObjectCote& Pen() { return dynamic_cast<MapObjectCote&>(Shown(PEN_ID)); }
    static UserMapObjectCote& Model() { return dynamic_cast<UserMapObjectCote&>(*Farm()[PEN_ID]); }
    // Its random walk always stays put, so that what it plays is known.
    static MapCoteAnimal& Animal(std::size_t index)
    {
        // Asking for an index with no animal throws and does not read past the end. Hens that are
        // not fetched through here keep their own random draw.
        MapCoteAnimal& animal = *Pen().Animals().at(index);
        animal.MoveLogic().Random = [] { return 0.0f; };
        return animal;
    }
    static void Give(int item, int count) { Game::User->Items->AddItems(*Game::Static->Items->Get(item), count, 1); }
    static std::optional<std::string> Playing(const MapCoteAnimal& animal)
    {
        const AbstractAnimationController* controller = animal.AnimationController.Get();
        // An empty result means either that the hen has no controller, as before its model is in,
        // or that its controller reports no clip.
        return controller != nullptr ? controller->CurrentPlayingAnimation() : std::nullopt;
    }
    static bool Walking(const MapCoteAnimal& animal) { return animal.MoveLogic().IsRandomMoving(); }
    int Started() const
    {
        const std::vector<std::string> commands = Commands();
        return static_cast<int>(std::count(commands.begin(), commands.end(), "contrstrt"));
    }
    static std::shared_ptr<ScriptedFoodOffer> AddFoodOffer()
    {
        auto offer = std::make_shared<ScriptedFoodOffer>();
        Game::User->Offers->All.push_back(offer);
        return offer;
    }
    // What the bubble shows: "product", "food", "ad" or "hidden".
    static std::string Bubble()
    {
        const DoubleItemAdPanel* bubble = Pen().AlarmPanel();
        if (bubble == nullptr || !bubble->GetGameObject().ActiveSelf()) {
            return "hidden";
        }
        auto shows = [](const engine::Handle<engine::Image>& image) { return image && image->GetGameObject().ActiveSelf(); };
        // The images are tested in a fixed order, so "product" is reported even if another image
        // were on as well. A visible bubble with none of the three gives "empty", a result that no
        // test expects.
        return shows(bubble->_firstItemImage) ? "product" : shows(bubble->_secondItemImage) ? "food" : shows(bubble->_adImage) ? "ad" : "empty";
    }
};

TEST_F(MapObjectCoteTest, TheAnimalsStandOnThePensOwnGridThatSortsWithThePen)
{
    ASSERT_EQ(Pen().Animals().size(), 3u);
    MapCoteContainer* grid = Pen().AnimalsContainer();
    ASSERT_NE(grid, nullptr);
    for (MapCoteAnimal* animal : Pen().Animals()) {
        // The hens must belong to the pen's grid and not to the map, since their positions count
        // cells inside the pen, with x from 0 to 2.
        EXPECT_EQ(animal->Container(), grid);
        EXPECT_GE(animal->Position().x, 0);
        EXPECT_LT(animal->Position().x, 3) << "on a cell of the pen's 3 x 3 grid";
    }
    // A depth set on the grid has to reach the pen, and the grid has to read the same value back,
    // so that pen and animals keep one place among the other objects.
    grid->SetZIndex(4.5f);
    EXPECT_FLOAT_EQ(Pen().ZIndex(), 4.5f);
    EXPECT_FLOAT_EQ(grid->ZIndex(), Pen().ZIndex());
}

// Without art the pen is a flat floor with its animals' grid on it: the hens'
// sorting orders follow their depth and may lie far below the floor's, yet the
// floor must not cover them.
TEST_F(MapObjectCoteTest, ThePlaceholderFloorDrawsUnderTheAnimals)
{
    const engine::GameObject* floor = Pen().Content();
    ASSERT_NE(floor, nullptr);
    const auto* look = floor->GetComponent<engine::ShapeRenderer>();
    ASSERT_NE(look, nullptr) << "the placeholder floor";
    for (MapCoteAnimal* animal : Pen().Animals()) {
        // A large depth pushes the hens' sorting orders far down, as a depth of 1.25 already gives
        // -12. That is the case in which a floor compared by plain order would cover them.
        animal->SetZIndex(40.0f);
    }
    std::optional<engine::DrawOrder> floorOrder;
    std::vector<engine::DrawOrder> animalOrders;
    engine::DrawOrder::Walk([&](engine::GameObject& object, const engine::DrawOrder& groups, int position) {
        if (&object == floor) {
            floorOrder = groups.Then(look->SortingLayerName(), look->SortingOrder(), object, position);
        }
        for (MapCoteAnimal* animal : Pen().Animals()) {
            if (&object == &animal->GetGameObject()) {
                // The hen is entered with a neutral layer and order 0, so no sorting order of its
                // own is added at this step; the floor above is entered with the values from its
                // renderer.
                animalOrders.push_back(groups.Then("Default", 0, object, position));
            }
        }
    });
    ASSERT_TRUE(floorOrder.has_value());
    // The count guards the loop below, which would pass without checking anything if the walk had
    // met no hens.
    ASSERT_EQ(animalOrders.size(), 3u);
    for (const engine::DrawOrder& animal : animalOrders) {
        EXPECT_TRUE(floorOrder->IsBefore(animal));
    }
}

TEST_F(MapObjectCoteTest, ABoughtAnimalWhoseModelIsInPlaysItsBuyAnimationThenGoesHungry)
{
    // The catalogue prices slot 4 at 50 coins, so this pays for exactly one more hen.
    Give(1, 50);
    ASSERT_TRUE(Pen().BuySlot());
    ASSERT_EQ(Pen().Animals().size(), 4u);
    EXPECT_EQ(Playing(Animal(3)), "harvest");
    // One second outlasts the 0.6 second harvest clip, after which the new hen shows its real
    // state: free and unfed.
    Later(1);
    EXPECT_EQ(Playing(Animal(3)), "hunger");
    EXPECT_FALSE(Pen().BuySlot()) << "no further slot has a price";
    EXPECT_EQ(Pen().Animals().size(), 4u);
}

TEST_F(MapObjectCoteTest, ATicketsAnimalInAPenOnScreenStandsReadyThroughThePen)
{
    // Item 35 is a ticket whose entity_upgrade is 310, the entity of this pen, so the check finds
    // the pen and adds a hen without any coins.
    Give(35, 1);
    Game::User->Items->CheckCoteSlotBuyTickets();
    Frames(2);
    ASSERT_EQ(Pen().Animals().size(), 4u);
    EXPECT_TRUE(Model().Slots.at(3)->IsReady());
    EXPECT_EQ(Playing(Animal(3)), "ready") << "the pen ran the product through its new animal";
    // The pointers are compared, not the contents: the new hen must watch the very slot object
    // that the model holds, or later changes to the slot would not reach it.
    EXPECT_EQ(Pen().Animals().at(3)->Slot.get(), Model().Slots.at(3).get());
}

TEST_F(MapObjectCoteTest, FeedingTakesTheFirstFreeSlotAndStopsWhenAllAreBusy)
{
    Give(FOOD, 5);
    // With no slot named, the pen picks the first free one, so feed 1 runs slot 0, feed 2 slot 1
    // and feed 3 slot 2. Five portions less three leaves two, and the refused fourth feed must not
    // change that.
    for (int fed = 1; fed <= 3; ++fed) {
        EXPECT_TRUE(Pen().RunContract(nullptr));
        EXPECT_TRUE(Model().Slots[static_cast<std::size_t>(fed - 1)]->IsRunning()) << fed;
    }
    EXPECT_FALSE(Pen().RunContract(nullptr));
    EXPECT_EQ(Started(), 3);
    EXPECT_EQ(Game::User->Items->GetCount(FOOD, false, 1), 2) << "the refused feed spent nothing";
}

TEST_F(MapObjectCoteTest, AFullShedOpensItsWindowAndTheEggsStay)
{
    auto panels = std::make_unique<PenStoragePanels>();
    // The recorder is handed over to the panels service on the next line, so a plain pointer is
    // kept to read its log afterwards.
    PenStoragePanels* recorded = panels.get();
    MapObjectPanels::SetInstance(std::move(panels));
    Game::Checks = std::make_shared<GameChecks>();
    Give(FOOD, 1);
    ASSERT_TRUE(Pen().RunContract(nullptr));
    Later(601);
    // The egg becomes a shed item only now, after the 600 second contract has ended, so collecting
    // has to find room in a shed that has none.
    Game::Static->Items->Get(21)->Type = "shed";

    EXPECT_FALSE(Pen().CollectContract(nullptr));
    ASSERT_FALSE(recorded->Panels->empty());
    EXPECT_EQ(recorded->Panels->back().Type, "NotEnoughSpaceInShed");
    // A refused collection must change nothing: the slot stays ready for a later try and no egg
    // has reached the player.
    EXPECT_TRUE(Model().Slots[0]->IsReady());
    EXPECT_EQ(Game::User->Items->GetCount(21, false, 1), 0);
    Game::Checks.reset();
}

TEST_F(MapObjectCoteTest, ProgressRisesFromNothingToOneAsTheFirstContractEnds)
{
    EXPECT_FLOAT_EQ(Pen().GetProgressFrom0to1(), 0.0f) << "nothing runs";
    Give(FOOD, 1);
    Pen().RunContract(nullptr);
    EXPECT_FLOAT_EQ(Pen().GetProgressFrom0to1(), 0.0f);
    // The contract lasts 600 seconds, so 300 gives 0.5 and 599 gives about 0.998, within the
    // tolerance of 1. Two seconds more make 601, the contract is over and the progress falls back
    // to 0.
    Later(300);
    EXPECT_NEAR(Pen().GetProgressFrom0to1(), 0.5f, 0.01f);
    Later(299);
    EXPECT_NEAR(Pen().GetProgressFrom0to1(), 1.0f, 0.01f);
    Later(2);
    EXPECT_FLOAT_EQ(Pen().GetProgressFrom0to1(), 0.0f) << "a finished contract runs no more";
}

TEST_F(MapObjectCoteTest, ABoostWithoutBoostItemsSpendsNothingAndSendsNothing)
{
    EXPECT_FALSE(Pen().SpeedUpByBoost(nullptr, true)) << "no hen is eating";
    Give(FOOD, 1);
    ASSERT_TRUE(Pen().RunContract(nullptr));
    // The count is taken after feeding, because starting the contract already sent a command that
    // must not be mistaken for one from the boost.
    const std::size_t sent = Commands().size();
    const std::int64_t left = Pen().GetTimeLeft();

    EXPECT_FALSE(Pen().SpeedUpByBoost(nullptr, true));
    EXPECT_EQ(Commands().size(), sent);
    EXPECT_EQ(Pen().GetTimeLeft(), left);
    EXPECT_TRUE(Model().Slots[0]->IsRunning());
}

TEST_F(MapObjectCoteTest, APenWithoutItsModelHasNoAnimalModelId)
{
    MapObjectCote& pen = Pen();
    // A second owner keeps the model alive while the pen's pointer is empty. It is put back
    // afterwards, so the same pen then gives its model id again and is whole for the teardown.
    std::shared_ptr<UserMapObject> model = pen.UserMapObject;
    pen.UserMapObject = nullptr;
    LogRecord log;
    EXPECT_EQ(pen.GetAnimalModelId(), "");
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{"UserMapObject?.Entity == null"}));
    pen.UserMapObject = model;
    EXPECT_EQ(pen.GetAnimalModelId(), "ChickenCorral");
}

TEST_F(MapObjectCoteTest, EachAnimalShowsItsSlotOnceASecond)
{
    MapCoteAnimal& hen = Animal(0);
    EXPECT_EQ(Playing(hen), "hunger");
    EXPECT_FALSE(Walking(hen));

    Give(FOOD, 1);
    // The slot is named here so that the contract surely runs on the hen being watched; its clip
    // and walk change at once, without waiting for the next check.
    Pen().RunContract(Model().Slots[0].get());
    EXPECT_EQ(Playing(hen), "eat");
    EXPECT_TRUE(Walking(hen));

    Later(601);
    EXPECT_EQ(Playing(hen), "ready");
    EXPECT_FALSE(Walking(hen));

    // Editing turns the walk on for a hen whose state forbids it. The mismatch lasts until the
    // check that runs once a second, so a ready hen may walk for a moment after editing.
    Pen().OnStartEdit();
    Pen().OnFinishEdit();
    EXPECT_TRUE(Walking(hen)) << "editing switches every walk back on";
    Later(1);
    EXPECT_FALSE(Walking(hen)) << "the next check stops a ready hen";
    EXPECT_EQ(Playing(hen), "ready");

    ASSERT_TRUE(Pen().CollectContract(nullptr));
    EXPECT_EQ(Playing(hen), "harvest");
    // Forty frames of 0.01 seconds reach 0.4 of the harvest clip's 0.6 seconds, and thirty more
    // reach 0.7. The first check catches a clip that was cut short, the second one that the hen
    // never left.
    Frames(40, 0.01f);
    EXPECT_EQ(Playing(hen), "harvest") << "the state check leaves the harvest alone";
    Frames(30, 0.01f);
    EXPECT_EQ(Playing(hen), "hunger");
}

TEST_F(MapObjectCoteTest, StoppingGoesBackToEatingButLeavesAReadyAnimalAsItIs)
{
    MapCoteAnimal& hen = Animal(0);
    AbstractAnimationController& controller = *hen.AnimationController;
    CoteAnimalMovableLogic& logic = hen.MoveLogic();
    logic.SetMove(true);
    EXPECT_EQ(Playing(hen), "walk");
    // Stopping a walking hen brings back the eating clip, because walking is something that a hen
    // does while its contract runs.
    logic.SetMove(false);
    EXPECT_EQ(Playing(hen), "eat");

    // The ready clip is started by hand, without a finished contract, so the result depends on the
    // clip being played and not on the slot. A stop that always played eat would hide that the hen
    // can be collected.
    controller.Play("ready", true).Done();
    logic.SetMove(false);
    EXPECT_EQ(Playing(hen), "ready");

    logic.SetFlip(false);
    // Flip and rotation are opposites here: switching the flip off leaves the hen rotated, and
    // switching it on clears the rotation.
    EXPECT_TRUE(hen.IsRotated());
    logic.SetFlip(true);
    EXPECT_FALSE(hen.IsRotated());
    EXPECT_FLOAT_EQ(logic.ChangeDirectionProbability, 0.5f);
    EXPECT_FLOAT_EQ(logic.StayProbability, 0.7f);
}

TEST_F(MapObjectCoteTest, TheClipNameComesFromTheAnimalTextElseFromTheModelId)
{
    struct Case {
        std::string Animal;
        std::string ModelId;
        std::string Clip;
    };
    // The entity's own animal text wins when it is set. Otherwise the model id decides, and
    // SheepCorralAcademy shows that a longer id is still recognised. An id of no known animal,
    // like a missing entity, falls back to chiken.
    for (const Case& c : std::vector<Case>{{"sheep_black", "SheepCorral", "sheep_black"}, {"", "SheepCorralAcademy", "cheep"},
             {"", "DuckCorral", "duck"}, {"", "Windmill", "chiken"}}) {
        Entity entity;
        entity.Animal = c.Animal;
        entity.ModelId = c.ModelId;
        EXPECT_EQ(MapCoteAnimal::GetAnimalClipName(&entity), c.Clip) << c.ModelId;
    }
    EXPECT_EQ(MapCoteAnimal::GetAnimalClipName(nullptr), "chiken");
}

TEST_F(MapObjectCoteTest, AnAnimalsSortingOrderFollowsItsDepth)
{
    MapCoteAnimal& hen = Animal(0);
    hen.SetZIndex(1.25f);
    // Minus ten times the depth is -12.5, and the expected order is that number with its fraction
    // dropped. A greater depth gives a lower order, so the hen is drawn earlier.
    EXPECT_EQ(hen.SortingGroup->SortingOrder(), -12);
    EXPECT_FLOAT_EQ(hen.GetTransform().Position().z, hen.ZIndexWithAdditional());
}

TEST_F(MapObjectCoteTest, TheBubbleTellsWhatThePenNeedsCollectingFirst)
{
    EXPECT_EQ(Bubble(), "hidden") << "no food, no offer";
    EXPECT_TRUE(Pen().IsAlarmTimerRunning()) << "it looks again every second";

    Give(FOOD, 3);
    Later(1);
    EXPECT_EQ(Bubble(), "food");
    // With something to show, the pen stops its timer for looking again. It must start once more
    // when the bubble hides, as the check after the feeding below confirms.
    EXPECT_FALSE(Pen().IsAlarmTimerRunning());

    // The three feeds use up the three portions and leave no hen free, so there is nothing to
    // offer on either count.
    Pen().RunContract(nullptr);
    Pen().RunContract(nullptr);
    Pen().RunContract(nullptr);
    Frames(2);
    EXPECT_EQ(Bubble(), "hidden") << "every hen fed";
    EXPECT_TRUE(Pen().IsAlarmTimerRunning());

    Give(FOOD, 1);
    Later(601);
    // All three hens are finished by now, and collecting slot 1 frees one while a portion of food
    // is in store. Both reasons for a bubble hold at once, which is what puts their order to the
    // test.
    ASSERT_TRUE(Pen().CollectContract(Model().Slots[1].get()));
    Frames(2);
    EXPECT_EQ(Bubble(), "product") << "a finished hen and a free one with food: collecting comes first";
}

TEST_F(MapObjectCoteTest, WithoutFoodAnOfferDecidesBetweenFoodAndAdvert)
{
    auto offer = AddFoodOffer();
    Pen().CheckOfferAnimalFood();
    ASSERT_EQ(Pen().OfferAnimalFood, offer);

    struct Case {
        std::string Name;
        bool Free;
        int AdPoint;
        bool Available;
        std::string Shown;
    };
    // An advert point of -1 means there is none. The offer that has ended keeps both a free
    // position and an advert point, so its availability alone can be what hides the bubble.
    for (const Case& c : std::vector<Case>{{"a free position", true, -1, true, "food"},
             {"only an advert position", false, 12, true, "ad"}, {"an offer that has ended", true, 12, false, "hidden"},
             {"nothing to give", false, -1, true, "hidden"}}) {
        offer->Free = c.Free;
        offer->AdPoint = c.AdPoint;
        offer->Available = c.Available;
        Pen().UpdateAlarmVisible();
        Frames(2);
        EXPECT_EQ(Bubble(), c.Shown) << c.Name;
        // Starting from 0 makes the write visible: the call must set the advert point when it
        // answers yes and -1 when it answers no.
        int adPoint = 0;
        EXPECT_EQ(Pen().IsNeedAdFeedAlarm(adPoint), c.Shown == "ad") << c.Name;
        EXPECT_EQ(adPoint, c.Shown == "ad" ? c.AdPoint : -1) << c.Name;
    }
}

TEST_F(MapObjectCoteTest, AnOfferUpdateReplacesTheTrackedFoodOfferOnlyOnceItHasEnded)
{
    auto first = AddFoodOffer();
    Pen().CheckOfferAnimalFood();
    auto second = AddFoodOffer();
    auto other = AddFoodOffer();
    // The third offer sells item 2, which is not the food of this pen, so it must be passed over
    // even when the tracked offer has ended.
    other->SoldItem = 2;

    EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>(other.get()));
    EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>(second.get()));
    EXPECT_EQ(Pen().OfferAnimalFood, first) << "the tracked offer is still on";

    // Until here both updates were ignored because the first offer was still available. From now
    // on a replacement is allowed, and the unrelated offer is sent first to show that not just any
    // offer fills the place.
    first->Available = false;
    EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>(other.get()));
    EXPECT_EQ(Pen().OfferAnimalFood, first) << "an offer that sells neither item changes nothing";
    EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>(second.get()));
    EXPECT_EQ(Pen().OfferAnimalFood, second);
}

TEST_F(MapObjectCoteTest, AnAnimalSoundIsDrawnAtTwoPercentASecond)
{
    // The draws sit around the limit: 0.02 still plays a sound and 0.021 does not, so the bound
    // itself is included. The loop makes one call for each draw, in this order.
    std::vector<float> draws{0.5f, 0.02f, 0.021f, 0.0f};
    std::size_t next = 0;
    Pen().Random = [&draws, &next] { return draws[next++ % draws.size()]; };
    std::vector<bool> played;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        played.push_back(Pen().PlaySoundAnimal().has_value());
    }
    EXPECT_EQ(played, (std::vector<bool>{false, true, false, true}));
    // Besides forcing a sound, this replaces the earlier function, which refers to local variables
    // of the test and must not stay on the pen after they are gone.
    Pen().Random = [] { return 0.0f; };
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // sound's name begins with "chicken".
    EXPECT_EQ(Pen().PlaySoundAnimal()->rfind("chicken", 0), 0u) << "the pen's own animals";
}

TEST_F(MapObjectCoteTest, ATapOnTheBubbleReachesThePenOnlyOutsideTheEditor)
{
    Give(FOOD, 1);
    Later(1);
    ASSERT_EQ(Bubble(), "food");
    auto* button = Pen().AlarmPanel()->GetGameObject().GetComponentInChildren<BasicButton>(true);
    ASSERT_NE(button, nullptr);
    // The pen answers a tap with a bounce that changes its vertical scale, so the scale serves as
    // the sign of whether a tap got through.
    const float scale = Pen().Content()->GetTransform().LocalScale().y;
    EditorController& editor = *Game::Map()->Editor;

    editor.SetState(EditorController::State::MOVE_OBJECT);
    ASSERT_TRUE(Game::Map()->IsEditorTouchActive());
    button->onClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_FLOAT_EQ(Pen().Content()->GetTransform().LocalScale().y, scale) << "no tap on the pen while the editor moves objects";

    editor.SetState(EditorController::State::NONE);
    button->onClick().OnNext(engine::Unit{});
    Frames(2);
    // Two frames are enough for the bounce to be under way, so the scale must differ from the one
    // at rest. The same button was pressed both times; the editor's state alone has changed.
    EXPECT_NE(Pen().Content()->GetTransform().LocalScale().y, scale) << "the pen's own tap, with its bounce";
}

TEST_F(MapObjectCoteTest, AFriendsPenHasNoBubbleAndIgnoresATap)
{
    // The id differs from those of the player's pen and shed, 10 and 12, so the friend's pen is a
    // separate object.
    auto& pen = FriendsObject<MapObjectCote>(11, 310, {40, 60});
    EXPECT_EQ(pen.Animals().size(), dynamic_cast<UserMapObjectCote&>(*pen.UserMapObject).Slots.size())
        << "its animals stand all the same";
    EXPECT_EQ(pen.AlarmPanel(), nullptr);
    ASSERT_NE(pen.Content(), nullptr);
    const float scale = pen.Content()->GetTransform().LocalScale().y;
    pen.OnClick();
    Frames(2);
    // Both reactions of a tap are ruled out: the animals panel stays closed, and the scale taken
    // before the tap is unchanged.
    EXPECT_FALSE(pen.IsAnimalsPanelShowed());
    EXPECT_FLOAT_EQ(pen.Content()->GetTransform().LocalScale().y, scale) << "not even the tap's bounce";
}

} // namespace
