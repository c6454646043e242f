// The components of the party's stations and of the estate's objects.
// Party: which window a tap opens, the barn's stage by storage level and its
// upgrade, the totem's pass and reward bubble, the premium characters' queued
// upgrade scenes (one failing step included), and the island without a
// running party. Estate: idle states and taps, tints, the blinking copy, the
// group bubble's markers, taps and build timer, and the order board.

#include "game/Map/Components/BenchFarmFixture.h"
#include "game/Map/Components/ScriptedAnimations.h"
#include "game/Map/IslandSceneFixture.h"
#include "game/UI/FloatingTextHud.h"

#include "game/User/Estate/EstateFixture.h"

#include "Core/Locker.h"
#include "Estate/BubbleGroupControllerComponent.h"
#include "Estate/EstateGroupBubble.h"
#include "Events/EventController.h"
#include "Events/PartyEvents.h"
#include "Map/Components/MapEstateSkinComponent.h"
#include "Map/Components/MapObjectAnimQueueComponent.h"
#include "Map/Components/MapObjectColorComponent.h"
#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Map/Components/MapObjectEstateRegionComponent.h"
#include "Map/Components/MapObjectHelicopterComponent.h"
#include "Map/Components/MapObjectPartyBarnComponent.h"
#include "Map/Editor/EstateEditorController.h"
#include "Map/Components/MapObjectPartyPremiumComponent.h"
#include "Map/Components/MapObjectPartyTotemComponent.h"
#include "Map/MapObjectEstateFactory.h"
#include "Map/MapObjectPanels.h"
#include "Network/Queries/ServerObjects/Party/PartyStorageStatic.h"
#include "Static/Entities/EntityParty.h"
#include "Tutors/Party/PartyForestStartTutor.h"
#include "Tutors/Party/PartySubmarineTutor.h"
#include "UI/Floating/Estate/EstateTimerBubble.h"
#include "User/Estate/UserEstateSkinComponent.h"
#include "User/Estate/UserMapEstateRegionComponent.h"
#include "User/Map/Components/StaticComponents/UserMapPartyEntitiesStatic.h"
#include "User/Offers/Party/GuestTask.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/SortingGroup.h"
#include "engine/scene/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Notes the windows the stations open instead of opening them, and gives the
// premium bubble as a plain object under the character.
class PartyScreens : public MapObjectPanels {
public:
    // The list is shared with the fixture: this object is handed over to MapObjectPanels, while
    // the tests go on reading the same names through Opened.
    explicit PartyScreens(std::shared_ptr<std::vector<std::string>> opened) : _opened(std::move(opened)) {}

    // The callback is dropped and never runs, so nothing that waits for it will happen in these
    // tests.
    void OpenWindow(const std::string& windowName, const std::function<void()>&) override { _opened->push_back(windowName); }
    // Recorded as a window name, so that one list shows the order of everything opened, whichever
    // method was used.
    void OpenHelicopterOrders() override { _opened->push_back("OrdersHelicopterWindow"); }
    engine::Promise<Panel> SpawnPartyPremiumPanel(MapObject& owner) override { return Bubble(owner, "PartyPremiumBubble"); }
    engine::Promise<Panel> SpawnAlarmPanel(MapObject& owner) override { return Bubble(owner, "InfoBubble"); }

private:
    static engine::Promise<Panel> Bubble(MapObject& owner, const char* name)
    {
        // The promise is already resolved, so the bubble exists as soon as the call returns. As a
        // child of the owner it also goes away with the owner's object.
        return engine::Promise<Panel>::Resolved(Panel(&engine::GameObject::Create(name, &owner.GetGameObject())));
    }

    std::shared_ptr<std::vector<std::string>> _opened;
};

// A real party except for one answer: whether a task type has its premium skin is read from Owned.
// Changing the set notifies nobody, so a test must also invoke the items' Updated event.
class HawaiiParty : public UserStoryOfferPartyHawaii {
public:
    using UserStoryOfferPartyHawaii::UserStoryOfferPartyHawaii;

    bool HasPremiumSkin(int taskType) const override { return Owned.contains(taskType); }

    std::set<int> Owned;
};

class MapObjectPartyComponentsTest : public test::IslandSceneFixture {
protected:
    MapObjectPartyComponentsTest()
    {
        // Opened has an initializer at its declaration, and those run before the constructor's
        // body, so the list passed on here is never null.
        MapObjectPanels::SetInstance(std::make_unique<PartyScreens>(Opened));
        Game::Locker = &engine::GameObject::Create("Locker").AddComponent<Locker>();
    }

    ~MapObjectPartyComponentsTest() override
    {
        // Both globals would outlive this fixture, and the locker belongs to its scene, so they
        // are cleared before the next test can reach them.
        Game::Locker = nullptr;
        MapObjectPanels::SetInstance(nullptr);
    }

    // The user's offers share ownership of the party, so the returned reference holds as long as
    // the party stays in that list. A test that leaves this call out runs without a party.
    HawaiiParty& RunParty()
    {
        auto party = std::make_shared<HawaiiParty>(5);
        party->Type = "party_hawaii";
        Game::User->Offers->All.push_back(party);
        return *party;
    }
    // Levels 1 to `count`, each with nothing to pay.
    static void StorageLevels(UserStoryOfferParty& party, int count)
    {
        // The static data is replaced whole, so no level of an earlier call is left. Each level is
        // stored under its own number, which is how a missing next level can be told: with a count
        // of 1 there is no key 2.
        party.Static = std::make_shared<PartyStaticData>();
        party.Static->PartyStorageStatic = std::make_shared<PartyStaticData::StorageLevels>();
        for (int level = 1; level <= count; ++level) {
            (*party.Static->PartyStorageStatic)[level] = std::make_shared<PartyStorageStatic>(PartyStorageStatic{level, 10 * level, {}});
        }
    }

