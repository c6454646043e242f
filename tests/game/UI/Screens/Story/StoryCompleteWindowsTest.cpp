// The story-complete windows: the zoo animal an end task's data names, the
// plain window's text and button, the main-reward choice of the window with
// items, its timer and its button on a story map.

#include "game/UI/Screens/StoryMapWindow/StoryMapFixture.h"

#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"
#include "User/UserSettings.h"
#include "User/UserData.h"
#include "Static/Story/Quests/EndTask.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Story/StoryCompleteWindow.h"
#include "UI/Screens/Story/StoryCompleteWithItemsWindow.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferMeta1.h"
#include "User/Offers/UserStoryOfferMeta2.h"
#include "User/Offers/UserStoryOfferMeta5.h"
#include "User/Offers/UserStoryOfferMeta6.h"
#include "User/Offers/UserStoryOfferTortoise.h"
#include "User/Quests/UserQuestLocation.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/Quests/UserTaskLocation.h"

#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Opens the two story-complete windows on a story map and checks what they show and how they
// close. The constructor loads a small set of items and entities, and EndTaskWith builds an end
// task from a data string, a time and a reward list. The tests that open a window pass that task
// with island 101 to the window's Of, run a few frames and then read the window's nodes. The
// fixture owns the task, and each call to EndTaskWith replaces the one before. A window is closed
// at the end of its case, so the next case reads its own.
class StoryCompleteWindowsTest : public test::StoryMapFixture {
protected:
    static constexpr int PUMPKIN = 871;
    static constexpr int META = 872;
    static constexpr int DECOR = 873;

    // The ids from 870 up are split by kind: 870 to 872 are items, of which only 872 has the type
    // meta_item, while 873 and 874 are decor and 875 is production. The reward tests lean on these
    // kinds, so moving an id to another group changes their expected results.
    StoryCompleteWindowsTest()
    {
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {
                "0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
                "3": {"id": 3, "#id": "Exp"}, "870": {"id": 870, "#id": "aviary_key"},
                "871": {"id": 871, "#id": "Pumpkin"}, "872": {"id": 872, "#id": "meta_star", "type": "meta_item"}}})"},
            {"entity.json", R"({"decor": {"873": {"id": 873, "#id": "story_bench", "lvls": {"1": {}}},
                "874": {"id": 874, "#id": "story_lamp", "lvls": {"1": {}}}},
                "production": {"875": {"id": 875, "#id": "story_mill", "lvls": {"1": {}}}}})"}}));
    }

    // Parameter 0 takes the time as text and parameter 1 the data, so ("x:12", 3600) gives an end
    // task with "3600" and "x:12". The rewards go on the quest, not on the task. The returned
    // reference is good only until the next call, which replaces the task behind it.
    UserTaskLocation& EndTaskWith(const std::string& data, int time = 0, std::vector<SubjectCount> rewards = {})
    {
        auto endTask = std::make_shared<EndTask>();
        endTask->SetParam(0, std::to_string(time));
        endTask->SetParam(1, data);
        auto quest = std::make_shared<LocationQuest>();
        quest->DynamicReward = std::move(rewards);
        _quest = std::make_unique<UserQuestLocation>(quest, _quests);
        _task = std::make_unique<UserTaskLocation>(endTask, *_quest);
        return *_task;
    }
    // A SubjectCount names either an item or an entity: the first field is filled here and the
    // second in EntityReward, and the other stays empty.
    static SubjectCount ItemReward(int id, int count = 1) { return SubjectCount{id, std::nullopt, count, {}}; }
    static SubjectCount EntityReward(int id) { return SubjectCount{std::nullopt, id, 1, {}}; }

private:
    // Members are destroyed in reverse order, so the task goes before the quest it was built on,
    // and the quest before this list. Keep the order of the three declarations.
    UserQuestsLocation _quests{nullptr, nullptr};
    std::unique_ptr<UserQuestLocation> _quest;
    std::unique_ptr<UserTaskLocation> _task;
};

TEST_F(StoryCompleteWindowsTest, TheSecondFieldOfTheEndTasksDataNamesTheZooAnimal)
{
    struct Case {
        const char* Data;
        int Animal;
    };
    // "x:12" gives 12 from the part after the colon. Data without a second field, a second field
    // that is not a number and empty data all give -1, which so stands for no animal.
    for (const Case c : {Case{"x:12", 12}, Case{"12", -1}, Case{"x:y", -1}, Case{"", -1}, Case{"open_offer", -1}}) {
        SCOPED_TRACE(c.Data);
        EXPECT_EQ(StoryCompleteWindow::AnimalIdOf(EndTaskWith(c.Data)), c.Animal);
    }
}

