// The dogs house on the farm scene: as many dogs as the farm's owner has, each
// walking out to a free truffle glade, digging and carrying the truffles home,
// stepped by the fake clock.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Events/EventController.h"
#include "Map/MapEvents.h"
#include "Map/MapObjectFactory.h"
#include "Map/MapObjects/Dog.h"
#include "Map/MapObjects/MapObjectAnimalCollectorTarget.h"
#include "Map/MapObjects/MapObjectDogsHouse.h"
#include "Map/MapObjects/MapObjectTruffelGlade.h"
#include "Static/Areas/Areas.h"
#include "User/AllUsers.h"
#include "User/AnimalCollectors/UserAnimalCollector.h"
#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorHouse.h"
#include "User/Map/AnimalCollectors/UserMapObjectTruffelGlade.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using DogState = GroundCollectorAnimal::AnimalState;
using Opened = test::RecordingMapObjectPanels::Opened;

// Runs a dogs house and one truffle glade on the farm and follows the dogs between them. The
// owner's dog count decides how many dogs the house makes; a dog takes a free glade by becoming
// its claimant, walks there, digs and goes home, and the claim is released when it leaves. Most
// tests set the count through SetDogs and then either check at once or step frames and collect the
// states a dog passes through. Whether the dog's art is registered decides if a dig ends at once
// or not at all, so each test picks that before it makes a dog.
class MapObjectDogsHouseTest : public test::ProductionSceneFixture {
protected:
    static constexpr int HOUSE = 210;
    static constexpr int HOUSE_ID = 9;
    static constexpr int GLADE = 400;
    static constexpr int GLADE_ID = 8;
    static constexpr IsoCell HOUSE_CELL{36, 64};
    static constexpr IsoCell GLADE_CELL{30, 60};