    // An object of the party catalogue at a cell of its own.
    static void Station(int id, const std::string& type, const std::string& modelId = "", int stages = 0)
    {
        // The entity goes into the party's catalogue before the object that names it is placed.
        // Object 3, for example, gets entity 803, the model id "station_3" if none was given, and
        // column 8. Columns are two apart, so these one-cell stations never touch. Call this
        // before LoadParty, which builds the scene from the placed objects.
        auto entity = std::make_shared<EntityParty>();
        entity->Id = 800 + id;
        entity->ModelId = modelId.empty() ? "station_" + std::to_string(id) : modelId;
        entity->Type = type;
        entity->SetSizeX(1);
        entity->SetSizeY(1);
        entity->StagesCount = stages;
        (*Party().AddMapComponent<UserMapPartyEntitiesStatic>().Entities.All)[entity->Id] = entity;
        Place(Party(), "[" + std::to_string(id) + "," + std::to_string(entity->Id) + "," + std::to_string(2 + 2 * id) + ",4]");
    }

    bool LoadParty()
    {
        // The result is kept while three frames pass, so the tests start with the components'
        // first updates behind them.
        const bool loaded = Load(Party(), MapKind::MapParty);
        Frames(3);
        return loaded;
    }

    // The object's own art controller, replacing what its content left.
    static test::ScriptedAnimations& Animate(MapObject& object, std::vector<std::string> names = {})
    {
        // Only what is played after this call is recorded, because the first look went to the
        // controller used during loading. A test that wants that look calls UpdateAfterContent
        // afterwards. `names` lists the animations the art is said to have.
        auto& animations = object.GetGameObject().AddComponent<test::ScriptedAnimations>();
        animations.Names = std::move(names);
        object.AnimationController = &animations;
        return animations;
    }

    template <class T>
    static T& Component(int id)
    {
        T* component = Shown(id).GetMapComponent<T>();
        EXPECT_NE(component, nullptr) << id;
        return *component;
    }

    std::shared_ptr<std::vector<std::string>> Opened = std::make_shared<std::vector<std::string>>();
};

} // namespace

TEST_F(MapObjectPartyComponentsTest, EachStationsTapOpensItsWindowAndPassesTheTapOn)
{
    struct Case {
        std::string Type;
        std::string ModelId;
        std::vector<std::string> Opens;
    };
    // Row order gives the object ids: the row at index 0 becomes station 1. Premium characters
    // share one type and are told apart by model id, and the guest among them opens nothing.
    const std::vector<Case> cases = {
        {"party_dinner", "", {"PartyKitchenWindow"}},
        {"party_spa", "", {"PartySPAWindow"}},
        {"party_bar", "", {"PartyDrinkWindow"}},
        {"party_dress", "", {"PartyDressWindow"}},
        {"party_totem", "", {"PartyPremiumPassWindow"}},
        {"party_barn", "", {"PartyStorageWindow"}},
        {"party_premium", "island_spa_girl2102", {"PartySPAWindow"}},
        {"party_premium", "island_stilist2102", {"PartyDressWindow"}},
        {"party_premium", "island_guest2102", {}},
        // Closed until their tutorials come.
        {"party_forest", "", {}},
        {"party_bathiskaf", "", {}},
    };
    // The stations open no window unless a party is running.
    RunParty();
    for (int id = 1; id <= static_cast<int>(cases.size()); ++id) {
        Station(id, cases[id - 1].Type, cases[id - 1].ModelId);
    }
    ASSERT_TRUE(LoadParty());
    for (int id = 1; id <= static_cast<int>(cases.size()); ++id) {
        SCOPED_TRACE(cases[id - 1].Type + " " + cases[id - 1].ModelId);
        Opened->clear();
        // Added after the station's own component, so it counts a tap only if that component
        // passes it on. One tap is expected even where no window opens.
        auto& behind = Shown(id).AddMapComponent<test::TapCounter>();
        Shown(id).OnClick();
        EXPECT_EQ(*Opened, cases[id - 1].Opens);
        EXPECT_EQ(behind.Taps, 1);
    }
}

TEST_F(MapObjectPartyComponentsTest, TheForestAndTheSubmarineOpenOnceTheirTutorialsHaveCome)
{
    RunParty();
    Station(1, "party_forest");
    Station(2, "party_bathiskaf");
    ASSERT_TRUE(LoadParty());
    // Fresh settings hold no tutorial progress, so both stations start closed.
    Game::User->Settings = std::make_shared<UserSettings>();
    int texts = 0;
    InstallFloatingTextHud(engine::GameObject::Create("HudCanvas"), texts);

    // The HUD is drawn over the screen: the text stands where the player sees the station.
    Shown(2).OnClick();
    // A closed station answers the tap with one floating text and opens no window.
    ASSERT_EQ(texts, 1);
    const auto* text = Game::HUD->Content->GetGameObject().GetComponentInChildren<FloatingText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text->GetText(), Game::Localize("open_with_progress"));
    // The station's world position is projected through the main camera, because the text lives in
    // screen coordinates. Half a unit is allowed for rounding.
    const engine::Vector3 onScreen = engine::Camera::Main()->WorldToScreenPoint(Shown(2).WorldPosition());
    EXPECT_NEAR(text->GetTransform().Position().x, onScreen.x, 0.5f);
    EXPECT_NEAR(text->GetTransform().Position().y, onScreen.y, 0.5f);
    EXPECT_TRUE(Opened->empty());

    // The forest needs only a stored 1. The submarine is tapped as well, to show that the forest's
    // key does not open it.
    Game::User->Settings->SetInt(PartyForestStartTutor::KEY, 1);
    Shown(1).OnClick();
    Shown(2).OnClick();
    EXPECT_EQ(*Opened, std::vector<std::string>{"PartyForestWindow"});

    // This setting is a bit mask with one bit per tutorial, so the launch tutorial's number is
    // shifted into place and not stored directly.
    Game::User->Settings->SetInt(PartySubmarineTutor::KEY, 1 << PartySubmarineTutor::LaunchTutor);
    Shown(2).OnClick();
    EXPECT_EQ(*Opened, (std::vector<std::string>{"PartyForestWindow", "PartySubmarineWindow"}));
    // The fixture's destructor does not clear the HUD, and its canvas belongs to this test's
    // scene, so the pointer is reset here.
    Game::HUD = nullptr;
}