TEST_F(StoryCompleteWindowsTest, ThePlainWindowSendsAnIslandWithAnAnimalToTheZooAndClosesOnItsButton)
{
    struct Case {
        const char* Data;
        const char* Button;
        const char* Desc;
    };
    for (const Case c : {Case{"x:12", "@go_to_zoo", "@expedition_complete_text"}, Case{"", "@ok", "@story_complete_desc_1"}}) {
        SCOPED_TRACE(c.Data);
        StoryCompleteWindow* window = StoryCompleteWindow::Of(Story(101), EndTaskWith(c.Data));
        Frames(3);
        ASSERT_NE(window, nullptr);
        // The one case with data is also the one with an animal, so non-empty data serves as the
        // expected answer. A new case such as "12" would break this shortcut.
        EXPECT_EQ(window->NeedGoToZoo(), c.Data[0] != '\0');
        // The text is cut to the length of the expected key, so whatever follows the key does not
        // matter.
        EXPECT_EQ(TextOf(*window->okButton, "text").substr(0, std::string(c.Button).size()), c.Button);
        EXPECT_TRUE(TextOf(*window, "descTextField").starts_with(c.Desc)) << TextOf(*window, "descTextField");
        EXPECT_EQ(TextOf(*window, "titleTextField"), "@story_complete_title");
        ASSERT_NE(window->storyMapPipka, nullptr);
        EXPECT_TRUE(Shown(*window, "tickIcon")) << "the finished island";
        // The promise is taken before the tap and checked with no frame in between, so the button
        // has to settle it within the tap itself.
        engine::Promise<void> closed = window->ClosePromise();
        Tap(*window, "okButton");
        EXPECT_TRUE(closed.IsResolved());
        Frames(40);
    }
}

