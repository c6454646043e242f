/*
 * Builds the HUD's feature buttons one at a time on bare nodes and checks when each shows itself,
 * its mark and its text. A test puts the state a button reads into the `Game` globals, then calls
 * the button's update method or raises the event it listens to, and looks at the nodes it wired by
 * hand. Chat and story energy are replaced by small subclasses whose numbers the test picks.
 * Because the globals outlive a test, state that could disturb a later one is reset at the end,
 * and the event controller has to exist before a button's Init() subscribes to it.
 */
#include "game/GameLoopFixture.h"
#include "game/UI/HUD/Offers/OffersFixture.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Static/Settings.h"
#include "UI/HUD/BasicAlarmButton.h"
#include "UI/HUD/ButtonBuffs.h"
#include "UI/HUD/ButtonStoryMap.h"
#include "UI/HUD/ChatAlarmController.h"
#include "UI/HUD/FPAlarmController.h"
#include "UI/HUD/InviteFriendsButton.h"
#include "UI/HUD/SettingsButton.h"
#include "UI/HUD/TrainAlarmButton.h"
#include "User/Buffs/UserBuff.h"
#include "User/Buffs/UserBuffs.h"
#include "User/Chat/UserChat.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/Offers/InviteFriends/UserOfferInviteFriends.h"
#include "User/Offers/UserOffers.h"
#include "User/Story/UserStoryEnergy.h"

#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace test {
namespace {

// A chat whose news a test sets.
class FakeChat : public UserChat {
public:
    // The defaults describe a player outside a community with nothing new, so a test sets only
    // what its case is about.
    bool Member = false;
    int Messages = 0, PlayerNotifications = 0, AllNotifications = 0, ItemRequests = 0, Wishes = 0;
    bool CanTake = false;
    int Invites = 0, Requests = 0, Notices = 0;

    bool InCommunity() const override { return Member; }
    int GetNewMessagesCount() const override { return Messages; }
    int GetNewNotificationsCount(bool forCurrentPlayer) const override
    {
        // Two separate numbers, so that the sum shows whether the button asks for both kinds.
        return forCurrentPlayer ? PlayerNotifications : AllNotifications;
    }
    int GetNewItemRequestsCount() const override { return ItemRequests; }
    // Only the active wishes of others count.
    int GetNewWishesCount(bool activeOnly, bool playerWishes) const override
    {
        // A call with other arguments gets 1000, which would turn every mark on and its number
        // into "99+", so a wrong question cannot go unnoticed.
        return activeOnly && !playerWishes ? Wishes : 1000;
    }
    bool CanTakeMyRequest() const override { return CanTake; }
    int GetNewInvitesCount() const override { return Invites; }
    int GetNewRequestsCount() const override { return Requests; }
    int GetNewNoticesCount() const override { return Notices; }
};

class FixedStoryEnergy : public UserStoryEnergy {
public:
    // `MaxEnergy` belongs to the base class, so it is assigned in the body and not in the
    // initializer list.
    FixedStoryEnergy(int energy, int maxEnergy) : _energy(energy) { MaxEnergy = maxEnergy; }
    // The number depends on nothing but the constructor and RemoveEnergy(), so the clock cannot
    // change it during a test.
    int Energy() const override { return _energy; }
    void RemoveEnergy(int count) override { _energy -= count; }
    void OpenEnergyWindow(bool) override {}

private:
    int _energy;
};

class FeatureButtonsTest : public OffersFixture {
protected:
    template <class T>
    T& MakeButton(const char* name)
    {
        engine::GameObject& node = engine::GameObject::Create(name, ContentNode);
        // The rect transform is put on the node before the button, so the button finds it there
        // from its start.
        engine::RectTransform::Ensure(node);
        return node.AddComponent<T>();
    }

    static void ApplyOffers(const std::string& section)
    {
        // A malformed section throws here and fails the test. Update() takes a pointer to this
        // local value, which lives until the call returns.
        auto json = nlohmann::ordered_json::parse(section);
        Game::User->Offers->Update(&json, false);
    }

