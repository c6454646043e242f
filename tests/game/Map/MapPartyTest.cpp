// The party map's guests: all at once for a party that had started, 1.5 s
// apart once a party starts, a guest per new guest and one main guest; the
// camera's guest whose task can be completed; and a map without a running
// party, which makes no guests and ignores the party's events.

#include "game/Map/Components/HoldStep.h"
#include "game/Map/IslandSceneFixture.h"
#include "game/User/Quests/HeldTask.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/PartyEvents.h"
#include "Map/Components/MapObjectPartyGuestBubbleComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapParty.h"
#include "Network/Queries/ServerObjects/Offers/Party/PartyProgressData.h"
#include "Map/MapObjects/MapObjectPartyGuest.h"
#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerBase.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/PartyAction.h"
#include "Static/Story/Quests/SetHideAction.h"
#include "Static/Story/Quests/SetShowAction.h"
#include "Static/Entities/EntityParty.h"
#include "Static/Story/NpcScripts/NPCScript.h"
#include "User/Map/Components/StaticComponents/UserMapPartyEntitiesStatic.h"
#include "User/Offers/Party/PartyGuest.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Disposable.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace {

// A show step whose run never ends: the map shows its object as the quest left it.
class PendingShow : public SetShowAction {
public:
    engine::Promise<void> Execute() override { return {}; }
};

// A test sets up its data first and calls LoadParty last: RunParty puts the offer among the user's
// offers and StartQuest adds the quest component to the party's user map, and the scene is built
// from both. A test that skips RunParty leaves Party_ null and gets a map without a party.
class MapPartyTest : public test::IslandSceneFixture {
protected:
    // Adds guests 1 to `guests` and then main guest 99, so the main guest is always last.
    // RunParty(0) leaves it as the only one, and AllGuests.front() is then the main guest; after
    // RunParty(1) the front is guest 1.
    void RunParty(int guests)
    {
        Party_ = std::make_shared<UserStoryOfferParty>(5);
        Party_->Type = "party";
        for (int id = 1; id <= guests; ++id) {
            // Guest() links each guest to the current Party_, so the party has to be created
            // before this loop.
            Party_->AllGuests.push_back(Guest(id));
        }
        auto mainGuest = Guest(99);
        mainGuest->IsMainGuest = true;
        Party_->AllGuests.push_back(mainGuest);
        // The user's offers share this object with Party_, so what a test changes on Party_ later
        // is seen by the map as well.
        Game::User->Offers->All.push_back(Party_);
    }

    // The link back to the party comes from a raw pointer and does not keep the party alive. It is
    // null when RunParty has not been called.
    std::shared_ptr<PartyGuest> Guest(int id) const
    {
        auto guest = std::make_shared<PartyGuest>();
        guest->Id = id;
        guest->Party = Party_.get();
        guest->ModelId = "guest_" + std::to_string(id);
        return guest;
    }

    // A quest of the party map whose post action starts the party.
    std::shared_ptr<PartyAction> StartQuest(bool completed)
    {
        auto start = std::make_shared<PartyAction>();
        // Parameter 0 is the kind of the party, given as text and expected to be a number.
        start->SetParam(0, "1");
        auto quest = std::make_shared<LocationQuest>();
        quest->Id = 1;
        // Holds the post action back: the test starts the party by hand.
        quest->Tasks.push_back(std::make_shared<test::HeldTask>(11));
        quest->PostActions.push_back(start);
        // The quest is added to the statics before the user's quests are built from them; the
        // front() calls below rely on the quest being there.
        auto statics = std::make_shared<LocationQuests>(&Party(), engine::json::Value());
        statics->Add(quest);
        auto& quests = Party().AddMapComponent<UserMapQuestComponent>();
        quests.UserQuests = std::make_shared<UserQuestsLocation>(statics, &Party());
        if (completed) {
            // A party that had started is a quest whose only task is gone and which has itself
            // ended. Both are set before the map loads, so the load already finds the party under
            // way.
            quests.UserQuests->AllQuests.front()->AllTasks.front()->SetRemovedFromServer();
            quests.UserQuests->AllQuests.front()->SetEnd(true);
        }
        // The action is handed back so that a test can change its parameter before the load or
        // resolve its promise after it.
        return start;
    }

    bool LoadParty() { return Load(Party(), MapKind::MapParty); }

    // Use it only after a successful LoadParty. The cast is to a reference, so a map of another
    // kind throws std::bad_cast instead of yielding a null.
    static MapParty& Shown() { return dynamic_cast<MapParty&>(*Game::Map()); }

