// The zoo aviary on the farm scene: its state by the unlock items and the
// owner's expedition with the one bubble each state shows, the daily reward
// and the new-animal mark of an open aviary, and a friend's aviary with its
// animals and the friend-reward icon.

#include "game/Map/MapObjects/ServiceSceneFixture.h"
#include "game/User/RecordingBankWindows.h"
#include "game/User/Story/StoryChaptersFixture.h"

#include "IsoEngine/IsoObjectContainer.h"
#include "Map/MapObjects/MapObjectAviary.h"
#include "Map/MapObjects/Zoo/AviaryAnimal.h"
#include "Map/MapObjects/Zoo/AviaryAnimalMoveLogic.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/Zoo/ZooAnimalData.h"
#include "Static/Zoo/ZooAnimalType.h"
#include "User/AllUsers.h"
#include "User/Expedition/UserExpedition.h"
#include "User/GameChecks.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"
#include "User/Story/UserStoryIsland.h"

#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/Tilemap.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Need stays true after a reward is taken, as nothing here switches it off. A second tap that adds
// no entry to Taken therefore shows that the aviary itself remembers the reward.
struct RecordingFriendRewards {
    bool Need = true;
    std::vector<int> Taken;
};

// Stands in for the zoo's outside services: tests set Rewards.Need and NewAnimal to steer what an
// aviary is told, and read Rewards.Taken to see which buildings asked for their reward, in order.
class ZooFeatures : public test::SetMapObjectFeatures {
public:
    bool NeedFriendAlarm(const MapObject&) const override { return Rewards.Need; }
    engine::Promise<MapObjectPanels::Panel> FriendAlarmIcon(MapObject& building) override
    {
        return MapObjectPanels::Instance().SpawnAlarmPanel(building);
    }
    void GetFriendReward(MapObject& building) override { Rewards.Taken.push_back(building.Id()); }
    int NewAnimalId() const override { return NewAnimal; }

    RecordingFriendRewards Rewards;
    // Zero matches neither animal of the catalogue, 51 or 52, so no aviary gets a new-animal mark
    // unless a test sets an id.
    int NewAnimal = 0;
};

// Sets up one kind of zoo animal with its aviary and leaves the aviary's state to the tests. LEMUR
// is the animal type that keys the expedition's UnlockAviaries and DailyRewards, while LEMUR_DAD
// is a single animal of that type, so the two ids are not interchangeable.
class MapObjectAviaryTest : public test::ServiceSceneFixture {
protected:
    static constexpr int AVIARY = 920;
    static constexpr int LEMUR = 5;
    static constexpr int LEMUR_DAD = 51;
    static constexpr int ID = 46;
    static constexpr IsoCell CELL{26, 66};

    MapObjectAviaryTest()
    {
        // Entities 920 and 921 share animal type 5, but art is added below for 920 alone, which
        // leaves 921 for the test without art. Unlocking takes two of item 4, and the daily reward
        // points at drop 40, defined in the same load.
        CatalogueFixture::Load({{"entity.json", R"({"zoo_type": {
                "920": {"id": 920, "#id": "lemur_aviary", "zoo_type": 5, "lvls": {"1": {}}},
                "921": {"id": 921, "#id": "lemur_yard", "zoo_type": 5, "lvls": {"1": {}}}}})"},
            {"drops.json", R"({"40": {"it": {"1": "items:20"}, "cnt": {"1": 2}}})"},
            {"zoo_atypes.json", R"({"5": {"id": 5, "#id": "lemur", "entity": 920, "bm_id": 1, "day_rwrd": 40,
                "unlock_items": [{"id": 4, "cnt": 2}]}})"},
            {"zoo_animals.json", R"({"51": {"id": 51, "#id": "lemur_dad", "subtype": "Dad", "type": 5},
                "52": {"id": 52, "#id": "lemur_mother", "subtype": "Mother", "type": 5}})"}});
        Game::User->Expedition = std::make_shared<UserExpedition>();
        if (Game::User->UserStories == nullptr) {
            Game::User->UserStories = std::make_shared<UserStories>();
        }
        auto features = std::make_unique<ZooFeatures>();
        // The plain pointer has to be taken before the move, which empties the unique pointer. It
        // stays usable as long as this instance remains the installed one.
        Zoo = features.get();
        MapObjectFeatures::SetInstance(std::move(features));
        AddArt("Entities/object_lemur_aviary", [](engine::GameObject& root) {
            engine::GameObject::Create("ObjectsContainer", &root);
            engine::GameObject::Create("Matrix", &engine::GameObject::Create("Grid", &root)).AddComponent<engine::Tilemap>();
        });
        // The three bubbles share one shape. The unlock test reads its text by the path
        // button/label, so renaming either child would break that lookup.
        for (const char* bubble : {"Panels/LockBubble", "Panels/UnlockBubble", "Panels/ItemBubble"}) {
            AddArt(bubble, [](engine::GameObject& root) {
                auto& button = engine::GameObject::Create("button", &root);
                button.AddComponent<BasicButton>();
                engine::GameObject::Create("label", &button).AddComponent<engine::Text>();
            });
        }
    }

    // A friend's player left in the registry would be freed at exit, after the event bus it still listens on.
    ~MapObjectAviaryTest() override { Game::AllUsers.reset(); }

    MapObjectAviary& Aviary()
    {
        Put(ID, AVIARY, CELL);
        Frames(3);
        auto& aviary = ShownAs<MapObjectAviary>(ID);
        // The listener is added after the object has come up, so States holds just the changes a
        // test causes itself. Each call puts the object again and adds another listener, so a test
        // should call this once and keep the reference.
        aviary.OnStateChange.Add([this](int state) { States.push_back(state); });
        return aviary;
    }
    static UserExpedition& Expedition() { return *Game::User->Expedition; }
    static std::string IconName(const MapObjectAviary& aviary)
    {
        return aviary.AlarmIcon().IsAlive() ? aviary.AlarmIcon()->Name() : "no icon";
    }

    ZooFeatures* Zoo = nullptr;
    std::vector<int> States;
};