    MapObjectDogsHouseTest()
    {
        CatalogueFixture::Load({{"entity.json", R"({"truffelglade": {"400": {"id": 400, "#id": "glade", "lvls": {"1": {}}}},
            "production": {"210": {"id": 210, "#id": "DogsHouse", "lvls": {"1": {}}}}})"}});
        Game::User->Dogs = std::make_shared<UserAnimalCollector>(*Game::User);
        // A row is id, entity, x, y and a last 0: [8,400,30,60,0] is the glade with id 8 on cell
        // (30, 60). The rows have to agree with the constants above, which the tests use to find
        // both objects and check positions.
        SetFarm(R"({"map":[[8,400,30,60,0],[9,210,36,64,0]]})");
        // A house without a slot counts as full and sends nobody, so one slot is opened before any
        // dog is made.
        HouseModel().UpdateSlots(1);
        Frames(3);
    }
    // Only the test with a friend fills this global; clearing it here covers that test even when
    // it stops early.
    ~MapObjectDogsHouseTest() override { Game::AllUsers.reset(); }

    static MapObjectDogsHouse& House()
    {
        // The pointer cast gives null for a wrong type, so the message can be printed; the
        // reference casts of the next two helpers throw instead.
        auto* house = dynamic_cast<MapObjectDogsHouse*>(&Shown(HOUSE_ID));
        EXPECT_NE(house, nullptr) << "the factory made no dogs house";
        return *house;
    }
    static UserMapObjectAnimalCollectorHouse& HouseModel()
    {
        return dynamic_cast<UserMapObjectAnimalCollectorHouse&>(*Farm()[HOUSE_ID]);
    }
    static MapObjectAnimalCollectorTarget& Glade() { return dynamic_cast<MapObjectAnimalCollectorTarget&>(Shown(GLADE_ID)); }
    // Writes the model's fields without triggering a map event, so a dog at the glade has to
    // notice the change by its own check.
    static void UsedUp()
    {
        auto& model = dynamic_cast<UserMapObjectTruffelGlade&>(*Farm()[GLADE_ID]);
        model.Value = 0;
        model.Time = 0;
    }
    static void SetDogs(int count)
    {
        Game::User->Dogs->AnimalsCount = count;
        // The count alone changes nothing on the map. This call makes or removes dogs to match it
        // and sends a new dog out at once, before any frame is stepped.
        House().UpdateDogs();
    }
    static GroundCollectorAnimal& FirstDog()
    {
        EXPECT_FALSE(House().animals.empty());
        return *House().animals.front();
    }
    // A dog look that ends each animation at once.
    static void AddDogArt()
    {
        for (const char* armature : {Dog::FEMALE, Dog::MALE}) {
            // Gives "Entities/dog_f" and "Entities/dog_m". Call this before SetDogs, so that the
            // look is there when a dog asks for it.
            AddArt(std::string("Entities/dog_") + armature, [](engine::GameObject&) {});
        }
    }
    // Steps frames until the dog's state changes; the states seen, in order.
    std::vector<DogState> StatesUntil(const GroundCollectorAnimal& dog, std::size_t count, int maxFrames = 3000)
    {
        // The state at the call is the first entry, so a count of 2 waits for one change. The
        // state is read once per frame, so one that begins and ends within a frame is not listed,
        // and a run out of frames returns a shorter list that fails the comparison.
        std::vector<DogState> seen{dog.State};
        for (int frame = 0; frame < maxFrames && seen.size() < count; ++frame) {
            Frame();
            if (dog.State != seen.back()) {
                seen.push_back(dog.State);
            }
        }
        return seen;
    }
};

TEST_F(MapObjectDogsHouseTest, TheHouseShowsAsManyDogsAsTheOwnerHasInIndexOrder)
{
    EXPECT_EQ(House().SceneClass, "MapObjectDogsHouse");
    EXPECT_EQ(House().AnimalsCount(), 0);

    SetDogs(2);
    ASSERT_EQ(House().AnimalsCount(), 2);
    // Indices start at 1 while the list starts at 0; the looks alternate from there, the first dog
    // "f" and the second "m".
    EXPECT_EQ(House().animals[0]->Index(), 1);
    EXPECT_EQ(House().animals[0]->GetArmatureName(), "f");
    EXPECT_EQ(House().animals[1]->Index(), 2);
    EXPECT_EQ(House().animals[1]->GetArmatureName(), "m");
    EXPECT_EQ(House().TargetsCount(), 1);

    // A handle can still be asked about the dog after it has been removed, which a plain reference
    // could not.
    engine::Handle<GroundCollectorAnimal> second = House().animals[1];
    SetDogs(1);
    Frame();
    EXPECT_EQ(House().AnimalsCount(), 1);
    EXPECT_FALSE(second.IsAlive()) << "the extra dog leaves the map";
}

TEST_F(MapObjectDogsHouseTest, AGladeIsOfferedOnlyWhileNoDogHasClaimedIt)
{
    auto* glade = dynamic_cast<MapObjectTruffelGlade*>(&Glade());
    ASSERT_NE(glade, nullptr) << "the factory made no truffle glade";
    EXPECT_EQ(House().TryGetRandomTruffelGlade(), glade);
    EXPECT_EQ(House().GetDogPoint(0), nullptr) << "the house's art has no places";

    SetDogs(1);
    auto& dog = dynamic_cast<Dog&>(FirstDog());
    // Being made was enough: the dog has claimed the glade although no frame has run.
    EXPECT_EQ(glade->Claimant.Get(), &dog);
    EXPECT_EQ(House().TryGetRandomTruffelGlade(), nullptr) << "the one glade is claimed";

    dog.ResetCurMushroomGlade();
    EXPECT_FALSE(glade->Claimant.IsAlive());
    EXPECT_EQ(House().TryGetRandomTruffelGlade(), glade);
    // The claim is made when the walk starts and not on arrival, so no other dog can set out for
    // the same glade meanwhile.
    dog.GoToTruffelGlade(*glade);
    EXPECT_EQ(glade->Claimant.Get(), &dog);
    EXPECT_EQ(dog.State, DogState::ToTarget);
}

TEST_F(MapObjectDogsHouseTest, ADogSpawnedWithAnIndexLoadsTheLookOfItsArmature)
{
    SetDogs(1);
    auto& dog = dynamic_cast<Dog&>(FirstDog());
    // The child named "male" is a marker: finding it in the dog's content proves which of the two
    // looks was loaded.
    AddArt("Entities/dog_m", [](engine::GameObject& root) { engine::GameObject::Create("male", &root); });
    // The argument counts from 0, so 1 makes the second dog with Index 2 and the armature "m".
    dog.SetDogIndexAndSpawn(1);
    Frames(3);
    EXPECT_EQ(dog.Index(), 2);
    EXPECT_EQ(dog.GetArmatureName(), Dog::MALE);
    ASSERT_NE(dog.Content(), nullptr) << "the look arrived";
    EXPECT_NE(dog.Content()->Find("male"), nullptr) << "the second dog's look is the male one";
}

TEST_F(MapObjectDogsHouseTest, AFriendsHouseShowsTheFriendsDogsNotThePlayers)
{
    // The two counts differ, 2 and 3, so a house that asked the wrong owner would show the wrong
    // number.
    Game::User->Dogs->AnimalsCount = 2;
    Game::AllUsers = std::make_shared<AllUsers>();
    Game::AllUsers->CreateUser("friend", true)->Dogs->AnimalsCount = 3;
    // The model below gets only a raw pointer to this farm, so the farm is held in a local that
    // outlives the house's use of it.
    auto friendsFarm = UserMap::Of("friend", Game::Static->Areas->Get(1));
    auto model = std::make_shared<UserMapObjectAnimalCollectorHouse>(70, EntityOf(HOUSE), friendsFarm.get());
    model->SetPosition({40, 64});

    auto* house = dynamic_cast<MapObjectDogsHouse*>(Game::Map()->Factory->Create(model));
    ASSERT_NE(house, nullptr);
    house->UpdateAnimals();

    EXPECT_EQ(house->AnimalsCount(), 3);
    // The house came straight from the factory and not from the farm's record, so the test takes
    // it off the scene itself.
    house->RemoveFromParent();
}

TEST_F(MapObjectDogsHouseTest, ADogWalksToTheGladeDigsAndCarriesTheTrufflesHome)
{
    // With a look whose animations end at once the dog never rests in AtTarget for a whole frame,
    // which is why the list below goes straight from ToTarget to ToHome.
    AddDogArt();
    SetDogs(1);
    GroundCollectorAnimal& dog = FirstDog();
    EXPECT_EQ(Glade().Claimant.Get(), &dog) << "the dog claims the glade it walks to";
    EXPECT_EQ(dog.State, DogState::ToTarget);

    // The dig ends at once with this look: the dog turns home at the glade.
    EXPECT_EQ(StatesUntil(dog, 2), (std::vector<DogState>{DogState::ToTarget, DogState::ToHome}));
    EXPECT_EQ(dog.Position(), GLADE_CELL);
    EXPECT_TRUE(dog.WithMushrooms);
    EXPECT_FALSE(Glade().Claimant.IsAlive()) << "the glade is free once dug";
    EXPECT_EQ(dog.currentAnimation, GroundCollectorAnimal::ANIMATION_OUT);

    // Home, its idle ends at once and the glade is still active: out again.
    EXPECT_EQ(StatesUntil(dog, 2), (std::vector<DogState>{DogState::ToHome, DogState::ToTarget}));
    // The list ends on the frame in which the dog sets out again, so it still stands on the
    // house's cell and has already put the truffles down.
    EXPECT_EQ(dog.Position(), HOUSE_CELL);
    EXPECT_FALSE(dog.WithMushrooms);
}

TEST_F(MapObjectDogsHouseTest, ADogAtAGladeThatIsUsedUpGoesHomeWithinASecondAndStaysThere)
{
    // Without its look the dog's dig never ends.
    SetDogs(1);
    GroundCollectorAnimal& dog = FirstDog();
    EXPECT_EQ(StatesUntil(dog, 2), (std::vector<DogState>{DogState::ToTarget, DogState::AtTarget}));
    Frames(100);
    EXPECT_EQ(dog.State, DogState::AtTarget);

    UsedUp();
    Frames(55);
    EXPECT_EQ(dog.State, DogState::ToHome);
    EXPECT_FALSE(Glade().Claimant.IsAlive());
    // A dig that is cut short brings nothing home, unlike one that ends by itself.
    EXPECT_FALSE(dog.WithMushrooms);

    EXPECT_EQ(StatesUntil(dog, 2), (std::vector<DogState>{DogState::ToHome, DogState::AtHome}));
    Frames(200);
    EXPECT_EQ(dog.State, DogState::AtHome) << "no active glade: the dog stays home";
    EXPECT_EQ(dog.Position(), HOUSE_CELL);
}

TEST_F(MapObjectDogsHouseTest, AChangedGladeOfTheMapMakesTheDogsLookAgain)
{
    // The count is set without UpdateDogs, so both the dog and its walk have to come from the
    // house's answer to the event.
    Game::User->Dogs->AnimalsCount = 1;
    EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(Farm()[GLADE_ID]));
    ASSERT_EQ(House().AnimalsCount(), 1);
    EXPECT_EQ(FirstDog().State, DogState::ToTarget);
}