    ChatAlarmController& MakeChatButton()
    {
        auto& button = MakeButton<ChatAlarmController>("chatButton");
        button.alarm = &engine::GameObject::Create("alarm", &button.GetGameObject());
        // The number is a child of the mark, so hiding the mark hides the number with it.
        button.countText = &engine::GameObject::Create("count", button.alarm.Get()).AddComponent<engine::Text>();
        return button;
    }

    // `more` is pasted in behind the time, so it must begin with a comma or be empty: `, "prg": 3`
    // gives one record 50 with that field added. The time lies 1000 past the fixture's start.
    static std::string InviteRecord(const char* more)
    {
        return R"({"50": {"id": 50, "type": "frnd", "tm": )" + std::to_string(CLOCK_START + 1000) + more + "}}";
    }
};

// A half turn in 1.5 s is 120 degrees a second, and the tolerance of 3 degrees is 0.025 s of it.
// At 1.25 s the angle is 150; at 1.75 s the loop is 0.25 s into its second round, at about 30.
// Without the snap back it would be 210.
TEST_F(FeatureButtonsTest, TheGearSpinsOnceAtATimeAndRestsAtZeroWhenStopped)
{
    auto& button = MakeButton<SettingsButton>("btnSettings");
    engine::GameObject& gear = engine::GameObject::Create("gear", &button.GetGameObject());
    button.gear = &gear.AddComponent<engine::Image>();

    button.StartGearAnimation();
    Seconds(0.75f);
    EXPECT_NEAR(gear.GetTransform().LocalRotation(), 90.0f, 3.0f) << "a linear half turn in 1.5 s";
    button.StartGearAnimation();
    Seconds(0.5f);
    EXPECT_NEAR(gear.GetTransform().LocalRotation(), 150.0f, 3.0f) << "a second start does not restart the spin";
    Seconds(0.5f);
    EXPECT_LT(gear.GetTransform().LocalRotation(), 60.0f) << "the turn snaps back and loops";
    EXPECT_TRUE(button.IsSpinning());

    button.StopGearAnimation();
    EXPECT_FLOAT_EQ(gear.GetTransform().LocalRotation(), 0.0f);
    // More time passes after the stop, so a spin that was only set to zero and still ran would
    // show itself.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(gear.GetTransform().LocalRotation(), 0.0f);
    EXPECT_FALSE(button.IsSpinning());
}

TEST_F(FeatureButtonsTest, AlarmButtonsShowTheirMarkExactlyWhenAsked)
{
    auto& train = MakeButton<TrainAlarmButton>("btnTrain");
    train.alarm = &engine::GameObject::Create("alarm", &train.GetGameObject());
    // The third value shows that the mark comes back after it has been hidden.
    for (bool needAlarm : {true, false, true}) {
        train.UpdateAlarm(needAlarm);
        EXPECT_EQ(train.alarm->ActiveSelf(), needAlarm);
    }
    // No expectation follows: it is enough that the call returns for a button that was given no
    // mark.
    MakeButton<BasicAlarmButton>("btnPlain").UpdateAlarm(true);
}

// Three states in turn: no list at all, an empty list, and a list with one running buff. The null
// list comes first because the button must not read through it.
TEST_F(FeatureButtonsTest, TheBuffsShinePlaysWhileABuffRuns)
{
    auto& button = MakeButton<ButtonBuffs>("btnBuffs");
    engine::GameObject& shine = engine::GameObject::Create("shine", &button.GetGameObject());
    button.shineAnimation = &shine.AddComponent<engine::SkeletonGraphic>();
    button.UpdateButtonShine();
    EXPECT_FALSE(shine.ActiveSelf()) << "a player without a buffs list";

    Game::User->Buffs = std::make_shared<UserBuffs>();
    button.UpdateButtonShine();
    EXPECT_FALSE(shine.ActiveSelf());
    // The buff ends 100 after the fixture's start, so it is still running. The button does not
    // learn of it by itself here; the shine changes with the next UpdateButtonShine().
    Game::User->Buffs->Active.push_back(UserBuff::Of(nullptr, CLOCK_START + 100));
    button.UpdateButtonShine();
    EXPECT_TRUE(shine.ActiveSelf());
    Game::User->Buffs.reset();
}

TEST_F(FeatureButtonsTest, InviteFriendsShowsWithItsOfferUnlessLockedAndMarksRewards)
{
    // Needed before Init(), which makes the button listen for events.
    EventController::Create();
    auto& button = MakeButton<InviteFriendsButton>("btnInviteFriends");
    button.alarm = &engine::GameObject::Create("alarm", &button.GetGameObject());
    button.Init();
    EXPECT_FALSE(button.GetGameObject().ActiveSelf()) << "no offer";
    button.LockActive(false);
    EXPECT_FALSE(button.GetGameObject().ActiveSelf()) << "unlocking shows it only with the offer";

    // An offer with a need of 3 and progress 1: enough to show the button, too little for its
    // mark.
    ApplyOffers(InviteRecord(R"(, "rits": [{"id": 1, "cnt": 5}], "need": 3, "prg": 1)"));
    button.CheckActive();
    EXPECT_TRUE(button.GetGameObject().ActiveSelf());
    EXPECT_FALSE(button.alarm->ActiveSelf()) << "one of three invitations";

    // The lock and the offer are two separate conditions and both must allow the button. The offer
    // stays in place here, so unlocking brings the button back at once.
    button.LockActive(true);
    EXPECT_FALSE(button.GetGameObject().ActiveSelf()) << "locked hides it while the offer exists";
    button.LockActive(false);
    EXPECT_TRUE(button.GetGameObject().ActiveSelf());

    // No CheckActive() follows, so the mark has to turn on through the update itself. The progress
    // goes from 1 to 3, the need given in the first record.
    ApplyOffers(InviteRecord(R"(, "prg": 3)"));
    EXPECT_TRUE(button.alarm->ActiveSelf()) << "the offer's update reaches the button: the invitations reached the need";
    // Without a network the joined friend's profile fetch ends at once, so the update is raised now.
    Game::Network.reset();
    // Progress is back at 0, so the joined friend alone is the reason for the mark.
    ApplyOffers(InviteRecord(R"(, "prg": 0, "new_friends": ["42"])"));
    EXPECT_TRUE(button.alarm->ActiveSelf()) << "a newly joined friend brings a reward";

    // Recording starts after the updates, so the warnings looked through below come from the tap.
    LogRecord log;
    button.onClick().OnNext(engine::Unit{});
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
        [](const std::string& text) { return text.find("OfferInviteFriendsWindow") != std::string::npos; }))
        << "the tap asks for the offer's window, which does not exist here";
}