TEST_F(MapObjectAviaryTest, TheUnlockItemsAndTheExpeditionSetTheStateAndItsOneBubble)
{
    auto& aviary = Aviary();
    EXPECT_EQ(aviary.State, -1) << "the zoo map sets the state";
    // Passing -1 asks the aviary to work out its state from the unlock items and the expedition.
    // With none of the two eggs given yet, that comes out as locked. The frames afterwards give
    // the bubble time to appear.
    aviary.UpdateState(-1);
    Frames(2);
    EXPECT_EQ(aviary.State, MapObjectAviary::STATE_LOCKED);
    EXPECT_EQ(IconName(aviary), "LockBubble");

    GiveEggs(2);
    aviary.UpdateState(-1);
    Frames(2);
    EXPECT_EQ(aviary.State, MapObjectAviary::STATE_CAN_UNLOCK);
    ASSERT_EQ(IconName(aviary), "UnlockBubble");
    EXPECT_EQ(aviary.AlarmIcon()->Find("button/label")->GetComponent<engine::Text>()->GetText(), Game::Localize("unlock"));
    // A copy of the handle is kept to compare bubbles later: first that a repeated check leaves
    // the same object in place, then that unlocking destroys it and does not merely hide it.
    const MapObjectPanels::Panel unlockBubble = aviary.AlarmIcon();
    aviary.UpdateState(-1);
    Frames(2);
    EXPECT_EQ(aviary.AlarmIcon().Get(), unlockBubble.Get()) << "the same state keeps its bubble";

    // The flag is set straight in the expedition while the state is still CAN_UNLOCK, so the next
    // check shows that an unlocked entry outranks having the items.
    Expedition().UnlockAviaries[LEMUR] = true;
    aviary.UpdateState(-1);
    Frames(2);
    EXPECT_EQ(aviary.State, MapObjectAviary::STATE_UNLOCKED);
    EXPECT_FALSE(unlockBubble.IsAlive()) << "one bubble at a time";
    // Four checks were made but three states are listed, because the repeated CAN_UNLOCK check was
    // no change and raised no event.
    EXPECT_EQ(States, (std::vector<int>{MapObjectAviary::STATE_LOCKED, MapObjectAviary::STATE_CAN_UNLOCK, MapObjectAviary::STATE_UNLOCKED}));
}