// Without an animal, the first running story event names itself in the text.
TEST_F(StoryCompleteWindowsTest, ThePlainWindowsTextNamesTheFirstRunningStoryEvent)
{
    struct Case {
        const char* Name;
        std::vector<std::shared_ptr<UserOffer>> Offers;
        const char* Desc;
    };
    const std::shared_ptr<UserOffer> workshop = std::make_shared<UserStoryOfferMeta1>(1);
    const std::shared_ptr<UserOffer> zoo = std::make_shared<UserStoryOfferMeta2>(2);
    const std::shared_ptr<UserOffer> camp = std::make_shared<UserStoryOfferTortoise>(3);
    const std::shared_ptr<UserOffer> film = std::make_shared<UserStoryOfferMeta5>(4);
    const std::shared_ptr<UserOffer> tiger = std::make_shared<UserStoryOfferMeta6>(5);
    for (const auto& offer : {workshop, zoo, camp, film, tiger}) {
        // An end one hour after NOW makes each offer count as running.
        offer->TimeEnd = NOW + 3600;
    }
    // In the two mixed cases the offer listed second wins, so the place in the list does not
    // decide: {film, zoo} still gives the zoo's text.
    const Case cases[] = {
        {"the workshop", {workshop}, "@story_complete_desc_meta1"},
        {"the zoo", {zoo}, "@story_complete_desc_meta2"},
        {"the sport camp", {camp}, "@story_complete_desc_meta4"},
        {"the film event", {film}, "@story_complete_desc_meta5"},
        {"the tiger event", {tiger}, "@story_complete_desc_meta6"},
        {"the zoo before the film event", {film, zoo}, "@story_complete_desc_meta2"},
        {"the sport camp before the tiger event", {tiger, camp}, "@story_complete_desc_meta4"},
        {"no event", {}, "@story_complete_desc_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The whole list is replaced, so no offer of an earlier case can supply the text.
        Game::User->Offers->All = c.Offers;
        StoryCompleteWindow* window = StoryCompleteWindow::Of(Story(101), EndTaskWith(""));
        Frames(3);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(TextOf(*window, "descTextField").starts_with(c.Desc)) << TextOf(*window, "descTextField");
        window->Close();
        Frames(40);
    }
    Game::User->Offers->All.clear();
}

TEST_F(StoryCompleteWindowsTest, TheMainRewardIsTheLastThatQualifies)
{
    struct Case {
        const char* Name;
        std::vector<SubjectCount> Rewards;
        std::optional<SubjectCount> Main;
        std::size_t Others;
    };
    // Coins and experience do not qualify as the main reward, so a list of only those leaves it
    // empty and puts both among the others. Main and others need not add up to the whole list: the
    // second case gives three rewards and expects one main and one other. A meta item keeps its
    // place even when a pumpkin follows it.
    const std::vector<Case> cases{
        {"coins go among the others", {ItemReward(1, 50), EntityReward(DECOR)}, EntityReward(DECOR), 1},
        {"the last of two", {ItemReward(PUMPKIN), ItemReward(3), EntityReward(DECOR)}, EntityReward(DECOR), 1},
        {"a meta item wins", {ItemReward(META), ItemReward(PUMPKIN), ItemReward(1)}, ItemReward(META), 2},
        {"no aviary key rule with id -1", {ItemReward(870), ItemReward(1)}, ItemReward(870), 1},
        {"only second items", {ItemReward(1), ItemReward(3)}, std::nullopt, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto chosen = StoryCompleteWithItemsWindow::ChooseRewards(c.Rewards);
        EXPECT_EQ(chosen.Main, c.Main);
        EXPECT_EQ(chosen.Others.size(), c.Others);
    }
}

TEST_F(StoryCompleteWindowsTest, TheWindowWithItemsShowsItsRewardsAndItsTimerOnlyWithATime)
{
    for (const int time : {0, 3600}) {
        SCOPED_TRACE(time);
        // The story ends in 7200 seconds while the task's time is 0 or 3600. The expected
        // "02:00:00" therefore comes from the story's end, and the task's time only decides
        // whether the timer is visible. The text is filled in both cases, even when hidden.
        Story(101).Time.EndTime = NOW + 7200;
        auto* window = StoryCompleteWithItemsWindow::Of(
            Story(101), EndTaskWith("", time, {ItemReward(1, 50), ItemReward(3, 5), ItemReward(PUMPKIN, 2)}));
        Frames(3);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->IsNeedTimer(), time > 0);
        EXPECT_EQ(Shown(*window, "txtTimer"), time > 0);
        EXPECT_EQ(Shown(*window, "txtClose"), time > 0);
        EXPECT_EQ(TextOf(*window, "txtTimer"), "02:00:00");
        // The pumpkin is the only one of the three that can be the main reward, which leaves coins
        // and experience for two of the small places and the third place hidden.
        EXPECT_EQ(window->Shown().Main, ItemReward(PUMPKIN, 2));
        EXPECT_TRUE(Shown(*window, "other_1"));
        EXPECT_TRUE(Shown(*window, "other_2"));
        EXPECT_FALSE(Shown(*window, "other_3"));
        // The two shown stand either side of the middle.
        const float left = engine::RectTransform::Ensure(*Node(*window, "other_1")).AnchoredPosition().x;
        const float right = engine::RectTransform::Ensure(*Node(*window, "other_2")).AnchoredPosition().x;
        const float row = engine::RectTransform::Ensure(*Node(*window, "otherItemsViews")).SizeDelta().x;
        // Two places at equal distances from the middle add up to the row's width: in a row 400
        // wide, 150 and 250 make 400.
        EXPECT_NEAR(left + right, row, 1.0f) << "centred in the row";
        EXPECT_FALSE(Shown(*window, "ribbon")) << "no decoration";
        EXPECT_TRUE(Shown(*window, "mainIcon"));
        EXPECT_FALSE(Shown(*window, "wideIcon"));
        EXPECT_TRUE(TextOf(*window, "txtDesc").starts_with("@story_complete_reward_many"));
        EXPECT_EQ(TextOf(*window->button, "text"), "@ok");
        window->Close();
        Frames(40);
    }
}

// A decoration won is news in the shop: every entity of the end quest's
// rewards is marked new; a reward of another kind marks nothing.
TEST_F(StoryCompleteWindowsTest, ADecorationWonMarksTheRewardsEntitiesNew)
{
    struct Case {
        const char* Name;
        std::vector<SubjectCount> Rewards;
        std::vector<int> New;
    };
    // In the first case the bench is the main reward as the last that qualifies, yet the lamp
    // before it must be marked as well.
    const std::vector<Case> cases{
        {"a bench and a lamp", {ItemReward(1, 50), EntityReward(874), EntityReward(DECOR)}, {874, DECOR}},
        {"a mill is no decoration", {ItemReward(1, 50), EntityReward(875)}, {}},
        {"a pumpkin", {ItemReward(PUMPKIN, 2)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        UserSettings& settings = *Game::User->Settings;
        // The settings outlive a case, so the marks are taken off first. Otherwise the two left by
        // the first case would spoil the counts expected after it.
        for (const int id : {DECOR, 874, 875}) {
            settings.RemoveNewEntity(Game::Static->Entities->Get(id));
        }
        auto* window = StoryCompleteWithItemsWindow::Of(Story(101), EndTaskWith("", 0, c.Rewards));
        Frames(3);
        ASSERT_NE(window, nullptr);
        // The count catches an entity marked by mistake, which the loop below would not notice.
        // For the mill and the pumpkin it is the whole check, since their lists are empty.
        EXPECT_EQ(settings.GetNewEntitiesCount(), static_cast<int>(c.New.size()));
        for (const int id : c.New) {
            EXPECT_TRUE(settings.HasEntityNotif(*Game::Static->Entities->Get(id))) << id;
        }
        window->Close();
        Frames(40);
    }
}

} // namespace