TEST_F(FeatureButtonsTest, TheChatMarkCountsWhatIsNewAndCapsTheNumber)
{
    struct Case {
        const char* Name;
        FakeChat Chat;
        bool Alarm;
        std::string Label;
    };
    // The base of the cases within a community. `with` copies it for each case, so a change made
    // for one never reaches another.
    FakeChat member;
    member.Member = true;
    auto with = [member](auto change) {
        FakeChat chat = member;
        change(chat);
        return chat;
    };
    // The label is "!" whenever the count is zero, even while the mark is hidden. The number
    // appears from 1 to 99 and "99+" above that.
    const Case cases[] = {
        {"nothing new", member, false, "!"},
        {"a request to take gives a mark without a count", with([](FakeChat& c) { c.CanTake = true; }), true, "!"},
        {"someone gave to the player's request", with([](FakeChat& c) { c.SomeonePutToMyItemRequest = true; }), true, "!"},
        {"every kind adds up", with([](FakeChat& c) {
             // All eight numbers differ, and 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 = 36. Leaving one out
             // or counting one twice would give another sum.
             c.Messages = 1, c.PlayerNotifications = 2, c.AllNotifications = 3, c.ItemRequests = 4, c.Wishes = 5;
             c.Invites = 6, c.Requests = 7, c.Notices = 8;
         }), true, "36"},
        {"99 is shown as it is", with([](FakeChat& c) { c.Messages = 99; }), true, "99"},
        {"above 99 is capped", with([](FakeChat& c) { c.Messages = 150; }), true, "99+"},
        {"outside a community only invites, requests and notices count",
            [] {
                FakeChat c;
                // The 5 messages and the request to take are ignored without a community; only the
                // 2 invites are left.
                c.Messages = 5, c.CanTake = true, c.Invites = 2;
                return c;
            }(),
            true, "2"},
    };
    auto& button = MakeChatButton();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case replaces the whole chat, and CheckAlarm() must read the current one. Init() is
        // not called here, so the button does not listen to a chat that is about to be replaced.
        Game::User->Chat = std::make_shared<FakeChat>(c.Chat);
        button.CheckAlarm();
        EXPECT_EQ(button.alarm->ActiveSelf(), c.Alarm);
        EXPECT_EQ(button.countText->GetText(), c.Label);
    }
}

