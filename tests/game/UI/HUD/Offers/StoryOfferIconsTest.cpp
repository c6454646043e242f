/*
 * Checks the icons that story and event offers make: their kind, their badge, their lamps and the
 * messages in their bubble. A test registers a template with RegisterIcon, lets the offer build
 * its icon through IconOf, then changes the offer's state and passes on the news by a user update,
 * a collected drop or a timer tick. Icons hear user updates only after AddListeners, which the
 * tests call themselves. One message at a time is shown, so PlayOut clears the old one before the
 * next is checked. An icon that looks its offer up in the player's list needs it put there with
 * Owned.
 */
#include "game/UI/HUD/Offers/OffersFixture.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/DropController.h"
#include "UI/HUD/Offers/OfferIconFlowers.h"
#include "UI/HUD/Offers/OfferIconMeta2.h"
#include "UI/HUD/Offers/OfferIconMeta5.h"
#include "UI/HUD/Offers/OfferIconMeta6.h"
#include "UI/HUD/Offers/OfferIconOnlineBonus.h"
#include "UI/HUD/Offers/OfferIconParty.h"
#include "UI/HUD/Offers/OfferIconProgressGO.h"
#include "UI/HUD/Offers/OfferIconSvetofor.h"
#include "UI/HUD/Offers/StoryOfferIconCircus.h"
#include "UI/HUD/Offers/StoryOfferIconMeta1.h"
#include "UI/HUD/Offers/StoryOfferIconMeta4.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Offers/UserOfferOnlineBonus.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferCircus.h"
#include "User/Offers/UserStoryOfferMeta1.h"
#include "User/Offers/UserStoryOfferMeta2.h"
#include "User/Offers/UserStoryOfferMeta2Task.h"
#include "User/Offers/UserStoryOfferMeta5.h"
#include "User/Offers/UserStoryOfferMeta6.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "User/Offers/UserStoryOfferTortoise.h"
#include "User/Story/UserStories.h"
#include "User/Expedition/UserExpedition.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace test {
namespace {

// Equals the number of tasks in the tortoise test, where all five ended tasks have to light the
// whole row.
constexpr int LAMPS = 5;
// The island the tasks lie on. The test of the repeated story message relies on the player not
// being there.
constexpr int TASK_ISLAND = 7;
// The moment a message starts to move back plus the time that takes, which is how long one message
// occupies the bubble.
constexpr float MESSAGE_TIME = OfferIconProgressGO::MOVE_BACK_AT + OfferIconProgressGO::MOVE_BACK_TIME;

// True for T and for kinds derived from it, so it does not prove the exact class.
template <class T>
bool IsA(OfferIcon& icon)
{
    return dynamic_cast<T*>(&icon) != nullptr;
}

class StoryOfferIconsTest : public OffersFixture {
protected:
    StoryOfferIconsTest() { EventController::Create(); }

    // The template of an icon kind: a badge, a bubble with its markers, a row
    // of five lamps (given to the kind by `bindLamps`), a slider and a done panel.
    template <class T>
    static void RegisterIcon(std::string path, std::function<void(T&, OfferIconSvetofor&)> bindLamps = {})
    {
        // The builder is kept after this function returns, so it holds its own copy of bindLamps.
        engine::Resources::Register(std::move(path), [bindLamps](engine::GameObject& root) {
            // Inactive until the label, button, alarm, bubble and lamps are wired, because the
            // icon component is added first and finds none of them yet.
            root.SetActive(false);
            engine::RectTransform::Ensure(root);
            auto& icon = root.AddComponent<T>();
            icon.timeText = &engine::GameObject::Create("time", &root).AddComponent<engine::Text>();
            icon.button = &root.AddComponent<BasicButton>();
            icon.alarmPanel = &engine::GameObject::Create("alarm", &root);
            // Off from the start, so a badge seen later was switched on by the icon itself.
            icon.alarmPanel->SetActive(false);
            icon.progressGO = &MakeBubble(root);
            auto& lamps = engine::GameObject::Create("progress", &root).AddComponent<OfferIconSvetofor>();
            for (int index = 0; index < LAMPS; ++index) {
                engine::GameObject& node = engine::GameObject::Create("pipka", &lamps.GetGameObject());
                auto& pipka = node.AddComponent<OfferIconSvetoforPipka>();
                pipka.Active = &engine::GameObject::Create("Active", &node);
                pipka.Inactive = &engine::GameObject::Create("Inactive", &node);
                // The lamps are listed in creation order, so position 0 in the list is also the
                // first child.
                lamps.Pipki.emplace_back(&pipka);
            }
            // The kinds keep the lamps in differently named fields, progressObject or
            // progressOfferIconSvetofor, so the caller does the binding. Without a function the
            // lamps exist but the icon does not know them.
            if (bindLamps) {
                bindLamps(icon, lamps);
            }
            root.SetActive(true);
        });
    }