TEST_F(MapObjectPartyComponentsTest, TheBarnsStageFollowsTheStorageLevelAndNeverCastsAnUnboundedShare)
{
    struct Case {
        int Level;
        int MaxLevel;
        int MaxSkinStage;
        int Stage;
    };
    // Converting a float outside int's range to int is undefined in C++, so the extreme rows must
    // be settled before any cast. A maximum level of zero or below gives stage 0 whatever the
    // level, and INT_MAX of 1 gives 3, the last stage.
    const std::vector<Case> cases = {
        {0, 10, 3, 0},
        {1, 10, 3, 0},
        {2, 10, 3, 1},
        // The whole part of 1.5, plus 1.
        {3, 10, 3, 2},
        {4, 10, 3, 3},
        {9, 10, 3, 3},
        {3, 0, 3, 0},
        {7, -4, 3, 0},
        {2, 0, 3, 0},
        {INT_MAX, 1, 3, 3},
        // A barn without stages stays at the first.
        {5, 10, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MapObjectPartyBarnComponent::SkinStageOf(c.Level, c.MaxLevel, c.MaxSkinStage), c.Stage)
            << c.Level << " of " << c.MaxLevel;
    }
}

TEST_F(MapObjectPartyComponentsTest, AnUpgradePlaysOnlyTheLastStagesChangeAndNothingAtTheLastStage)
{
    HawaiiParty& party = RunParty();
    // Level 2 of 10 with four stages, numbered 0 to 3, is the {2, 10, 3} row of the stage table,
    // so the barn starts at stage 1.
    party.Storage->StorageLevel = 2;
    StorageLevels(party, 10);
    Station(1, "party_barn", "", 4);
    ASSERT_TRUE(LoadParty());
    auto& barn = Component<MapObjectPartyBarnComponent>(1);
    test::ScriptedAnimations& animations = Animate(Shown(1), {"st_1", "st_2-3", "st_3"});
    // The barn has already shown its look on the old controller, so it is asked to show it again
    // on the recording one.
    barn.UpdateAfterContent();
    EXPECT_EQ(animations.Played, std::vector<std::string>{"st_1 loop"});
    EXPECT_EQ(barn.currentSkinStage, 1);

    animations.Played.clear();
    // The level is still 2, so the stage stays at 1. Calling the upgrade is not enough to play
    // anything; the stage has to differ.
    barn.UpgradeStorage();
    Frames(5);
    EXPECT_TRUE(animations.Played.empty()) << "the storage level did not change the stage";

    // Level 4 gives stage 3, a jump over stage 2. Only the change into the final stage is played,
    // "st_2-3", and then the loop of stage 3; no "st_1-2" is asked for.
    party.Storage->StorageLevel = 4;
    barn.UpgradeStorage();
    Frames(30);
    EXPECT_EQ(animations.Played, (std::vector<std::string>{"st_2-3", "st_3 loop"}));
    EXPECT_EQ(barn.currentSkinStage, 3);

    animations.Played.clear();
    // Levels 4 and 9 both give stage 3, so a higher level alone must not replay the change.
    party.Storage->StorageLevel = 9;
    barn.UpgradeStorage();
    Frames(30);
    EXPECT_TRUE(animations.Played.empty()) << "the last stage has no change to play";
}

TEST_F(MapObjectPartyComponentsTest, TheBarnsBubbleShowsWhileTheStorageCanBeUpgraded)
{
    HawaiiParty& party = RunParty();
    Station(1, "party_barn", "", 4);
    ASSERT_TRUE(LoadParty());
    auto& barn = Component<MapObjectPartyBarnComponent>(1);
    Frames(5);
    // The icon object exists from the start and is switched on and off, so the test looks at
    // ActiveSelf and not at whether the icon is there.
    ASSERT_TRUE(barn.alarmIcon.IsAlive());
    EXPECT_FALSE(barn.alarmIcon->ActiveSelf());

    // Until now the party had no level table and so nothing to upgrade to. Level 1 costs nothing,
    // so the upgrade can be had as soon as the level exists.
    StorageLevels(party, 1);
    // With the 5 frames above, these are enough for the next check, which runs on a timer and not
    // on a change of the party.
    Frames(55);
    EXPECT_TRUE(barn.alarmIcon->ActiveSelf()) << "checked once a second";
    party.Storage->StorageLevel = 1; // no next level

    Frames(55);
    EXPECT_FALSE(barn.alarmIcon->ActiveSelf());
}

TEST_F(MapObjectPartyComponentsTest, BuyingThePassPlaysTheTotemsChangeOnceAndARewardBringsItsBubble)
{
    HawaiiParty& party = RunParty();
    Station(1, "party_totem");
    ASSERT_TRUE(LoadParty());
    auto& totem = Component<MapObjectPartyTotemComponent>(1);
    test::ScriptedAnimations& animations = Animate(Shown(1));
    EXPECT_FALSE(totem.AlarmPanel.IsAlive());

    // The reward is added without any event; the totem finds it at its next timed check, which the
    // 105 frames cover.
    party.BattlePass->Rewards.push_back(std::make_shared<RewardItem>());
    Frames(105);
    ASSERT_TRUE(totem.AlarmPanel.IsAlive()) << "checked every two seconds";
    // A taken reward stays in the list, so the bubble must depend on whether something is left to
    // take and not on the list's length.
    party.BattlePass->Rewards.back()->Take();
    Frames(105);
    EXPECT_FALSE(totem.AlarmPanel.IsAlive());

    // The event carries a shared pointer while RunParty returns a reference, so the same party is
    // fetched from the offers, where it was added last.
    auto shared = std::dynamic_pointer_cast<UserStoryOfferParty>(Game::User->Offers->All.back());
    EventController::TriggerEvent(PartyEvents::PartyUpdated(shared));
    Frames(5);
    EXPECT_TRUE(animations.Played.empty()) << "the pass is not bought yet";

    // Setting the flag does nothing by itself; the event makes the totem look at it. The change
    // "st_0-1" then plays once and the loop "st_1" follows.
    party.IsPremiumBuyed = true;
    EventController::TriggerEvent(PartyEvents::PartyUpdated(shared));
    Frames(60);
    EXPECT_EQ(animations.Played, (std::vector<std::string>{"st_0-1", "st_1 loop"}));
    // The same event with the pass still bought must add nothing, so the two entries from before
    // remain the whole record.
    EventController::TriggerEvent(PartyEvents::PartyUpdated(shared));
    Frames(60);
    EXPECT_EQ(animations.Played.size(), 2U) << "the totem already shows the pass";
}

