/*
 * Drives three HUD buttons against test doubles that override queries of the player's model and
 * answer from plain fields, so a test changes the state by writing a field. Buttons are created
 * inactive, given the children they need and only then woken or initialised, because their first
 * refresh already uses those children. After that a change reaches a button through an event the
 * test invokes or through a check that repeats as time is advanced. Several waits are chosen to
 * fall just before and just after an expected moment, so their lengths matter.
 */
#include "game/UI/HUD/Offers/OffersFixture.h"

#include "Core/GameTime.h"
#include "Map/MapLoader.h"
#include "Static/Areas/Area.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/ButtonEnergyContracts.h"
#include "UI/HUD/ButtonRacing.h"
#include "UI/HUD/QuestButton.h"
#include "User/Communities/UserCommunities.h"
#include "User/EnergyContracts/UserMapEnergyContractsComponent.h"
#include "Core/GameTime.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Map/UserMap.h"
#include "User/Quests/UserQuestsAbstract.h"
#include "User/Racing/EventSchedule.h"
#include "User/Racing/EventSchedules.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserData.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <limits>
#include <optional>

namespace test {
namespace {

// Membership and the right to race are separate switches, so a member whose community may not race
// can be set up too.
class SetCommunities : public UserCommunities {
public:
    bool Member = false, CanJoin = false;
    std::shared_ptr<UserCommunity> Community() const override
    {
        // A new object is made on each call, so two results share the id "7" but are not the same
        // community object.
        return Member ? std::make_shared<UserCommunity>("7") : nullptr;
    }
    bool UserCanJoinToRacing() const override { return CanJoin; }
};

class SetRacing : public UserGlobalRacing {
public:
    std::shared_ptr<RacingCommunity> Race;
    std::shared_ptr<RacingCommunity> MyRacingCommunity() const override { return Race; }
};

// A race list with one window starting `toStart` seconds from now, or none.
std::shared_ptr<EventSchedules> RaceWindows(std::optional<std::int64_t> toStart)
{
    auto schedules = std::make_shared<EventSchedules>();
    // Without an offset the list is empty but not null.
    if (toStart) {
        auto window = std::make_shared<EventSchedule>(1, nullptr);
        window->StartTime = static_cast<int>(GameTime::Now() + *toStart);
        // The window stays open for 1000 seconds, far longer than the waits in these tests, so it
        // closes only when a test changes EndTime.
        window->EndTime = window->StartTime + 1000;
        schedules->All.push_back(window);
    }
    return schedules;
}

// CanStart fixes the answer to one query only; the slot times stay with the base class, so a test
// can raise the mark by the flag or by letting a slot run out.
class SetContracts : public UserMapEnergyContractsComponent {
public:
    bool CanStart = false;
    bool IsAnyContractCanStart() const override { return CanStart; }
};

class SetQuests : public UserQuestsAbstract {
public:
    bool ToShow = true, Done = false;
    bool HasQuestsToShow() const override { return ToShow; }
    bool HasQuestsDone() const override { return Done; }
};

class RacingContractsAndQuestButtonsTest : public OffersFixture {
protected:
    // The map loader is game-wide, so each test gets its own, and it is dropped before the base
    // fixture is torn down.
    RacingContractsAndQuestButtonsTest() { Game::MapLoader = std::make_shared<MapLoader>(); }
    ~RacingContractsAndQuestButtonsTest() override { Game::MapLoader.reset(); }

    template <class T>
    T& MakeButton(const char* name)
    {
        engine::GameObject& node = engine::GameObject::Create(name, ContentNode);
        // Switched off before the component is added, so the component does not wake while its
        // references are still empty. The test sets them and then calls Wake or the button's Init.
        node.SetActive(false);
        engine::RectTransform::Ensure(node);
        return node.AddComponent<T>();
    }

    static engine::GameObject& Wake(engine::Component& button)
    {
        button.GetGameObject().SetActive(true);
        return button.GetGameObject();
    }