    // The text hangs under the arrow and moves along with it, while the start and target markers
    // are the arrow's siblings and stay in place. The node is returned, not the component, because
    // progressGO takes the object.
    static engine::GameObject& MakeBubble(engine::GameObject& root)
    {
        engine::GameObject& node = engine::GameObject::Create("progressGO", &root);
        engine::RectTransform::Ensure(node);
        auto& bubble = node.AddComponent<OfferIconProgressGO>();
        engine::GameObject& arrow = engine::GameObject::Create("arrow", &node);
        bubble.arrow = &engine::RectTransform::Ensure(arrow);
        bubble.text = &engine::GameObject::Create("text", &arrow).AddComponent<engine::Text>();
        bubble.startPos = &engine::GameObject::Create("startPos", &node).GetTransform();
        bubble.targetPos = &engine::GameObject::Create("targetPos", &node).GetTransform();
        return node;
    }

    template <class T>
    static T* IconOf(UserOffer& offer)
    {
        OfferIcon* made = nullptr;
        // Relies on the promise settling inside this call: the callback writes to a local
        // variable, which is gone after the return. The result is null if the icon was refused, or
        // if it is not a T.
        offer.GetIcon().Done([&made](OfferIcon* icon) { made = icon; }, [](const std::exception_ptr&) {});
        return dynamic_cast<T*>(made);
    }

    template <class Offer>
    static std::shared_ptr<Offer> Owned(std::shared_ptr<Offer> offer)
    {
        // For icons that find their offer through the player's list, not just through their data.
        // The same pointer comes back, so the call can wrap the offer's creation.
        Game::User->Offers->All.push_back(offer);
        return offer;
    }

    // A task whose kind rules are off: the icons read only its status and island.
    class PlainTask : public UserStoryOfferAbstractTask {
    public:
        using UserStoryOfferAbstractTask::UserStoryOfferAbstractTask;
        bool IsEnabled() const override { return false; }
        bool IsLast() const override { return false; }
        bool IsCurrent() const override { return false; }
    };

    // The status strings used are "" for a task not begun, "active" and "end"; the island matters
    // only to icons that compare it with the player's.
    static std::shared_ptr<UserStoryOfferAbstractTask> Task(int id, std::string status, int island = TASK_ISLAND)
    {
        auto task = std::make_shared<PlainTask>(id);
        task->Status = std::move(status);
        task->IslandId = island;
        return task;
    }