// Both characters become premium on one item update: the second scene starts
// only once the first has ended, the first one's effect fails, and the input
// lock is held during each scene and given back at the end.
TEST_F(MapObjectPartyComponentsTest, PremiumScenesPlayOneAfterAnotherAndAFailedStepEndsNeitherTheSceneNorTheChain)
{
    LogRecord log;
    int effects = 0;
    // The count goes up before the throw, so the first scene's effect fails and the second one's
    // is built. A final count of 2 proves that both scenes reached this step.
    engine::Resources::Register("Entities/pers_upgrade_ps", [&effects](engine::GameObject&) {
        if (++effects == 1) {
            throw std::runtime_error("broken effect");
        }
    });
    HawaiiParty& party = RunParty();
    Station(1, "party_premium", "island_povar2102");
    Station(2, "party_premium", "island_barmen2102");
    ASSERT_TRUE(LoadParty());
    auto& cook = Component<MapObjectPartyPremiumComponent>(1);
    auto& barman = Component<MapObjectPartyPremiumComponent>(2);
    // The recorders go in before the update, so the skin change of each scene is caught.
    test::ScriptedAnimations& cookLook = Animate(Shown(1));
    test::ScriptedAnimations& barmanLook = Animate(Shown(2));
    ASSERT_TRUE(cook.Panel.IsAlive());
    ASSERT_TRUE(barman.Panel.IsAlive());

    // Ownership is set first because the characters ask for it when the update arrives. One update
    // makes both premium, so their two scenes have to queue.
    party.Owned = {GuestTask::Food, GuestTask::Coctail};
    Game::User->Items->Updated.Invoke();
    // Checked before any frame has run: the bubbles go with the update itself and do not wait for
    // the scenes.
    EXPECT_FALSE(cook.Panel.IsAlive()) << "a premium character has no bubble";
    EXPECT_FALSE(barman.Panel.IsAlive());

    // -1 means the skin change has not been seen. The loop ends once the barman has changed or
    // after 500 frames, so a broken chain fails the checks below and does not hang the test.
    int cookAt = -1;
    int barmanAt = -1;
    for (int frame = 0; frame < 500 && barmanAt < 0; ++frame) {
        Frame();
        // The skin change marks a point inside the scene. Here the lock must be held and the
        // barman must not have changed yet.
        if (cookAt < 0 && cookLook.Skins == std::vector<std::string>{"prem"}) {
            cookAt = frame;
            EXPECT_TRUE(Game::Locker->IsLockedByKey(MapObjectPartyPremiumComponent::LOCK_KEY));
            EXPECT_TRUE(barmanLook.Skins.empty()) << "the barman waits for the cook's scene";
        }
        if (barmanAt < 0 && barmanLook.Skins == std::vector<std::string>{"prem"}) {
            barmanAt = frame;
            EXPECT_TRUE(Game::Locker->IsLockedByKey(MapObjectPartyPremiumComponent::LOCK_KEY));
        }
    }
    ASSERT_GE(cookAt, 0) << "the failed effect did not stop the cook's scene";
    ASSERT_GE(barmanAt, 0) << "the failed scene did not break the chain";
    // The difference in frames times FRAME is the time in seconds between the two skin changes.
    EXPECT_GE((barmanAt - cookAt) * FRAME, 2.0f) << "a scene lasts its two closing seconds and the next one's first";
    EXPECT_EQ(effects, 2);
    // The barman's scene is still running when the loop ends; these frames let it finish, so the
    // lock can be checked as given back.
    Frames(60);
    EXPECT_FALSE(Game::Locker->IsLockedByKey(MapObjectPartyPremiumComponent::LOCK_KEY));
    const std::vector<std::string> warnings = log.Texts(engine::LogLevel::Warning);
    // Exactly one warning may name the step and carry the exception's text, since the second
    // effect succeeds. Matching part of the text leaves room for what the logger puts around it.
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                  [](const std::string& text) { return text.find("upgrade step 'effect' failed: broken effect") != std::string::npos; }),
        1);
}