TEST_F(MapObjectDogsHouseTest, TwoDogsNeverWorkOneGlade)
{
    SetDogs(2);
    EXPECT_EQ(House().animals[0]->State, DogState::ToTarget);
    // The second dog is made all the same, but with the only glade claimed by the first it has
    // nowhere to go.
    EXPECT_EQ(House().animals[1]->State, DogState::AtHome);
    EXPECT_EQ(Glade().Claimant.Get(), House().animals[0].Get());
}

TEST_F(MapObjectDogsHouseTest, AHouseWithoutASlotSendsNoDog)
{
    // Unlike the fixture's house this model never gets UpdateSlots. The glade is active and
    // unclaimed, so the missing slot is the only thing that keeps the dog home.
    auto model = std::make_shared<UserMapObjectAnimalCollectorHouse>(71, EntityOf(HOUSE), &Farm());
    model->SetPosition({40, 64});
    auto* house = dynamic_cast<MapObjectDogsHouse*>(Game::Map()->Factory->Create(model));
    ASSERT_NE(house, nullptr);
    Game::User->Dogs->AnimalsCount = 1;
    house->UpdateAnimals();

    EXPECT_EQ(house->TryGetRandomTarget(), nullptr) << "a house without slots counts as full";
    ASSERT_EQ(house->AnimalsCount(), 1);
    EXPECT_EQ(house->animals[0]->State, DogState::AtHome);
    house->RemoveFromParent();
}

TEST_F(MapObjectDogsHouseTest, AGoHomeWhileWalkingHomeKeepsTheFirstWalk)
{
    SetDogs(1);
    GroundCollectorAnimal& dog = FirstDog();
    // Enough frames to be under way, so that the way home has some length and the second call
    // falls inside it.
    Frames(50);
    engine::Promise<void> first = dog.GoHome(true);
    ASSERT_EQ(dog.State, DogState::ToHome);
    EXPECT_TRUE(dog.GoHome(false).IsRejected());
    // The first promise has to settle by the dog's arrival: a refused call that stopped the walk
    // would leave it rejected or pending, and the dog short of its house.
    Settle(first, 3000);
    EXPECT_TRUE(first.IsResolved()) << "the refused walk cancelled the first";
    EXPECT_EQ(dog.Position(), HOUSE_CELL);
}

TEST_F(MapObjectDogsHouseTest, ATapWithNothingReadyOpensTheProductionPanel)
{
    House().OnClick();
    EXPECT_EQ(*Panels->Panels, (std::vector<Opened>{{HOUSE_ID, "TruffelProduction", 0}}));
}

} // namespace