    // Empty when no message is showing. The icon must have a bubble, as those from RegisterIcon
    // do.
    static std::string Said(const OfferIcon& icon) { return icon.ProgressBubble()->CurrentKey(); }
    // Runs one whole message plus 0.2 seconds of margin. The cast cuts off a part of a frame at
    // most, which the margin covers.
    void PlayOut() { Frames(static_cast<int>((MESSAGE_TIME + 0.2f) / FRAME)); }
    static int Lit(const OfferIconSvetofor& lamps)
    {
        int lit = 0;
        for (const auto& pipka : lamps.Pipki) {
            lit += pipka->IsComplete() ? 1 : 0;
        }
        return lit;
    }
};

TEST_F(StoryOfferIconsTest, EachOfferMakesItsOwnIconKind)
{
    // Every template is registered before the first offer asks for its icon, since an offer finds
    // its template by path.
    RegisterIcon<StoryOfferIconMeta1>(std::string(UserStoryOfferMeta1::ICON_TEMPLATE));
    RegisterIcon<OfferIconMeta2>(std::string(UserStoryOfferMeta2::ICON_TEMPLATE));
    RegisterIcon<OfferIconMeta5>(std::string(UserStoryOfferMeta5::ICON_TEMPLATE));
    RegisterIcon<OfferIconMeta6>(std::string(UserStoryOfferMeta6::ICON_TEMPLATE));
    RegisterIcon<StoryOfferIconMeta4>(std::string(UserStoryOfferTortoise::ICON_TEMPLATE));
    RegisterIcon<StoryOfferIconCircus>(std::string(UserStoryOfferCircus::ICON_TEMPLATE));
    RegisterIcon<OfferIconFlowers>(std::string(UserOfferFlowers::ICON_TEMPLATE));
    RegisterIcon<OfferIconOnlineBonus>(std::string(UserOfferOnlineBonus::ICON_TEMPLATE));
    RegisterIcon<OfferIconParty>(std::string(UserStoryOfferParty::ICON_TEMPLATE));
    // Made through the factory from its type and end time, unlike the others, so the flowers case
    // also covers the way from data to offer class. The end lies 500 seconds after the test
    // clock's start.
    const auto flowers = UserOffers::CreateOffer(3, {{"id", 3}, {"type", "fw"}, {"tm", CLOCK_START + 500}});
    struct Case {
        std::shared_ptr<UserOffer> Offer;
        std::function<bool(OfferIcon&)> OfKind;
    };
    // Two of the offers go through Owned, so their icons can find them in the player's list. The
    // Hawaii party has no template registered for itself: it uses the one under the party's path
    // and gets the party's icon.
    const std::vector<Case> cases{
        {Owned(std::make_shared<UserStoryOfferMeta1>(1)), [](OfferIcon& i) { return IsA<StoryOfferIconMeta1>(i); }},
        {std::make_shared<UserStoryOfferMeta2>(2), [](OfferIcon& i) { return IsA<OfferIconMeta2>(i); }},
        {std::make_shared<UserStoryOfferMeta5>(4), [](OfferIcon& i) { return IsA<OfferIconMeta5>(i); }},
        {std::make_shared<UserStoryOfferMeta6>(5), [](OfferIcon& i) { return IsA<OfferIconMeta6>(i); }},
        {Owned(std::make_shared<UserStoryOfferTortoise>(6)), [](OfferIcon& i) { return IsA<StoryOfferIconMeta4>(i); }},
        {std::make_shared<UserStoryOfferCircus>(7), [](OfferIcon& i) { return IsA<StoryOfferIconCircus>(i); }},
        {flowers, [](OfferIcon& i) { return IsA<OfferIconFlowers>(i); }},
        {std::make_shared<UserOfferOnlineBonus>(8), [](OfferIcon& i) { return IsA<OfferIconOnlineBonus>(i); }},
        {std::make_shared<UserStoryOfferPartyHawaii>(9),
            [](OfferIcon& i) { return IsA<OfferIconParty>(i); }},
    };
    for (const Case& c : cases) {
        OfferIcon* icon = IconOf<OfferIcon>(*c.Offer);
        ASSERT_NE(icon, nullptr) << c.Offer->ClassName();
        EXPECT_TRUE(c.OfKind(*icon)) << c.Offer->ClassName();
        // The icon has to hold the very offer it was made from, not an equal one.
        EXPECT_EQ(icon->Data(), c.Offer.get()) << c.Offer->ClassName();
    }
}

TEST_F(StoryOfferIconsTest, AKindsIconComesFromItsOwnTemplateAndOneWithoutItsComponentIsRefused)
{
    // A later edition of the event that keeps the icon kind but has a look of its own.
    class LaterFlowers : public UserOfferFlowers {
    public:
        using UserOfferFlowers::UserOfferFlowers;
        std::string PrefabName() const override { return "Offers/OfferIconFlowersLater"; }
    };
    // The base path deliberately gets a plain OfferIcon. If the derived offer fell back to that
    // path, IconOf would return null, and the base offer used further down needs the wrong
    // component in order to be refused.
    RegisterIcon<OfferIconFlowers>("Offers/OfferIconFlowersLater");
    RegisterIcon<OfferIcon>(std::string(UserOfferFlowers::ICON_TEMPLATE));

    const auto later = std::make_shared<LaterFlowers>(3);
    auto* icon = IconOf<OfferIconFlowers>(*later);
    ASSERT_NE(icon, nullptr) << "the derived kind's own template";
    EXPECT_EQ(icon->Data(), later.get());

    bool refused = false;
    // The offer is a temporary that lives until the end of this statement, so the refusal has to
    // arrive within it to be recorded.
    std::make_shared<UserOfferFlowers>(4)->GetIcon().Done(
        [](OfferIcon*) {}, [&refused](const std::exception_ptr&) { refused = true; });
    EXPECT_TRUE(refused) << "a template without the kind's icon component";
}

TEST_F(StoryOfferIconsTest, TheZooBadgeFollowsActiveTasksAndLockedAviaries)
{
    RegisterIcon<OfferIconMeta2>(std::string(UserStoryOfferMeta2::ICON_TEMPLATE),
        [](OfferIconMeta2& icon, OfferIconSvetofor& lamps) { icon.progressObject = &lamps; });
    struct Case {
        std::string Status;
        bool AviaryUnlocked;
        bool Badge;
        int Lamps;
    };
    // An active task sets the badge whatever the aviary. An ended one keeps it only while the
    // aviary is locked, since there is still something to unlock. The lamp is lit for both active
    // and ended, so it stays at 1 in the last three cases.
    const std::vector<Case> cases{
        {"", false, false, 0}, {"active", false, true, 1}, {"end", false, true, 1}, {"end", true, false, 1}};
    constexpr int ANIMAL = 4;
    // In place before the first icon is made, because the badge depends on the aviaries recorded
    // here.
    Game::User->Expedition = std::make_shared<UserExpedition>();
    for (const Case& c : cases) {
        auto offer = std::make_shared<UserStoryOfferMeta2>(2);
        auto task = std::make_shared<UserStoryOfferMeta2Task>(1, *offer);
        task->Status = c.Status;
        // Ties the task to the aviary entry of the same key; the next line sets that entry anew
        // for each case.
        task->AnimalTypeId = ANIMAL;
        Game::User->Expedition->UnlockAviaries[ANIMAL] = c.AviaryUnlocked;
        // The second task has no status, so it adds no lamp and the expected counts come from the
        // first task alone.
        offer->Tasks = {task, Task(2, "")};
        auto* icon = IconOf<OfferIconMeta2>(*offer);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->IsShowedAlarm(), c.Badge) << c.Status << " " << c.AviaryUnlocked;
        EXPECT_EQ(Lit(*icon->progressObject), c.Lamps) << c.Status;
    }
}