TEST_F(MapObjectPartyComponentsTest, WithoutARunningPartyTheStationsShowTheirFirstLookAndOpenNothing)
{
    Station(1, "party_barn", "", 4);
    Station(2, "party_totem");
    Station(3, "party_premium", "island_povar2102");
    // RunParty is left out on purpose, so the components find no running party while they are set
    // up.
    ASSERT_TRUE(LoadParty());
    auto& barn = Component<MapObjectPartyBarnComponent>(1);
    test::ScriptedAnimations& barnLook = Animate(Shown(1), {"st_0", "st_1"});
    test::ScriptedAnimations& totemLook = Animate(Shown(2));
    barn.UpdateAfterContent();
    Shown(2).UpdateAfterContent();
    // Long enough for both the barn's one-second check and the totem's two-second check to run
    // without a party.
    Frames(110);

    EXPECT_EQ(barnLook.Played, std::vector<std::string>{"st_0 loop"});
    ASSERT_TRUE(barn.alarmIcon.IsAlive());
    EXPECT_FALSE(barn.alarmIcon->ActiveSelf());
    // With no party there is no storage level to compare, so the upgrade call leaves the single
    // "st_0 loop" as it was.
    barn.UpgradeStorage();
    EXPECT_EQ(barnLook.Played.size(), 1U);
    EXPECT_EQ(totemLook.Played.back(), "st_0 loop");
    EXPECT_FALSE(Component<MapObjectPartyTotemComponent>(2).AlarmPanel.IsAlive());
    auto& cook = Component<MapObjectPartyPremiumComponent>(3);
    EXPECT_FALSE(cook.IsPremium);
    EXPECT_FALSE(cook.Panel.IsAlive());
    // The update that makes characters premium in a running party must be harmless here and leave
    // the cook as he was.
    Game::User->Items->Updated.Invoke();
    EXPECT_FALSE(cook.IsPremium);

    for (int id = 1; id <= 3; ++id) {
        Shown(id).OnClick();
    }
    EXPECT_TRUE(Opened->empty());
}

namespace {

// Objects of a second estate's model (area type 4), shown on the farm's scene
// through the estate factory, with the estate's levels and interactive states
// set by hand.
class MapObjectEstateComponentsTest : public test::BenchFarmFixture {
protected:
    // Only an id that the models carry. The tint test puts its objects into bubble 13's group by
    // hand, so no object with this id has to exist.
    static constexpr int GROUP = 70;

    MapObjectEstateComponentsTest()
    {
        auto area = std::make_shared<Area>();
        area->Id = 3000;
        area->Type = 4;
        Estate = std::make_unique<UserMapEstate>("me", area);
        // The estate's own component goes first, so a lookup by the interface finds the fake. The
        // interactive states are swapped in the same way.
        Estate->DestroyComponent<IUserMapLevelsComponent>();
        // A plain pointer to something the estate owns, so it is good only as long as Estate is.
        // Tests fill it by map object id.
        Levels = &Estate->AddMapComponent<test::FakeEstateLevels>();
        Estate->DestroyComponent<IUserMapInteractiveStatesComponent>();
        States = &Estate->AddMapComponent<test::FakeInteractiveStates>();
        MapObjectPanels::SetInstance(std::make_unique<PartyScreens>(Opened));
    }

    // The scene objects go while the estates their models point at still live.
    ~MapObjectEstateComponentsTest() override
    {
        // Members of this class are destroyed before the base fixture and its scene, so without
        // this loop the scene objects would outlive the estates. Destruction is immediate because
        // a deferred one would come after the estates are gone. A handle may already be dead if
        // its object went earlier.
        for (const engine::Handle<MapObject>& shown : _shown) {
            if (shown.IsAlive()) {
                engine::Object::DestroyImmediate(&shown->GetGameObject());
            }
        }
        MapObjectPanels::SetInstance(nullptr);
    }

    // Level ids 1 and 2; the second leads back to the first, so it can be bought.
    static std::shared_ptr<EntityEstate> Entity(int id, std::string_view type)
    {
        auto entity = std::make_shared<EntityEstate>();
        entity->Id = id;
        entity->ModelId = "estate_" + std::to_string(id);
        entity->Type = std::string(type);
        entity->ClassName = "estate_" + std::to_string(id);
        entity->SetSizeX(1);
        entity->SetSizeY(1);
        for (int levelId : {1, 2}) {
            auto level = std::make_shared<EntityEstateLevel>();
            level->AvailableLevels = levelId == 2 ? std::vector<int>{1} : std::vector<int>{};
            entity->Levels.insert_or_assign(levelId, level);
        }
        // Called once the levels are in place, because an entity built by hand does not pass
        // through the deserializer that would normally trigger it.
        entity->OnDeserialized();
        return entity;
    }

    std::shared_ptr<UserMapObjectEstate> Model(int id, std::string_view type)
    {
        auto model = std::dynamic_pointer_cast<UserMapObjectEstate>(Estate->Factory().OfEntity(id, Entity(800 + id, type)));
        // One-cell objects stand two columns apart, in one row: id 1 at column 6, id 2 at column
        // 8. Two models with different ids therefore never share a cell.
        model->SetPosition({4 + 2 * id, 60});
        Estate->SetMapObject(id, model);
        return model;
    }

    MapObject& Show(const std::shared_ptr<UserMapObjectEstate>& model)
    {
        // The scene object is made for the farm's map while its model belongs to the second
        // estate, so components must reach levels and states through the model and not through the
        // map on screen.
        MapObjectEstateFactory factory(*Game::Map());
        MapObject* shown = factory.Create(model);
        EXPECT_NE(shown, nullptr);
        Game::Map()->AddChild(*shown);
        // Remembered for the destructor, which has to remove the object before its estate goes.
        _shown.emplace_back(shown);
        Frames(2);
        return *shown;
    }

    MapObject& Show(int id, std::string_view type) { return Show(Model(id, type)); }

    static test::ScriptedAnimations& Animate(MapObject& object, std::vector<std::string> names = {})
    {
        auto& animations = object.GetGameObject().AddComponent<test::ScriptedAnimations>();
        animations.Names = std::move(names);
        object.AnimationController = &animations;
        return animations;
    }

    std::unique_ptr<UserMapEstate> Estate;
    // A member and not a local of the test, so that it outlives the object shown from it until the
    // destructor has removed that object.
    std::unique_ptr<UserMapEstate> Friends;
    test::FakeEstateLevels* Levels = nullptr;
    test::FakeInteractiveStates* States = nullptr;
    std::shared_ptr<std::vector<std::string>> Opened = std::make_shared<std::vector<std::string>>();

private:
    std::vector<engine::Handle<MapObject>> _shown;
};

} // namespace