TEST_F(MapObjectAviaryTest, AnAviaryShortOfItsCoinPriceStaysLockedAndOpensNoBankAtEachCheck)
{
    // The checks object is global, so the earlier one is kept and put back at the end. The one
    // used here reports to a recorder, which would list a bank window if a check opened one.
    const std::shared_ptr<GameChecks> kept = Game::Checks;
    auto banks = std::make_shared<test::RecordingBankWindows>();
    Game::Checks = std::make_shared<GameChecks>(banks);
    auto& aviary = Aviary();
    const std::shared_ptr<Item> coins = Game::Static->Items->Money1();
    ASSERT_NE(coins, nullptr);
    // The price is swapped for a million coins, far above what the player holds, so the check runs
    // into a shortage of money, the case in which a bank could be offered.
    aviary.zooAnimalType->UnlockItems = {ItemCount(coins->Id, 1000000)};
    for (int check = 0; check < 3; ++check) {
        aviary.UpdateState(-1);
        Frames(2);
    }
    EXPECT_EQ(aviary.State, MapObjectAviary::STATE_LOCKED);
    EXPECT_TRUE(banks->Banks.empty()) << "the zoo checks its aviaries every second";
    Game::Checks = kept;
}

TEST_F(MapObjectAviaryTest, AnOpenAviaryOffersItsDueDailyRewardOnceThenOpensItsWindow)
{
    Expedition().UnlockAviaries[LEMUR] = true;
    // A reward time equal to now already counts as due, which is why the item bubble appears at
    // the first check.
    Expedition().DailyRewards[LEMUR] = GameTime::Now();
    auto& aviary = Aviary();
    aviary.UpdateState(-1);
    Frames(2);
    ASSERT_EQ(IconName(aviary), "ItemBubble");

    Tap(aviary.AlarmIcon());
    Frames(2);
    EXPECT_TRUE(Expedition().GetDailyRewardRequestSended(LEMUR));
    EXPECT_EQ(IconName(aviary), "no icon");
    EXPECT_EQ(Commands(), (std::vector<std::string>{"zoodayrwrd"}));

    // Passing through STATE_NONE makes the next check a real change of state. Without it the
    // aviary would still be in its unlocked state, where a check keeps what is shown, and the
    // missing bubble would prove nothing.
    aviary.UpdateState(MapObjectAviary::STATE_NONE);
    aviary.UpdateState(-1);
    Frames(2);
    EXPECT_EQ(IconName(aviary), "no icon") << "taken and not answered: no bubble until due again";
    aviary.OnClick();
    EXPECT_EQ(WindowsOpened(), (std::vector<std::string>{"ZooAviaryWindow.Of(5)"}));
}

TEST_F(MapObjectAviaryTest, ANewAnimalOfItsKindMarksTheOpenAviary)
{
    Expedition().UnlockAviaries[LEMUR] = true;
    // The daily reward is put ten minutes ahead so that its item bubble does not compete with the
    // new-animal mark.
    Expedition().DailyRewards[LEMUR] = GameTime::Now() + 600;
    Zoo->NewAnimal = LEMUR_DAD;
    auto& aviary = Aviary();
    aviary.UpdateState(-1);
    Frames(2);
    ASSERT_TRUE(aviary.AlarmIcon().IsAlive());
    EXPECT_EQ(IconName(aviary), "InfoBubble");
}

TEST_F(MapObjectAviaryTest, ALockedAviaryShowsEachIslandThatGivesAnUnlockItem)
{
    // The story area offers an egg, one of the unlock items, on island 7; that number comes back
    // in the StoryMap windows expected below.
    test::UpdateStoryAreas(*Game::User->UserStories, {{1, 1, 7, EGG}});
    auto& aviary = Aviary();
    aviary.UpdateState(-1);
    aviary.OnClick();
    // The order counts: the map opens plain first, then the dialog, then the map again with the
    // hand.
    EXPECT_EQ(WindowsOpened(),
        (std::vector<std::string>{"StoryMap(7)", "DialogWindowTutor.Of(unlock_aviary_dialog, PersFemale)", "StoryMap(7, hand)"}));
    Game::User->UserStories = std::make_shared<UserStories>(Game::User.get());
}