    // The caller owns the map and must keep it alive for as long as it uses references to the
    // map's components.
    static std::unique_ptr<UserMap> MapOf(int areaId)
    {
        auto area = std::make_shared<Area>();
        area->SetId(areaId);
        return UserMap::Of(Game::User->Uid(), area);
    }

    QuestButton& MakeQuestButton()
    {
        auto& button = MakeButton<QuestButton>("questButton");
        engine::GameObject& node = button.GetGameObject();
        button.questsNoDone = &engine::GameObject::Create("questsNoDone", &node).AddComponent<engine::Image>();
        button.questsHasDone = &engine::GameObject::Create("questsHasDone", &node).AddComponent<engine::Image>();
        button.startPos = &engine::RectTransform::Ensure(engine::GameObject::Create("startPos", &node));
        button.targetPos = &engine::RectTransform::Ensure(engine::GameObject::Create("targetPos", &node));
        // The start position is left at x 0, so the arrow's slide runs from 0 to 150.
        button.targetPos->SetLocalPosition({150, 0, 0});
        engine::GameObject& arrow = engine::GameObject::Create("arrow", &node);
        button.arrow = &engine::RectTransform::Ensure(arrow);
        // Placed away from both ends of the slide on purpose: a later x of 0 then proves that the
        // button moved the arrow to its start.
        button.arrow->SetLocalPosition({40, 40, 0});
        // The text is a child of the arrow, so it is hidden and moved together with it.
        button.text = &engine::GameObject::Create("text", &arrow).AddComponent<engine::Text>();
        button.btn = &engine::GameObject::Create("btn", &node).AddComponent<BasicButton>();
        return button;
    }