TEST_F(MapObjectEstateComponentsTest, TheFactoryGivesEachEstateKindItsComponent)
{
    MapObject& sofa = Show(1, EntityEstate::TYPE_ESTATE);
    MapObject& bubble = Show(2, EntityEstate::TYPE_BUBBLE);
    auto region = Model(3, EntityEstate::TYPE_REGION_POINT);
    // Set on the model before Show, so the component must take the region from the model.
    region->GetUserMapComponent<UserMapEstateRegionComponent>()->SetRegion(4);
    MapObject& room = Show(region);
    MapObject& board = Show(4, MapObjectEstateFactory::ORDER_BOARD_TYPE);

    EXPECT_NE(sofa.GetMapComponent<MapEstateSkinComponent>(), nullptr);
    EXPECT_EQ(sofa.GetMapComponent<MapObjectEstateBubbleComponent>(), nullptr);
    ASSERT_NE(bubble.GetMapComponent<MapObjectEstateBubbleComponent>(), nullptr);
    EXPECT_EQ(bubble.SortingOrder(), MapObjectEstateFactory::BUBBLE_SORTING_ORDER);
    EXPECT_EQ(bubble.Alpha(), 0.0f) << "invisible until the editor shows it";
    ASSERT_NE(room.GetMapComponent<MapObjectEstateRegionComponent>(), nullptr);
    EXPECT_EQ(room.GetMapComponent<MapObjectEstateRegionComponent>()->GetRegion(), 4);
    EXPECT_NE(board.GetMapComponent<MapObjectHelicopterComponent>(), nullptr);
}

// A decoration outside every group may name no art at all; it must still be seen.
TEST_F(MapObjectEstateComponentsTest, ADecorationWithoutArtShowsItsNamedStandIn)
{
    const struct {
        std::string ClassName;
        const char* Case;
    } cases[] = {
        {"", "no class name"},
        {"estate_lamp", "a class name whose art is missing"},
    };
    int id = 1;
    for (const auto& c : cases) {
        auto model = Model(id++, EntityEstate::TYPE_ESTATE);
        // The class name is changed before Show, because the art is looked up from it while the
        // object is being made.
        std::dynamic_pointer_cast<EntityEstate>(model->Entity)->ClassName = c.ClassName;
        MapObject& lamp = Show(model);
        Frames(5);
        const auto* standIn = lamp.GetGameObject().GetComponent<engine::ShapeRenderer>();
        ASSERT_NE(standIn, nullptr) << c.Case;
        EXPECT_TRUE(standIn->Enabled()) << c.Case;
        EXPECT_EQ(lamp.Content(), nullptr) << c.Case;
        EXPECT_FALSE(standIn->Label.empty()) << c.Case;
        EXPECT_EQ(standIn->Label, model->Entity->Name()) << c.Case;
        EXPECT_FALSE(lamp.LoadContentPromise.IsPending()) << c.Case << ": what waits for the art goes on";
    }
}

TEST_F(MapObjectEstateComponentsTest, TapsStepThroughTheNumberedIdlesTheArtHasAndBackTo0)
{
    MapObject& sofa = Show(1, EntityEstate::TYPE_ESTATE);
    // The art has "idle-0-1" but no "idle-1-2", so the first tap plays a change before the new
    // idle while the second goes to its idle without one.
    test::ScriptedAnimations& look = Animate(sofa, {"idle-0", "idle-1", "idle-2", "idle-0-1"});
    MapObject& lamp = Show(2, EntityEstate::TYPE_ESTATE);
    // An idle without a number gives no states to step through, so a tap must leave this object at
    // state 0.
    Animate(lamp, {"idle"});
    auto& behind = sofa.AddMapComponent<test::TapCounter>();

    std::vector<int> states;
    std::vector<std::string> idles;
    for (int tap = 0; tap < 3; ++tap) {
        sofa.OnClick();
        // The change animation has to end before the new idle is read.
        Frames(20);
        states.push_back(States->GetInteractiveState(1));
        idles.push_back(sofa.GetMapComponent<MapObjectAnimQueueComponent>()->IdleAnim().value_or(""));
    }
    EXPECT_EQ(states, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(idles, (std::vector<std::string>{"idle-1", "idle-2", "idle-0"}));
    EXPECT_EQ(std::count(look.Played.begin(), look.Played.end(), "idle-0-1"), 1) << "the change the art has";
    EXPECT_EQ(behind.Taps, 3);

    lamp.OnClick();
    Frames(20);
    EXPECT_EQ(States->GetInteractiveState(2), 0);
    EXPECT_EQ(lamp.GetMapComponent<MapObjectAnimQueueComponent>()->IdleAnim(), "idle");
}

TEST_F(MapObjectEstateComponentsTest, ALevelAnimationFallsBackToTheModelsOwnWithoutAnAdditionalModel)
{
    MapObject& sofa = Show(1, EntityEstate::TYPE_ESTATE);
    test::ScriptedAnimations& look = Animate(sofa, {"use"});
    auto& skin = *sofa.GetMapComponent<MapEstateSkinComponent>();

    // The flag picks which model is tried first. This object has no additional model, so both
    // orders end at its own "use", which is why two plays are counted.
    const engine::Promise<void> staticFirst = skin.PlayAnim("use", 0, true);
    const engine::Promise<void> additionalFirst = skin.PlayAnim("use", 0, false);
    const engine::Promise<void> neither = skin.PlayAnim("wave", 0, false);
    Frames(2);
    EXPECT_EQ(std::count(look.Played.begin(), look.Played.end(), "use"), 2);
    EXPECT_FALSE(staticFirst.IsPending());
    EXPECT_FALSE(additionalFirst.IsPending());
    EXPECT_TRUE(neither.IsResolved()) << "nothing to play ends at once";
}

TEST_F(MapObjectEstateComponentsTest, RotatedWallsAreTintedDarkerAndALockedGroupTintsItsAnimatedObjects)
{
    struct Case {
        std::string_view Type;
        bool Rotated;
        float Open;
        float Locked;
    };
    // Only the pair of wall and rotated is darker; a rotated floor keeps the common tint. The
    // locked value is no product of the two shades: a rotated wall gives 0.5, not 0.8 times 0.6,
    // which is 0.48.
    const std::vector<Case> cases = {
        {EntityEstate::TYPE_WALL, true, 0.8f, 0.5f},
        {EntityEstate::TYPE_WALL, false, 1.0f, 0.6f},
        {EntityEstate::TYPE_FLOOR, true, 1.0f, 0.6f},
        {EntityEstate::TYPE_ESTATE, false, 1.0f, 0.6f},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Type) + (c.Rotated ? " rotated" : ""));
        MapObject& object = Show(id++, c.Type);
        object.SetIsRotated(c.Rotated);
        const auto& skin = *object.GetMapComponent<MapEstateSkinComponent>();
        EXPECT_EQ(skin.GetColor(false), engine::Color(c.Open, c.Open, c.Open, 1));
        EXPECT_EQ(skin.GetColor(true), engine::Color(c.Locked, c.Locked, c.Locked, 1));
    }

    auto bound = [this](int objectId, int group) {
        auto model = Model(objectId, EntityEstate::TYPE_WALL);
        model->GetUserMapComponent<UserEstateSkinComponent>()->SetGroupBubbleId(group);
        return &Show(model);
    };
    MapObject* wall = bound(10, GROUP);
    wall->SetIsRotated(true);
    test::ScriptedAnimations& wallLook = Animate(*wall);
    // This object gets no animation controller, which makes it the one member of the group that is
    // not tinted.
    MapObject* still = bound(11, GROUP);
    MapObject* other = bound(12, GROUP + 1);
    test::ScriptedAnimations& otherLook = Animate(*other);

    Show(13, EntityEstate::TYPE_BUBBLE);
    // The controller keeps one group per bubble object, found by the bubble's id, so bubble 13 is
    // shown first.
    EstateGroupBubble& group = *Game::Map()->AddMapComponent<BubbleGroupControllerComponent>().GetGroupBubble(13);
    group.AddBoundedObject(wall->GetMapComponent<MapEstateSkinComponent>());
    group.AddBoundedObject(still->GetMapComponent<MapEstateSkinComponent>());
    group.SetLock(true);
    EXPECT_EQ(wallLook.Tint, engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(still->GetMapComponent<MapObjectColorComponent>(), nullptr) << "no animation controller, no tint";
    EXPECT_EQ(otherLook.Tint, engine::Color::White()) << "another group";
    // Unlocking restores the open tint of the object's own kind, 0.8 for a rotated wall, and not
    // plain white.
    group.SetLock(false);
    EXPECT_EQ(wallLook.Tint, engine::Color(0.8f, 0.8f, 0.8f, 1));
}