TEST_F(StoryOfferIconsTest, AStoryTaskOnAnotherIslandIsToldAtOnceThenOncePerInterval)
{
    RegisterIcon<OfferIconMeta2>(std::string(UserStoryOfferMeta2::ICON_TEMPLATE));
    Game::User->UserStories = std::make_shared<UserStories>();
    auto offer = std::make_shared<UserStoryOfferMeta2>(2);
    // Task 1 has ended and task 2 has no status yet, so task 2 is the current one, and its island
    // is the one the player still has to reach.
    offer->Update({{"task", {{"1", {{"status", "end"}, {"island", TASK_ISLAND}}}, {"2", {{"island", TASK_ISLAND}}}}}});
    auto* icon = IconOf<OfferIconMeta2>(*offer);
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->currentTaskIslandNeedActive());
    EXPECT_EQ(Said(*icon), "quest_alarm_new");
    // Only from here on does the icon hear user updates; the message checked above came with the
    // making of the icon.
    icon->AddListeners();
    // Without this the first message would still be showing, and the silence expected at 60
    // seconds could not be told from it.
    PlayOut();

    // At 60 seconds the message is not yet due again, and at 121 it is. The clock moves only
    // through SetClock, so the frames played in between do not count towards the interval.
    SetClock(CLOCK_START + 60);
    Game::User->InvokeUpdateUser();
    EXPECT_EQ(Said(*icon), "");
    SetClock(CLOCK_START + 121);
    Game::User->InvokeUpdateUser();
    EXPECT_EQ(Said(*icon), "quest_alarm_new");
    PlayOut();

    icon->RemoveListeners();
    // 179 seconds after the last message another one would be due, so the silence that follows can
    // only come from the removed listeners.
    SetClock(CLOCK_START + 300);
    Game::User->InvokeUpdateUser();
    EXPECT_EQ(Said(*icon), "") << "a removed icon hears no updates";
}