TEST_F(FeatureButtonsTest, TheChatMarkFollowsTheChatsNewsAndTheWishesUntilTheButtonGoes)
{
    EventController::Create();
    // The local pointer keeps the chat alive to the end of the test, so its events can still be
    // raised after the button is gone.
    auto chat = std::make_shared<FakeChat>();
    Game::User->Chat = chat;
    auto& button = MakeChatButton();
    button.Init();
    EXPECT_FALSE(button.alarm->ActiveSelf());

    chat->Invites = 1;
    // The event carries null: the button has to take its number from the chat's counters and not
    // from what the event brings.
    chat->OnNewCommunityInvite.Invoke(nullptr);
    EXPECT_EQ(button.countText->GetText(), "1");
    chat->Invites = 3;
    // The wishes reach the button by the event controller and not by the chat, so this is a second
    // subscription with its own need to end.
    EventController::TriggerEvent(GameEvents::UsersWishesUpdated{});
    EXPECT_EQ(button.countText->GetText(), "3");
    // Init() may be called again on the same button, which must go on following the chat
    // afterwards.
    button.Init();
    chat->Invites = 4;
    chat->OnNewMessageReceived.Invoke(nullptr);
    EXPECT_EQ(button.countText->GetText(), "4") << "a second init listens once more, not twice";

    // Destroyed at once and not at the end of a frame. The two events after it have no
    // expectation; a subscription still in place would call into the destroyed button.
    engine::Object::DestroyImmediate(&button.GetGameObject());
    chat->OnNewMessageReceived.Invoke(nullptr);
    EventController::TriggerEvent(GameEvents::UsersWishesUpdated{});
    Game::User->Chat.reset();
}

TEST_F(FeatureButtonsTest, TheFarmerPassButtonIsDrawnWithAPassOrByLevelAndShowsItsMark)
{
    // Own settings, so that the needed level can be moved around the player's level 1: a need of 2
    // keeps the button away, a need of 1 opens it.
    Game::Static->Settings = std::make_shared<Settings>();
    Game::Static->Settings->LEVEL_NEED_FARMER_PASS = 2;
    EXPECT_FALSE(FPAlarmController::NeedDraw()) << "level 1, no pass";
    // While the needed level is still 2, only the pass can be the reason to draw. It is a static,
    // so it is cleared again before the level is tried alone.
    UserOfferFarmerPass::CUR_FARMER_PASS = std::make_shared<UserOfferFarmerPass>(7);
    EXPECT_TRUE(FPAlarmController::NeedDraw());
    UserOfferFarmerPass::CUR_FARMER_PASS.reset();
    Game::Static->Settings->LEVEL_NEED_FARMER_PASS = 1;
    EXPECT_TRUE(FPAlarmController::NeedDraw()) << "the level opens it";

    auto& button = MakeButton<FPAlarmController>("farmerPassButton");
    button.alarm = &engine::GameObject::Create("alarm", &button.GetGameObject());
    // Init() comes before the first SetAlarm(), and the mark then simply follows the value it is
    // given.
    button.Init();
    for (bool alarm : {true, false}) {
        button.SetAlarm(alarm);
        EXPECT_EQ(button.alarm->ActiveSelf(), alarm);
    }
}