TEST_F(MapObjectEstateComponentsTest, TheBlinkingCopyFadesInWhiteOverTheContentUntilItIsStopped)
{
    auto model = Model(1, EntityEstate::TYPE_ESTATE);
    // Registered before Show, so the load finds this art. The sprite sits on a child node, so the
    // copy has to look below its root for renderers.
    engine::Resources::Register(model->GetAssetPath(), [](engine::GameObject& root) {
        engine::GameObject::Create("art", &root).AddComponent<engine::SpriteRenderer>().SetSprite(engine::Sprite{"sofa.png", {100, 100}});
    });
    MapObject& sofa = Show(model);
    ASSERT_NE(sofa.Content(), nullptr);
    auto& skin = *sofa.GetMapComponent<MapEstateSkinComponent>();

    skin.StartBlinkingLight();
    Frames(2);
    ASSERT_TRUE(skin.ExtraContent.IsAlive());
    // Sharing a parent with the content puts the copy in the same place, while the content keeps
    // its normal material.
    EXPECT_EQ(skin.ExtraContent->Parent(), sofa.Content()->Parent());
    ASSERT_EQ(skin.ExtraContentRenderers.size(), 1U);
    engine::SpriteRenderer& blink = *skin.ExtraContentRenderers.front().Get();
    EXPECT_EQ(blink.Material(), engine::SpriteMaterial::WhiteBlink);
    EXPECT_EQ(sofa.Content()->GetComponentInChildren<engine::SpriteRenderer>()->Material(), engine::SpriteMaterial::Normal);
    // The fade goes up and down again: about 50 frames in it is near the top, which BLINK_ALPHA
    // limits, and after 50 more it is almost gone.
    Frames(50);
    EXPECT_GT(blink.GetColor().a, 0.3f);
    EXPECT_LE(blink.GetColor().a, MapEstateSkinComponent::BLINK_ALPHA);
    Frames(50);
    EXPECT_LT(blink.GetColor().a, 0.1f) << "and back";

    skin.StopBlinkingLight();
    Frame();
    EXPECT_FALSE(skin.ExtraContent.IsAlive());
    EXPECT_TRUE(skin.ExtraContentRenderers.empty());
    // Start and stop fall in the same frame, before the copy has arrived, so the stop must also
    // cancel a copy that is still on its way.
    skin.StartBlinkingLight();
    skin.StopBlinkingLight();
    Frames(2);
    EXPECT_FALSE(skin.ExtraContent.IsAlive()) << "a copy that comes after the stop is dropped";
}