TEST_F(StoryOfferIconsTest, AGroupedStoryOfferNeverSpeaks)
{
    RegisterIcon<OfferIconMeta5>(std::string(UserStoryOfferMeta5::ICON_TEMPLATE));
    class GroupedMeta5 : public UserStoryOfferMeta5 {
    public:
        using UserStoryOfferMeta5::UserStoryOfferMeta5;
        // A value here is what makes the offer grouped; everything else about it is the ordinary
        // kind with an active task, which would normally have something to say.
        std::optional<GroupOfferData> Group() const override { return GroupOfferData{false, true, 1}; }
    };
    auto offer = std::make_shared<GroupedMeta5>(4);
    offer->Tasks = {Task(1, "active")};
    auto* icon = IconOf<OfferIconMeta5>(*offer);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(Said(*icon), "");
    // The interval has been started even though nothing was said, so the offer does not become due
    // again on every update.
    EXPECT_FALSE(icon->ProgressGOController()->NeedUpdateProgressByTime()) << "its pace still advances";
    EXPECT_FALSE(icon->IsShowedAlarm()) << "the badge waits a frame";
    Frame();
    EXPECT_TRUE(icon->IsShowedAlarm());
}

TEST_F(StoryOfferIconsTest, TheTortoiseBadgeIsOffWhileThePlayerHasToReachTheTaskIsland)
{
    RegisterIcon<StoryOfferIconMeta4>(std::string(UserStoryOfferTortoise::ICON_TEMPLATE),
        [](StoryOfferIconMeta4& icon, OfferIconSvetofor& lamps) { icon.progressOfferIconSvetofor = &lamps; });
    Game::User->Settings = std::make_shared<UserSettings>();
    const auto offer = Owned(std::make_shared<UserStoryOfferTortoise>(6));
    // Tasks 1 and 2 have ended and task 3 is active, so the current task has index 2 and two lamps
    // are lit. Unlike the zoo and the circus, this kind does not light a lamp for the active task.
    offer->Update({{"task", {{"1", {{"status", "end"}}}, {"2", {{"status", "end"}}}, {"3", {{"status", "active"}}},
        {"4", nlohmann::json::object()}, {"5", nlohmann::json::object()}}}});
    auto* icon = IconOf<StoryOfferIconMeta4>(*offer);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(Lit(*icon->progressOfferIconSvetofor), 2) << "the current task's index";
    icon->AddListeners();
    struct Case {
        Meta4State State;
        bool Badge;
    };
    // The badge is off in exactly the OnIsland states of this table and on in the rest, the intro
    // and the end included.
    const std::vector<Case> cases{{Meta4State::Intro, true}, {Meta4State::Task1OnIsland, false},
        {Meta4State::Task1Active, true}, {Meta4State::Task2OnIsland, false}, {Meta4State::Task3Intro, true},
        {Meta4State::Task3OnIsland, false}, {Meta4State::Task3Active, true}, {Meta4State::Task4OnIsland, false},
        {Meta4State::Task5OnIsland, false}, {Meta4State::Task5End, true}, {Meta4State::Ended, true}};
    for (const Case& c : cases) {
        // The saved state reaches the badge with the user update that follows. The static
        // NeedShowAlarm reads the offer directly, and the two have to agree in every state.
        offer->SaveState(c.State);
        Game::User->InvokeUpdateUser();
        EXPECT_EQ(icon->IsShowedAlarm(), c.Badge) << static_cast<int>(c.State);
        EXPECT_EQ(StoryOfferIconMeta4::NeedShowAlarm(*offer), c.Badge) << static_cast<int>(c.State);
    }
    // With no task left as the current one there is no index to count up to, and the full row has
    // to light.
    for (const auto& task : offer->Tasks) {
        task->Status = "end";
    }
    Game::User->InvokeUpdateUser();
    EXPECT_EQ(Lit(*icon->progressOfferIconSvetofor), LAMPS);
}