    // The ids keep the order of the map's objects, so the comparisons check the order in which the
    // guests came and not just who is there.
    static std::vector<int> GuestIds()
    {
        std::vector<int> ids;
        for (MapObject* object : Shown().MapObjects()) {
            if (const auto* guest = dynamic_cast<const MapObjectPartyGuest*>(object)) {
                ids.push_back(guest->PartyGuest->Id);
            }
        }
        return ids;
    }

    // Null until RunParty, then shared with the user's offers.
    std::shared_ptr<UserStoryOfferParty> Party_;
};

TEST_F(MapPartyTest, GuestsOfAPartyThatHadStartedAllComeAtOnceWithoutTheirArrival)
{
    RunParty(3);
    StartQuest(true);
    ASSERT_TRUE(LoadParty());

    // No frame has been played since the load, so all three were made during it. Main guest 99 is
    // in AllGuests too but does not come with them.
    EXPECT_EQ(GuestIds(), (std::vector<int>{1, 2, 3}));
    for (MapObject* object : Shown().MapObjects()) {
        if (const auto* guest = dynamic_cast<const MapObjectPartyGuest*>(object)) {
            EXPECT_FALSE(guest->IsFirstInit());
        }
    }
}

// The island's quests decide on load which of its objects stand shown: a show
// still to run keeps its object hidden, a hide already run keeps it hidden.
TEST_F(MapPartyTest, ThePartyIslandsQuestsHideTheObjectsTheyShowLaterOrHidBefore)
{
    for (int id : {801, 802, 803}) {
        auto entity = std::make_shared<EntityParty>();
        entity->Id = id;
        entity->ModelId = "station_" + std::to_string(id);
        entity->Type = "decor";
        (*Party().AddMapComponent<UserMapPartyEntitiesStatic>().Entities.All)[id] = entity;
    }
    // Each entry starts with the object's id and its entity's id: object 1 stands for entity 801,
    // 2 for 802 and 3 for 803. The quest steps below name the object ids.
    Place(Party(), "[1,801,2,4],[2,802,4,4],[3,803,6,4]");
    auto showLater = std::make_shared<PendingShow>();
    showLater->ObjectId = 1;
    auto hidden = std::make_shared<SetHideAction>();
    hidden->ObjectId = 2;
    auto quest = std::make_shared<LocationQuest>();
    quest->Id = 1;
    // The hide has to come first: only the front task is marked as done below, which leaves the
    // show as the step still to run.
    quest->Tasks = {hidden, showLater};
    auto statics = std::make_shared<LocationQuests>(&Party(), engine::json::Value());
    statics->Add(quest);
    auto& quests = Party().AddMapComponent<UserMapQuestComponent>();
    quests.UserQuests = std::make_shared<UserQuestsLocation>(statics, &Party());
    quests.UserQuests->AllQuests.front()->AllTasks.front()->SetRemovedFromServer();
    ASSERT_TRUE(LoadParty());

    EXPECT_FALSE(Shown().GetById(1)->IsShowed()) << "its show is still to run";
    EXPECT_FALSE(Shown().GetById(2)->IsShowed()) << "its hide has run";
    EXPECT_TRUE(Shown().GetById(3)->IsShowed()) << "no quest touches it";
}

TEST_F(MapPartyTest, APartyActionWhoseKindIsNoNumberStartsNoPartyAndLoadingGoesOn)
{
    RunParty(2);
    // The parameter is replaced before the load, while the quest still holds the action back.
    StartQuest(false)->SetParam(0, "x");
    ASSERT_TRUE(LoadParty());
    Frames(10);
    // At 0.02 s a frame this is 2 s, longer than the 1.5 s between two guests, so a queue of
    // guests would have had its turn.
    EXPECT_NO_THROW(Frames(100));
}

TEST_F(MapPartyTest, OnceThePartyStartsItsGuestsCome1Point5SecondsApart)
{
    RunParty(3);
    std::shared_ptr<PartyAction> start = StartQuest(false);
    ASSERT_TRUE(LoadParty());
    Frames(10);
    EXPECT_TRUE(GuestIds().empty()) << "no guest before the start";

    // Resolving the promise by hand stands for the post action having run. The first guest comes
    // within this call, without a frame in between.
    start->ExecutePromise.Resolve();
    EXPECT_EQ(GuestIds(), std::vector<int>{1});
    Frames(70); // 1.4 s
    EXPECT_EQ(GuestIds(), std::vector<int>{1});
    // Counted from the start this makes 80 frames, 1.6 s, just past the first gap of 1.5 s. The 75
    // frames after it bring the total to 155, 3.1 s, just past the second gap at 3 s.
    Frames(10);
    EXPECT_EQ(GuestIds(), (std::vector<int>{1, 2}));
    Frames(75);
    EXPECT_EQ(GuestIds(), (std::vector<int>{1, 2, 3}));
}