// A locked group of the second estate whose level can be bought: a tap while
// the bubble is visible opens the puzzle book and the skin selector and stops
// there; while hidden the tap goes on.
TEST_F(MapObjectEstateComponentsTest, ALockedBuyableBubbleOpensThePuzzleBookAndTheSkinSelectorOnOneTap)
{
    // The first 2 is the bubble's object id, the second its level. Level 2 lists level 1 as
    // available, and that is what makes the group buyable.
    Levels->Level[2] = 2;
    // Without art registered under this path the lock marker could not load, and LockContent would
    // have nothing to return.
    engine::Resources::Register(Estate->GetAssetPath(MapObjectEstateBubbleComponent::LOCK_NAME), [](engine::GameObject&) {});
    MapObject& bubble = Show(2, EntityEstate::TYPE_BUBBLE);
    auto& component = *bubble.GetMapComponent<MapObjectEstateBubbleComponent>();
    auto& behind = bubble.AddMapComponent<test::TapCounter>();

    // The component exists but its bubble still has alpha 0, so the tap must pass through to what
    // lies behind.
    bubble.OnClick();
    EXPECT_TRUE(Opened->empty()) << "hidden";
    EXPECT_EQ(behind.Taps, 1);

    component.Show();
    Frames(2);
    EXPECT_EQ(bubble.Alpha(), 1.0f);
    ASSERT_NE(component.LockContent(), nullptr);
    EXPECT_EQ(component.AlarmContent(), nullptr);
    ASSERT_NE(component.LockContent()->GetComponent<engine::SortingGroup>(), nullptr);
    EXPECT_EQ(component.LockContent()->GetComponent<engine::SortingGroup>()->SortingOrder(), 100);

    // One tap opens both, in this order. The counter stays at 1 because a visible bubble consumes
    // the tap.
    bubble.OnClick();
    EXPECT_EQ(*Opened, (std::vector<std::string>{"PuzzleBookWindow", "EstateSkinSelector"}));
    EXPECT_EQ(behind.Taps, 1) << "the tap stops at the bubble";

    component.Hide();
    Frame();
    EXPECT_EQ(component.LockContent(), nullptr);
    EXPECT_EQ(bubble.Alpha(), 0.0f);
}

TEST_F(MapObjectEstateComponentsTest, TheEstateEditorShowsTheBubblesWhileRoomsAreChosenAndThoseOfABuildAlways)
{
    MapObject& bubble = Show(2, EntityEstate::TYPE_BUBBLE);
    EstateEditorController editor(*Game::Map());

    // The bubble starts at alpha 0, so the 1 below comes from the editor's change of state.
    editor.SetState(EditorController::State::CHOOSE_REGION);
    EXPECT_EQ(bubble.Alpha(), 1.0f);
    editor.SetState(EditorController::State::NONE);
    EXPECT_EQ(bubble.Alpha(), 0.0f);

    // The entry is for object 2, the bubble. In a state other than choosing rooms it would be
    // hidden, as under NONE above; the time left is what keeps it visible.
    Levels->TimeLeft[2] = 30;
    editor.SetState(EditorController::State::CHOOSE_OBJECT);
    EXPECT_EQ(bubble.Alpha(), 1.0f) << "its level is being built";
}

TEST_F(MapObjectEstateComponentsTest, TheBuildTimerShowsWhileTimeIsLeftAndOnlyOnTheOwnEstate)
{
    engine::Resources::Register(EstateTimerBubble::ASSET, [](engine::GameObject&) {});
    MapObject& bubble = Show(2, EntityEstate::TYPE_BUBBLE);
    auto& component = *bubble.GetMapComponent<MapObjectEstateBubbleComponent>();
    // The alpha is set by hand and not through Show, so the test can see the end of the build take
    // it back to 0.
    bubble.SetAlpha(1.0f);

    Levels->TimeLeft[2] = 30;
    component.UpdateTimeLeft();
    Frames(2);
    ASSERT_NE(component.TimerPanel(), nullptr);
    EXPECT_EQ(component.TimerPanel()->TimeLeft(), 30);
    // A running timer is updated in its panel: the next call brings it from 30 to 29.
    Levels->TimeLeft[2] = 29;
    component.UpdateTimeLeft();
    EXPECT_EQ(component.TimerPanel()->TimeLeft(), 29);

    // Zero ends the build: the panel is removed, gone after the next frame, and the bubble is
    // hidden with it.
    Levels->TimeLeft[2] = 0;
    component.UpdateTimeLeft();
    Frame();
    EXPECT_EQ(component.TimerPanel(), nullptr);
    EXPECT_EQ(bubble.Alpha(), 0.0f) << "the build is over";

    // The area has the same id and type as the first estate; the owner is what differs. The
    // timer's art is registered and time is left, so a missing panel can only come from the estate
    // being someone else's.
    auto area = std::make_shared<Area>();
    area->Id = 3000;
    area->Type = 4;
    Friends = std::make_unique<UserMapEstate>("friend", area);
    Friends->DestroyComponent<IUserMapLevelsComponent>();
    Friends->AddMapComponent<test::FakeEstateLevels>().TimeLeft[5] = 30;
    auto visited = std::dynamic_pointer_cast<UserMapObjectEstate>(Friends->Factory().OfEntity(5, Entity(805, EntityEstate::TYPE_BUBBLE)));
    visited->SetPosition({14, 60});
    Friends->SetMapObject(5, visited);
    MapObject& theirs = Show(visited);
    theirs.GetMapComponent<MapObjectEstateBubbleComponent>()->UpdateTimeLeft();
    Frames(2);
    EXPECT_EQ(theirs.GetMapComponent<MapObjectEstateBubbleComponent>()->TimerPanel(), nullptr);
}

TEST_F(MapObjectEstateComponentsTest, TheOrderBoardOpensTheHelicopterOrdersFromTheTutorialsSecondStage)
{
    Game::User->Settings = std::make_shared<UserSettings>();
    MapObject& board = Show(4, MapObjectEstateFactory::ORDER_BOARD_TYPE);
    auto& behind = board.AddMapComponent<test::TapCounter>();
    // Stages 0 and 1 open nothing, 2 and 3 open the orders, which gives the two entries below. The
    // tap is passed on at each stage, so the counter reaches 4.
    for (int stage : {0, 1, 2, 3}) {
        Game::User->Settings->SetEstateHelicopterTutor(stage);
        board.OnClick();
    }
    EXPECT_EQ(*Opened, (std::vector<std::string>{"OrdersHelicopterWindow", "OrdersHelicopterWindow"}));
    EXPECT_EQ(behind.Taps, 4);
}