TEST_F(StoryOfferIconsTest, AWorkshopIconStopsListeningOnceItsOfferIsGone)
{
    RegisterIcon<StoryOfferIconMeta1>(std::string(UserStoryOfferMeta1::ICON_TEMPLATE),
        [](StoryOfferIconMeta1& icon, OfferIconSvetofor& lamps) { icon.progressOfferIconSvetofor = &lamps; });
    const auto offer = Owned(std::make_shared<UserStoryOfferMeta1>(1));
    // One task ended and one active gives one lamp, since this kind counts ended tasks alone,
    // while the active task is still enough for the badge.
    offer->Tasks = {Task(1, "end"), Task(2, "active")};
    auto* icon = IconOf<StoryOfferIconMeta1>(*offer);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->timeText->Enabled());
    EXPECT_EQ(Lit(*icon->progressOfferIconSvetofor), 1) << "completed tasks only";
    EXPECT_TRUE(icon->IsShowedAlarm());
    icon->AddListeners();

    // The next update finds the offer missing from the player's list, and that is when the icon
    // stops listening. The local pointer keeps the offer itself alive meanwhile.
    Game::User->Offers->All.clear();
    Game::User->InvokeUpdateUser();
    // The offer is put back and its second task ended, so an icon that still listened would now
    // light two lamps. The lamp count staying at 1 shows that it does not.
    Game::User->Offers->All.push_back(offer);
    offer->Tasks[1]->Status = "end";
    Game::User->InvokeUpdateUser();
    EXPECT_EQ(Lit(*icon->progressOfferIconSvetofor), 1) << "the icon no longer listens";
}

TEST_F(StoryOfferIconsTest, TheCircusGreetsATaskThatHasJustBecomeActive)
{
    RegisterIcon<StoryOfferIconCircus>(std::string(UserStoryOfferCircus::ICON_TEMPLATE),
        [](StoryOfferIconCircus& icon, OfferIconSvetofor& lamps) { icon.progressObject = &lamps; });
    auto offer = std::make_shared<UserStoryOfferCircus>(7);
    // Circus tasks, since a reward waits only on a task the circus enables.
    for (int id : {1, 2}) {
        auto task = std::make_shared<UserStoryOfferCircusTask>(id, *offer);
        task->Status = id == 1 ? "end" : "";
        task->IslandId = TASK_ISLAND;
        offer->Tasks.push_back(task);
    }
    auto* icon = IconOf<StoryOfferIconCircus>(*offer);
    ASSERT_NE(icon, nullptr);
    // The first task has ended, so the icon's current task is the second, which is not active yet.
    EXPECT_EQ(icon->curTask, offer->Tasks[1].get());
    EXPECT_FALSE(icon->wasActive);
    EXPECT_EQ(Said(*icon), "") << "no reward and no new activity";
    icon->AddListeners();

    // The message depends on the change: wasActive was false when the icon was made, and the
    // update finds the task active. The lamps go to 2, one for the ended task and one for the
    // active one.
    offer->Tasks[1]->Status = "active";
    Game::User->InvokeUpdateUser();
    EXPECT_EQ(Said(*icon), "quest_alarm_progress");
    EXPECT_TRUE(icon->IsShowedAlarm());
    EXPECT_EQ(Lit(*icon->progressObject), 2);
}