TEST_F(MapPartyTest, AQueuedGuestIsFoundWhenItHasComeNotEarlier)
{
    RunParty(2);
    ASSERT_TRUE(LoadParty());
    MapObjectPartyGuest* found = nullptr;
    // The promise stays open while the guest is queued, and the callback fills `found` once the
    // guest is on the map. No start quest is set up here, and the guests still come one by one
    // from the load on.
    Shown().GetGuest(2).Then([&found](MapObjectPartyGuest* guest) { found = guest; });
    EXPECT_EQ(found, nullptr) << "the second guest is still queued";

    Frames(80);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->PartyGuest->Id, 2);
}

TEST_F(MapPartyTest, ANewGuestAndTheMainGuestStageEachAddOneGuest)
{
    RunParty(0);
    ASSERT_TRUE(LoadParty());

    EventController::TriggerEvent(PartyEvents::NewGuest(Guest(7)));
    // Made without Guest(), so it is not linked to Party_ and the map must leave it out.
    auto stranger = std::make_shared<PartyGuest>();
    stranger->Id = 8;
    EventController::TriggerEvent(PartyEvents::NewGuest(stranger));
    Party_->Progress->Stage = PartyStage::MainGuest;
    // The event carries a copy with the same stage. The map has to tell its own progress by the
    // object, not by its values, so only the events below that carry Party_->Progress itself
    // count.
    EventController::TriggerEvent(PartyEvents::StageChanged(std::make_shared<PartyProgress>(*Party_->Progress)));
    Frames(80);
    EXPECT_EQ(GuestIds(), std::vector<int>{7}) << "a guest of another party and another progress are not this party's";

    EventController::TriggerEvent(PartyEvents::StageChanged(Party_->Progress));
    Frames(80);
    EventController::TriggerEvent(PartyEvents::StageChanged(Party_->Progress));
    Frames(80);
    EXPECT_EQ(GuestIds(), (std::vector<int>{7, 99})) << "one main guest";
}

TEST_F(MapPartyTest, AServerStageChangeOnThePartyIslandIsRaisedBeforeItsEndTimeApplies)
{
    RunParty(0);
    // RunParty(0) made no other guests, so the front one is the main guest.
    Party_->AllGuests.front()->IslandId = PARTY_AREA;
    ASSERT_TRUE(LoadParty());
    std::vector<std::int64_t> endTimes;
    // Kept in a variable because the same delegate is needed again to remove the listener, which
    // refers to the local `endTimes`.
    const EventController::EventDelegate<PartyEvents::StageChanged> listener(
        this, [&endTimes](const PartyEvents::StageChanged& e) { endTimes.push_back(e.Progress->LastTime); });
    EventController::AddListener(listener);
    const auto record = engine::json::FromText<PartyProgressData>(R"({"stage": 1, "stars": 4, "last_calc": 5000})");
    ASSERT_TRUE(record.has_value());

    Party_->Progress->Update(&*record);
    // The second update brings the stage the party already has and must raise nothing. The first
    // event sees LastTime 0 and only then does 5000 apply; a second event would have added 5000 to
    // the list.
    Party_->Progress->Update(&*record);
    Frames(80);
    EventController::RemoveListener(listener);

    EXPECT_EQ(endTimes, std::vector<std::int64_t>{0}) << "once, before \"last_calc\" applies";
    EXPECT_EQ(Party_->Progress->Stars, 4) << "no local stage change ran";
    EXPECT_EQ(Party_->Progress->LastTime, 5000);
    EXPECT_EQ(GuestIds(), std::vector<int>{99}) << "the main guest comes to the island";
}