    static float ArrowX(const QuestButton& button) { return button.arrow->LocalPosition().x; }
    static bool ArrowShown(const QuestButton& button) { return button.arrow->GetGameObject().ActiveSelf(); }
};

TEST_F(RacingContractsAndQuestButtonsTest, TheRacingMarkShowsAFinishedRaceRewardOrARaceAboutToStart)
{
    struct Case {
        const char* Name;
        bool Member, CanJoin;
        // Seconds until the race ends: 0 means it ends at this very second and counts as finished,
        // 100 means it still runs, and nullopt means there is no race record at all.
        std::optional<std::int64_t> RaceLeft;
        bool Taken;
        std::optional<std::int64_t> ScheduleToStart;
        bool Mark;
    };
    for (const Case& c : {
             // The rows show which rule wins. A finished race with its reward untaken raises the
             // mark with no window at all. A running race, or a community that may not race, keeps
             // it off even though a window starts now. In the remaining rows the window decides:
             // an offset of 0 raises the mark, while 5 or no window does not.
             Case{"no community, no schedule", false, false, std::nullopt, false, std::nullopt, false},
             Case{"no community, a race starts now", false, false, std::nullopt, false, 0, true},
             Case{"no community, a race starts later", false, false, std::nullopt, false, 5, false},
             Case{"a finished race with its reward waiting", true, true, 0, false, std::nullopt, true},
             Case{"a race still running", true, true, 100, false, 0, false},
             Case{"a finished race, reward taken, next starts now", true, true, 0, true, 0, true},
             Case{"a finished race, reward taken, nothing starting", true, true, 0, true, std::nullopt, false},
             Case{"a community under its racing lock", true, false, 0, false, 0, false},
             Case{"a community without a race record", true, true, std::nullopt, false, 0, true},
         }) {
        SCOPED_TRACE(c.Name);
        // The doubles are built anew for each row, so no membership, race or reward carries over
        // from the row before.
        auto communities = std::make_shared<SetCommunities>();
        communities->Member = c.Member;
        communities->CanJoin = c.CanJoin;
        Game::User->Communities = communities;
        auto racing = std::make_shared<SetRacing>();
        if (c.RaceLeft) {
            racing->Race = std::make_shared<RacingCommunity>("7");
            racing->Race->EndTime = GameTime::Now() + *c.RaceLeft;
            // The player joined the race; only then is a threshold reward owed.
            racing->Race->ActiveParticipants = {Game::User->Uid()};
            racing->Race->ThresholdRewardTaken = c.Taken;
        }
        Game::User->GlobalRacing = racing;
        Game::User->RacingSchedules = RaceWindows(c.ScheduleToStart);
        // The check is static and works on Game::User, so the rules are tested without creating a
        // button.
        EXPECT_EQ(ButtonRacing::NeedNotification(), c.Mark);
    }
}

TEST_F(RacingContractsAndQuestButtonsTest, TheRacingButtonChecksAtOnceAndThenEverySecond)
{
    Game::User->RacingSchedules = RaceWindows(0);
    // A reference to the window inside the player's list, so writing to it below changes what the
    // button's next check finds.
    EventSchedule& window = *Game::User->RacingSchedules->All.front();
    auto& button = MakeButton<ButtonRacing>("btnRacing");
    button._notification = &engine::GameObject::Create("notification", &button.GetGameObject());
    Wake(button);
    EXPECT_TRUE(button._notification->ActiveSelf()) << "the first check runs on waking";

    // An end time of 0 closes the window, but nothing announces it: the mark is out of date at 0.5
    // s and corrected by 1.1 s, once the one-second check has run.
    window.EndTime = 0;
    Seconds(0.5f);
    EXPECT_TRUE(button._notification->ActiveSelf());
    Seconds(0.6f);
    EXPECT_FALSE(button._notification->ActiveSelf());

    // Taken before the button is destroyed, since it is reached through the button. Only the
    // component is destroyed, so the notification object remains and can still be inspected.
    engine::GameObject* notification = button._notification.Get();
    engine::Object::DestroyImmediate(&button);
    // Opens the window again. A check that was still running would switch the mark on within the
    // next two seconds.
    window.EndTime = std::numeric_limits<int>::max();
    Seconds(2);
    EXPECT_FALSE(notification->ActiveSelf()) << "a destroyed button stops checking";
}

TEST_F(RacingContractsAndQuestButtonsTest, TheContractsMarkFollowsTheLoadedMapsContracts)
{
    auto& button = MakeButton<ButtonEnergyContracts>("btnEnergyContracts");
    engine::GameObject& mark = engine::GameObject::Create("IconImportant", &button.GetGameObject());
    button.IconImportant = &mark.AddComponent<engine::Image>();
    Wake(button);
    EXPECT_FALSE(mark.ActiveSelf()) << "no map, no contracts";

    auto island = MapOf(300);
    auto& contracts = island->AddMapComponent<SetContracts>();
    // The single slot ends ten seconds after the scripted clock's start, and CanStart is false, so
    // neither condition for the mark holds yet.
    contracts.SlotTimes = {{1, CLOCK_START + 10}};
    Game::MapLoader->MapLoadedEvent.Invoke(*island);
    EXPECT_FALSE(mark.ActiveSelf()) << "the only contract still runs";

    contracts.CanStart = true;
    // No time passes between the event and the expectation, so the refresh must come from the
    // event and not from the periodic check.
    contracts.OnUpdate.Invoke();
    EXPECT_TRUE(mark.ActiveSelf()) << "a change of the contracts refreshes at once";
    contracts.CanStart = false;
    contracts.OnUpdate.Invoke();
    EXPECT_FALSE(mark.ActiveSelf());

    // CanStart is false again and no event is invoked, so only the slot, whose end is now reached,
    // can raise the mark, and only the periodic check can notice it.
    SetClock(CLOCK_START + 10);
    Seconds(1.1f);
    EXPECT_TRUE(mark.ActiveSelf()) << "the second's check sees the slot end";

    auto farm = MapOf(1);
    Game::MapLoader->MapLoadedEvent.Invoke(*farm);
    EXPECT_FALSE(mark.ActiveSelf()) << "a map without contracts shows no mark";
    // The island map is still alive, so the reference is valid. Both ways to a refresh are tried,
    // the event and a full second's check, and neither may react to the old map.
    contracts.CanStart = true;
    contracts.OnUpdate.Invoke();
    Seconds(1.1f);
    EXPECT_FALSE(mark.ActiveSelf()) << "the previous map's contracts are no longer followed";
}

TEST_F(RacingContractsAndQuestButtonsTest, TheQuestButtonShowsWhileThereAreQuestsWithThePictureOfTheirState)
{
    auto quests = std::make_shared<SetQuests>();
    auto& button = MakeQuestButton();
    // No quest list has been assigned in this test yet. Init can be run again, and the second call
    // below picks up the list.
    button.Init();
    EXPECT_FALSE(button.GetGameObject().ActiveSelf()) << "a player without quests";

    Game::User->Quests = quests;
    button.Init();
    EXPECT_TRUE(button.GetGameObject().ActiveSelf());
    EXPECT_TRUE(button.questsNoDone->GetGameObject().ActiveSelf());
    EXPECT_FALSE(button.questsHasDone->GetGameObject().ActiveSelf());

    quests->Done = true;
    quests->EventsUpdated.Invoke();
    EXPECT_TRUE(button.questsHasDone->GetGameObject().ActiveSelf());
    EXPECT_FALSE(button.questsNoDone->GetGameObject().ActiveSelf());
    // A finished quest does not keep the button visible: Done is still true here, yet an empty
    // list of quests to show hides it.
    quests->ToShow = false;
    quests->EventsUpdated.Invoke();
    EXPECT_FALSE(button.GetGameObject().ActiveSelf());
    EXPECT_EQ(ArrowX(button), 0.0f) << "waking put the arrow at its start";
}

TEST_F(RacingContractsAndQuestButtonsTest, QuestNewsSlideTheArrowOutAndBackAndAreIgnoredOnlyDuringTheMoveOut)
{
    auto quests = std::make_shared<SetQuests>();
    Game::User->Quests = quests;
    auto& button = MakeQuestButton();
    button.Init();
    EXPECT_FALSE(ArrowShown(button)) << "at rest the arrow is hidden behind the button";

    quests->InvokeEventsNew();
    EXPECT_TRUE(ArrowShown(button));
    EXPECT_EQ(button.text->GetText(), "quest_alarm_new");
    Seconds(0.3f);
    EXPECT_EQ(ArrowX(button), 0.0f) << "the arrow waits half a second";
    EXPECT_FALSE(button.IsAnimationGoing());
    // The animation does not count as going during the wait, so this news is accepted and replaces
    // the text.
    quests->ProgressEvent.Invoke();
    EXPECT_EQ(button.text->GetText(), "quest_alarm_progress") << "news during the wait restart it";

    Seconds(0.7f);
    EXPECT_GT(ArrowX(button), 0.0f);
    EXPECT_TRUE(button.IsAnimationGoing());
    // Only 0.2 s into the move, so the finished news must change neither the text nor the running
    // animation.
    quests->InvokeFinishedEvent();
    EXPECT_EQ(button.text->GetText(), "quest_alarm_progress") << "news during the move out are ignored";

    Seconds(1.0f);
    EXPECT_NEAR(ArrowX(button), 150.0f, 1.0f) << "the elastic move settles on the target";
    Seconds(4.0f);
    EXPECT_NEAR(ArrowX(button), 0.0f, 1.0f) << "back at the start 4.8 s after the move began";
    EXPECT_FALSE(button.IsAnimationGoing());
    EXPECT_FALSE(ArrowShown(button)) << "hidden again once back";

    engine::Object::DestroyImmediate(&button.GetGameObject());
    // With a subscription left behind, this call would reach a destroyed button; the listener
    // count of zero shows that it was removed.
    quests->InvokeEventsNew();
    EXPECT_EQ(quests->EventsNew.Count(), 0u) << "a destroyed button no longer listens";
}

} // namespace
} // namespace test