TEST_F(MapObjectAviaryTest, OnAFriendsZooTheAnimalsAndTheFriendIconShowAndNoStateIsComputed)
{
    Game::AllUsers = std::make_shared<AllUsers>();
    auto friendUser = Game::AllUsers->CreateUser("friend", true);
    if (friendUser->Expedition == nullptr) {
        friendUser->Expedition = std::make_shared<UserExpedition>();
    }
    // The animals shown must come from the friend's expedition, so the id is put there and the
    // player's own list is left alone.
    friendUser->Expedition->AllMyAnimalsIds = {LEMUR_DAD};
    // The object gets an id other than the player's aviary id, and the reward recorder is expected
    // to report this one, 47.
    auto& aviary = FriendsObject<MapObjectAviary>(ID + 1, AVIARY, CELL);
    Frames(3);
    ASSERT_TRUE(aviary.container.IsAlive());
    ASSERT_EQ(aviary.animals.size(), 1u);
    EXPECT_EQ(aviary.animals.front()->ZooAnimalData->Id, LEMUR_DAD);

    aviary.UpdateState(-1);
    Frames(2);
    EXPECT_EQ(aviary.State, -1) << "never computed on a friend's zoo";
    ASSERT_EQ(IconName(aviary), "InfoBubble") << "the friend-reward icon";

    aviary.OnClick();
    EXPECT_EQ(Zoo->Rewards.Taken, (std::vector<int>{ID + 1}));
    EXPECT_FALSE(aviary.AlarmIcon().IsAlive());
    aviary.OnClick();
    EXPECT_EQ(Zoo->Rewards.Taken.size(), 1u) << "taken once";

    // The list of animals has not changed since the first build, so updating again must find the
    // lemur already present; a second entry would mean a duplicate on the scene.
    aviary.UpdateAnimals();
    Frames(2);
    EXPECT_EQ(aviary.animals.size(), 1u) << "an animal shown is updated, not added again";
}

TEST_F(MapObjectAviaryTest, AnAviaryWithoutArtStillShowsItsAnimalsOnAFlatEnclosure)
{
    Game::AllUsers = std::make_shared<AllUsers>();
    auto friendUser = Game::AllUsers->CreateUser("friend", true);
    if (friendUser->Expedition == nullptr) {
        friendUser->Expedition = std::make_shared<UserExpedition>();
    }
    friendUser->Expedition->AllMyAnimalsIds = {LEMUR_DAD};
    // Entity 921 has no art registered, so the aviary has to fall back on its placeholder and
    // still offer a container for the animals.
    auto& aviary = FriendsObject<MapObjectAviary>(ID + 2, AVIARY + 1, CELL);
    Frames(3);
    ASSERT_TRUE(aviary.container.IsAlive()) << "the placeholder carries the inner world";
    ASSERT_EQ(aviary.animals.size(), 1u);
    EXPECT_EQ(aviary.animals.front()->ZooAnimalData->Id, LEMUR_DAD);
    // The load must have ended even though no art was found; a promise still pending would mean
    // that the aviary is waiting for something that does not come.
    EXPECT_FALSE(aviary.LoadContentPromise.IsPending());
}

// Without its model an animal stands in its aviary as a figure; a model that
// comes shows in its stead.
TEST_F(MapObjectAviaryTest, AnAnimalWithoutItsModelStandsAsAFigureAndOneWithItShowsTheModel)
{
    // The art name is the animal's text id from the catalogue. It is added for the mother, 52, and
    // not for the dad, 51, so one aviary shows both cases side by side.
    AddArt("Entities/lemur_mother", [](engine::GameObject& root) { engine::GameObject::Create("body", &root); });
    Expedition().AllMyAnimalsIds = {LEMUR_DAD, LEMUR_DAD + 1};
    MapObjectAviary& aviary = Aviary();
    Frames(3);
    ASSERT_EQ(aviary.animals.size(), 2u);
    for (const auto& animal : aviary.animals) {
        ASSERT_TRUE(animal.IsAlive());
        const bool hasModel = animal->ZooAnimalData->Id != LEMUR_DAD;
        const auto* figure = animal->GetGameObject().GetComponent<engine::ShapeRenderer>();
        // A figure that is missing and one that is switched off both count as not shown, so the
        // check does not depend on how the aviary gets rid of it.
        EXPECT_EQ(figure != nullptr && figure->Enabled(), !hasModel) << animal->ZooAnimalData->ModelId;
        EXPECT_EQ(animal->Content() != nullptr, hasModel) << animal->ZooAnimalData->ModelId;
    }
}

// An aviary animal's walk, its draws scripted: how many draws a step takes
// tells whether the engine's own random step ran after the pick.
class AviaryAnimalTest : public MapObjectAviaryTest {
protected:
    struct Walker {
        AviaryAnimal* Animal;
        AviaryAnimalMoveLogic* Logic;
        test::PlayRecorder* Plays;
    };