TEST_F(MapPartyTest, TheGuestWhoseTaskCanBeCompletedGetsItsBigBubble)
{
    RunParty(2);
    for (const auto& guest : Party_->Guests()) {
        auto task = std::make_shared<GuestTask>();
        task->Type = GuestTask::Food;
        // Both guests have a Food task, but guest 2 wants eggs and guest 1 milk. Only eggs are
        // given to the user below, so the type alone does not decide which guest is shown.
        task->Price = {ItemCount(guest->Id == 2 ? EGG : MILK, 3)};
        guest->SubTasks.push_back(task);
        task->Init(guest.get());
    }
    std::map<int, int> eggs{{EGG, 1}};
    Game::User->Items->Update(&eggs, 1);
    ASSERT_TRUE(LoadParty());
    // 1.6 s bring the second guest too; without it bubbleOf(2) would return null and the calls on
    // it would fail.
    Frames(80);
    auto bubbleOf = [](int id) {
        for (MapObject* object : Shown().MapObjects()) {
            if (auto* guest = dynamic_cast<MapObjectPartyGuest*>(object); guest != nullptr && guest->PartyGuest->Id == id) {
                return guest->BubbleComp();
            }
        }
        // The cast gives both returns of the lambda the same type, which its deduced return type
        // requires; a plain nullptr would not compile.
        return static_cast<MapObjectPartyGuestBubbleComponent*>(nullptr);
    };

    // Guest 2 walks about by an idle script of its own.
    MapObjectPersComponent* walker = bubbleOf(2)->GuestMapObject()->GetMapComponent<MapObjectPersComponent>();
    ASSERT_NE(walker, nullptr);
    auto walk = std::make_shared<NPCScript>(90, NPCScript::SCRIPT_TYPE_AUTO_RUN);
    walk->AddNode({std::make_shared<test::HoldStep>(), 1});
    auto idle = ScriptEmployerBase::Of(walk, walker->SharedCommandController());
    walker->TrySetNewEmployer(idle);
    ASSERT_EQ(walker->CurrentEmployer(), idle.get());

    Shown().ShowGuestCanComplete(GuestTask::Spa);
    Frame();
    EXPECT_FALSE(bubbleOf(2)->IsBig()) << "no spa task can be completed";
    // The script is still running after the Spa call, so the END seen at the close comes from the
    // Food call.
    EXPECT_NE(idle->LastStatus, ScriptEmployerBase::END);
    Shown().ShowGuestCanComplete(GuestTask::Food);
    Frame();
    EXPECT_FALSE(bubbleOf(1)->IsBig());
    EXPECT_TRUE(bubbleOf(2)->IsBig());
    EXPECT_EQ(idle->LastStatus, ScriptEmployerBase::END) << "the shown guest stops its idle walk";
}

TEST_F(MapPartyTest, TheMainTimersEndIsRaisedOnceAndOnlyOnThePartyIsland)
{
    RunParty(1);
    Party_->AllGuests.front()->IslandId = PARTY_AREA;
    // The end is already a second past when the listeners are added, so only being off the island
    // can hold the event back.
    Party_->TimeEnd = GameTime::Now() - 1;
    int ends = 0;
    engine::Disposable counted = Party_->TimerEnd.Subscribe([&ends] { ++ends; });
    Party_->AddListeners();
    Frames(150);
    EXPECT_EQ(ends, 0) << "off the island the end waits";

    ASSERT_TRUE(LoadParty());
    Frames(150);
    EXPECT_EQ(ends, 1);
    // Another 3 s with the end still in the past would show a timer that fires again.
    Frames(150);
    EXPECT_EQ(ends, 1) << "the timer stopped with the end";
    Party_->RemoveListeners();
    // Party_ outlives this test body, so the subscription that counts into the local `ends` is
    // closed before it goes.
    counted.Dispose();
}

TEST_F(MapPartyTest, WithoutARunningPartyTheMapMakesNoGuestsAndIgnoresThePartysEvents)
{
    // Created before the load, because the load's own warning is one of those counted.
    LogRecord log;
    ASSERT_TRUE(LoadParty());
    EXPECT_EQ(Shown().party, nullptr);

    Shown().CreateGuests(true);
    // Party_ is null here, so this guest's party is null just like the map's. Comparing the two
    // would find a match; the map has to notice first that it has no party.
    EventController::TriggerEvent(PartyEvents::NewGuest(Guest(7)));
    EventController::TriggerEvent(PartyEvents::StageChanged(std::make_shared<PartyProgress>()));
    Shown().ShowGuestCanComplete(GuestTask::Food);
    Frames(80);

    EXPECT_TRUE(GuestIds().empty());
    const std::vector<std::string> warnings = log.Texts(engine::LogLevel::Warning);
    const auto ignored = std::count_if(warnings.begin(), warnings.end(),
        [](const std::string& text) { return text.find("[MapParty] No party offer is running") != std::string::npos; });
    EXPECT_EQ(ignored, 5) << "the load, the guests, the new guest, the stage change and the camera are each logged";
    EXPECT_NE(Shown().Player.Get(), nullptr) << "the map itself is shown";
}

} // namespace