TEST_F(StoryOfferIconsTest, AFlowerDropSaysRewardOnceANewDayIsDoneElseProgress)
{
    RegisterIcon<OfferIconFlowers>(std::string(UserOfferFlowers::ICON_TEMPLATE),
        [](OfferIconFlowers& icon, OfferIconSvetofor& lamps) { icon.progressObject = &lamps; });
    // In day 1, task 2 has already ended and task 1 stands at 1 of 3, so the day is not done yet
    // and the icon starts without a badge.
    const auto offer = std::dynamic_pointer_cast<UserOfferFlowers>(UserOffers::CreateOffer(3,
        {{"id", 3}, {"type", "fw"}, {"tm", CLOCK_START + 500}, {"stp", 1},
            {"week", {{"1", {{"task", {{"1", {{"cnt", 3}, {"prg", 1}}}, {"2", {{"cnt", 2}, {"end", 1}}}}}}}}}}));
    ASSERT_NE(offer, nullptr);
    auto* icon = IconOf<OfferIconFlowers>(*offer);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->IsShowedAlarm());
    const auto flower = Game::Static->Items->Get(PANDA_1);
    // The icon tells flowers by the item's type, so this item is turned into one; the token keeps
    // its own type and is passed over.
    flower->Type = "fw_items";

    icon->OnDropCollected(ItemCount(Game::Static->Items->Get(FP_TOKEN), 1));
    EXPECT_EQ(Said(*icon), "") << "not a flower";
    icon->OnDropCollected(ItemCount(flower, 1));
    EXPECT_EQ(Said(*icon), "quest_alarm_progress");
    PlayOut();

    // Brings task 1 to 3 of 3. With task 2 ended already, day 1 is now done, and the next flower
    // says so.
    offer->Update({{"week", {{"1", {{"task", {{"1", {{"prg", 3}}}}}}}}}});
    icon->OnDropCollected(ItemCount(flower, 1));
    EXPECT_EQ(Said(*icon), "get_reward_title");
    // The drop alone is checked for its message; the badge is looked at after the offers' own
    // update.
    icon->OnOffersUpdated();
    EXPECT_TRUE(icon->IsShowedAlarm());
    PlayOut();
    // The number of done days has not grown since the last drop, so the reward is not announced
    // twice and the ordinary progress message returns.
    icon->OnDropCollected(ItemCount(flower, 1));
    EXPECT_EQ(Said(*icon), "quest_alarm_progress") << "the same count again";
}

TEST_F(StoryOfferIconsTest, OnlyTheEndOfTheLastFlyingFlowerDropSpeaks)
{
    RegisterIcon<OfferIconFlowers>(std::string(UserOfferFlowers::ICON_TEMPLATE));
    const auto offer = UserOffers::CreateOffer(3, {{"id", 3}, {"type", "fw"}, {"tm", CLOCK_START + 500}});
    auto* icon = IconOf<OfferIconFlowers>(*offer);
    ASSERT_NE(icon, nullptr);
    const auto flower = Game::Static->Items->Get(PANDA_1);
    flower->Type = "fw_items";
    // The icon is not handed this controller, yet it takes the flying items from it, so the
    // controller has to exist before the drop is reported.
    DropController drops;
    engine::GameObject& second = engine::GameObject::Create("flight", ContentNode);
    // One more flower in flight. While it is there, the drop that has just landed is not the last,
    // and the icon leaves the message to the one that is.
    drops.floatingItems[&second] = {&second, ItemCount(flower, 1), {}, 0};

    icon->OnDropCollected(ItemCount(flower, 1));
    EXPECT_EQ(Said(*icon), "") << "another flower is still on its way";
    // Nothing is flying any more, so the same call now counts as the end of the last drop.
    drops.floatingItems.clear();
    icon->OnDropCollected(ItemCount(flower, 1));
    EXPECT_EQ(Said(*icon), "quest_alarm_progress");
}