    Walker AnimalWith(std::vector<std::string> animations)
    {
        // The aviary is made once and reused, since a test may ask for several animals and a
        // second Aviary() call would put the same object id again.
        if (_aviary == nullptr) {
            _aviary = &Aviary();
        }
        MapObjectAviary& aviary = *_aviary;
        EXPECT_TRUE(aviary.container.IsAlive());
        AviaryAnimal& animal = aviary.container->CreateIsoObject<AviaryAnimal>({1, 1});
        auto& plays = animal.GetGameObject().AddComponent<test::PlayRecorder>();
        plays.Has = std::move(animations);
        animal.AnimationController = &plays;
        auto* logic = dynamic_cast<AviaryAnimalMoveLogic*>(animal.MovableLogic());
        EXPECT_NE(logic, nullptr);
        // The draw is counted and returns the same Next each time, so a test picks the branch
        // through Next and sees from Draws how far the step went.
        logic->Random = [this] {
            ++Draws;
            return Next;
        };
        return {&animal, logic, &plays};
    }

    int Draws = 0;
    float Next = 0.0f;

private:
    MapObjectAviary* _aviary = nullptr;
};

TEST_F(AviaryAnimalTest, ItsSpeedLiesBetweenThreeAndSeven)
{
    // The speed is 3 + 4r: a draw of 0 gives 3, 0.5 gives 5, and 0.9999 gives 6.9996, still under
    // 7.
    for (const float r : {0.0f, 0.5f, 0.9999f}) {
        AviaryAnimal::Random = [r] { return r; };
        EXPECT_FLOAT_EQ(AviaryAnimal::getSpeed(), 3.0f + 4.0f * r);
    }
    // The draw is static and outlives the test, so it is cleared here; the fifty speeds that
    // follow then come from the animal's own random source.
    AviaryAnimal::Random = nullptr;
    for (int i = 0; i < 50; ++i) {
        const float speed = AviaryAnimal::getSpeed();
        EXPECT_GE(speed, 3.0f);
        EXPECT_LT(speed, 7.0f);
    }
}

TEST_F(AviaryAnimalTest, EachStepPicksWalkIdleOrHappy)
{
    struct Case {
        std::string Name;
        float R;
        std::vector<std::string> Has;
        std::string Played;
        bool BaseStep;
    };
    // Draws of 0.2, 0.45 and 0.7 stand for walk, idle and happy. The fallbacks differ: without a
    // walk clip the animal idles and takes no base step, while without a happy clip nothing is
    // played and the base step runs.
    const std::vector<Case> cases{{"a walk", 0.2f, {"walk", "happy"}, "walk", true},
        {"an idle", 0.45f, {"walk", "happy"}, "idle", false}, {"no walk to play", 0.2f, {"happy"}, "idle", false},
        {"a happy", 0.7f, {"walk", "happy"}, "happy", false}, {"no happy to play", 0.7f, {"walk"}, "", true}};
    for (const Case& c : cases) {
        Walker walker = AnimalWith(c.Has);
        // Setting the animal up may already have played clips or used draws, so both records are
        // cleared to count this one step alone.
        walker.Plays->Played.clear();
        Next = c.R;
        Draws = 0;
        EXPECT_TRUE(walker.Logic->RandomMove()) << c.Name;
        EXPECT_EQ(walker.Plays->Played, c.Played.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Played}) << c.Name;
        // The pick itself uses one draw, so a count above one means that the base random step drew
        // as well.
        EXPECT_EQ(Draws > 1, c.BaseStep) << c.Name;
    }
}

TEST_F(AviaryAnimalTest, AnAnimalKeepsWalkingAfterAnIdlePickAndWithoutAModelTakesNoStep)
{
    Walker walker = AnimalWith({"walk", "happy"});
    EXPECT_FLOAT_EQ(walker.Logic->ChangeDirectionProbability, 0.5f);
    EXPECT_FLOAT_EQ(walker.Logic->StayProbability, 0.7f);
    EXPECT_TRUE(walker.Logic->IsRandomMoving()) << "the walk is on from the start";
    Next = 0.45f;
    walker.Logic->RandomMove();
    // The counter is cleared after the idle pick, so a draw seen during the next frames can come
    // only from a new step that the logic asked for itself.
    Draws = 0;
    Frames(3);
    EXPECT_GT(Draws, 0) << "the next step was asked for once the idle was over";

    // An empty controller is how the logic sees an animal without a model. It must refuse before
    // drawing, hence a false result and a count of zero.
    walker.Animal->AnimationController = {};
    Draws = 0;
    EXPECT_FALSE(walker.Logic->RandomMove());
    EXPECT_EQ(Draws, 0);
}

} // namespace