TEST_F(FeatureButtonsTest, TheStoryMapShowsTheEnergyAgainstItsMaximumOnlyWhenAsked)
{
    auto& button = MakeButton<ButtonStoryMap>("btnMap");
    button.alarmIcon = &engine::GameObject::Create("alarmIcon", &button.GetGameObject());
    button.energyContainer = &engine::GameObject::Create("energyContainer", &button.GetGameObject());
    button.energyMap = &engine::GameObject::Create("energyMap", button.energyContainer.Get()).AddComponent<engine::Text>();
    struct Case {
        int Energy, Max;
        std::string Text;
        engine::Color Color;
    };
    // Below the maximum both numbers are shown; from the maximum on only the energy, so 20 of 20
    // reads "20" and 25 of 20 reads "25". Zero has a colour of its own, and a full and an overfull
    // store share one.
    for (const Case& c : {Case{0, 20, "0/20", ButtonStoryMap::EMPTY_COLOR}, Case{5, 20, "5/20", ButtonStoryMap::NORMAL_COLOR},
             Case{20, 20, "20", ButtonStoryMap::FULL_COLOR}, Case{25, 20, "25", ButtonStoryMap::FULL_COLOR}}) {
        SCOPED_TRACE(c.Text);
        Game::User->StoryEnergy = std::make_shared<FixedStoryEnergy>(c.Energy, c.Max);
        button.UpdateIndicators(true);
        EXPECT_TRUE(button.energyContainer->ActiveSelf());
        EXPECT_EQ(button.energyMap->GetText(), c.Text);
        EXPECT_EQ(button.energyMap->GetColor(), c.Color);
    }
    // The last energy was 25 of 20, so there is something to show, and only the argument hides it.
    button.UpdateIndicators(false);
    EXPECT_FALSE(button.energyContainer->ActiveSelf());
    EXPECT_FALSE(button.alarmIcon->ActiveSelf());
    // The opposite case: the indicators are asked for, but without story energy the container must
    // stay hidden and the null must not be read.
    Game::User->StoryEnergy.reset();
    button.UpdateIndicators(true);
    EXPECT_FALSE(button.energyContainer->ActiveSelf()) << "no story energy to show";
}

TEST_F(FeatureButtonsTest, TheStoryMapMarkFollowsTheStoryRuleWhileTheIndicatorsShow)
{
    auto& button = MakeButton<ButtonStoryMap>("btnMap");
    button.alarmIcon = &engine::GameObject::Create("alarmIcon", &button.GetGameObject());
    // The rule is a static shared by all these buttons, so it is saved here and put back at the
    // end. The assertion comes before the first change, so a failure there leaves nothing to
    // restore.
    const std::function<bool()> storyRule = ButtonStoryMap::NeedMapBtnAlarm;
    ASSERT_TRUE(storyRule) << "the story controller's rule is the button's own";
    ButtonStoryMap::NeedMapBtnAlarm = nullptr;
    button.UpdateIndicators(true);
    EXPECT_FALSE(button.alarmIcon->ActiveSelf()) << "no rule, no mark";

    bool news = true;
    // The rule refers to the local `news`, so it must not outlive the test; the last line replaces
    // it.
    ButtonStoryMap::NeedMapBtnAlarm = [&news] { return news; };
    button.UpdateIndicators(true);
    EXPECT_TRUE(button.alarmIcon->ActiveSelf());
    // `news` is still true, so the mark goes off only because the indicators do. The next step
    // turns this round: indicators on, no news.
    button.UpdateIndicators(false);
    EXPECT_FALSE(button.alarmIcon->ActiveSelf()) << "hidden indicators hide the mark";
    news = false;
    button.UpdateIndicators(true);
    EXPECT_FALSE(button.alarmIcon->ActiveSelf());
    ButtonStoryMap::NeedMapBtnAlarm = storyRule;
}

} // namespace
} // namespace test