TEST_F(StoryOfferIconsTest, TheOnlineBonusSliderFollowsTheCurrentBoxEveryThreeSeconds)
{
    RegisterIcon<OfferIconOnlineBonus>(std::string(UserOfferOnlineBonus::ICON_TEMPLATE));
    auto offer = std::make_shared<UserOfferOnlineBonus>(8);
    // 125 seconds have passed since the start. Box 1 ends at 100 and box 2 at 200, so box 2 has
    // run 25 of its 100 seconds and the slider stands at 0.25.
    offer->Update(nlohmann::ordered_json::parse(R"({"stm": )" + std::to_string(GameTime::Now() - 125) +
        R"(, "tasks": {"1": {"s": "end", "tm": 100}, "2": {"s": "active", "tm": 200}}})"));
    OfferIcon* made = IconOf<OfferIcon>(*offer);
    auto* icon = dynamic_cast<OfferIconOnlineBonus*>(made);
    ASSERT_NE(icon, nullptr);
    // The template has no slider or done panel, so they are added to the finished icon, and
    // SetData is called again to make the icon fill them.
    auto& slider = engine::GameObject::Create("progress", &icon->GetGameObject()).AddComponent<engine::Slider>();
    icon->progress = &slider;
    icon->donePanel = &engine::GameObject::Create("donePanel", &icon->GetGameObject());
    icon->SetData(offer);
    EXPECT_FLOAT_EQ(slider.MaxValue(), 1.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    EXPECT_TRUE(icon->IsShowedAlarm());
    EXPECT_FALSE(icon->donePanel->ActiveSelf());
    icon->AddListeners();

    // Moving the start back by 25 makes 150 seconds passed, or 50 of 100 in box 2. After 2.5
    // seconds of frames the slider still has the old value; at 3.5 seconds the three-second step
    // has come and it shows 0.5.
    offer->StartTime -= 25;
    Frames(static_cast<int>(2.5f / FRAME));
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    Frames(static_cast<int>(1.0f / FRAME));
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);

    // Both boxes have ended, so the done panel replaces the badge. No frame runs in between: the
    // icon reacts to the offer's update itself and does not wait for its three-second step.
    offer->Update(nlohmann::ordered_json::parse(R"({"tasks": {"2": {"s": "end"}}})"));
    EXPECT_TRUE(icon->donePanel->ActiveSelf());
    EXPECT_FALSE(icon->IsShowedAlarm());
}

TEST_F(StoryOfferIconsTest, ThePartyBadgeFollowsTheOfferOnEveryTick)
{
    RegisterIcon<OfferIconParty>(std::string(UserStoryOfferParty::ICON_TEMPLATE));
    // Replaces the offer's own rule for the badge with a plain flag, so the test decides when
    // there is something to alarm about.
    class WaitingParty : public UserStoryOfferParty {
    public:
        using UserStoryOfferParty::UserStoryOfferParty;
        bool NeedAlarm() const override { return Waiting; }
        bool Waiting = false;
    };
    auto offer = std::make_shared<WaitingParty>(9);
    offer->Type = "party_hawaii";
    offer->TimeEnd = CLOCK_START + 90;
    auto* icon = IconOf<OfferIconParty>(*offer);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->IsShowedAlarm());
    // Setting the flag notifies nobody; the tick is what makes the icon ask the offer again and
    // refresh the time label with it.
    offer->Waiting = true;
    icon->OnTimer();
    EXPECT_TRUE(icon->IsShowedAlarm());
    EXPECT_EQ(icon->timeText->GetText(), offer->TimeLeftString());
}

} // namespace
} // namespace test
