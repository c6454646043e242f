// The story offers read from the offer list: their tasks and what each kind
// derives from them (the workshop's order and intro, the zoo's current task and
// animal, the tortoise's state), and the story's decor and social group offers.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/Static/Bank/BankFixture.h"
#include "game/User/Story/StoryChaptersFixture.h"

#include "Core/GameTime.h"
#include "Localization/GameLocalization.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta1Window.h"
#include "Static/Bank/UserBank.h"
#include "Static/Shop/ShopItemEntity.h"
#include "User/MapStore/UserMapStore.h"
#include "User/Offers/UserOfferChapterDecor.h"
#include "User/Offers/UserOfferDecorStory.h"
#include "User/Offers/UserOfferSocialGroup.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferMeta1.h"
#include "User/Offers/UserStoryOfferMeta2.h"
#include "User/Offers/UserStoryOfferTortoise.h"
#include "User/Shop/UserShop.h"
#include "User/Story/UserStories.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Reads story offers from JSON records and checks what they derive: current task, intro, rewards,
// titles, goods and saved tutorial state. The fixture sets up one finished and one unfinished
// story area, a small catalogue and a shop, which give tasks and offers something to refer to.
// Most tests pass a record through the offer list, then apply a partial second record to see what
// is kept and what is replaced. Others build the offer directly, where the list's own filtering is
// of no interest. Tutorial steps live in the user settings, so they are set before the call that
// depends on them.
constexpr int PASSED_AREA = 101;
constexpr int CURRENT_AREA = 102;
// These ids are repeated as plain numbers in the JSON texts below, so a change here has to be made
// there too.
constexpr int DECOR = 910;
constexpr int DECOR_SHOP = 61;
constexpr int ITEM_SHOP = 62;

class UserStoryOffersTest : public test::BankFixture {
protected:
    UserStoryOffersTest()
    {
        Load({{"entity.json", R"({"decor": {"910": {"id": 910, "#id": "story_bench", "type": "decor"}}})"}});
        Game::User->Settings = std::make_shared<UserSettings>();
        Game::User->Store = std::make_shared<UserMapStore>();
        Game::User->UserStories = std::make_shared<UserStories>(Game::User.get());
        UserStories& stories = *Game::User->UserStories;
        // The areas have to exist before progress can be set on one. Area 101 is then finished and
        // 102 is not, which decides whether a task without a status is active.
        test::UpdateStoryAreas(stories, {{1, 1, PASSED_AREA}, {1, 2, CURRENT_AREA}});
        test::SetStoryProgress(stories, PASSED_AREA, UserStoryProgress::STATUS_END);
        Game::User->Shop = std::make_shared<UserShop>();
        // Position 61 sells the entity 910 and position 62 sells a plain item. The chapter decor
        // test relies on this difference.
        auto shop = engine::json::FromText<UserShop::Section>(R"({
            "61": {"id": 61, "entity": 910, "cnt": 1, "it_in": [{"id": 2, "cnt": 3}]},
            "62": {"id": 62, "item": 4, "cnt": 1, "it_in": [{"id": 2, "cnt": 1}]}})");
        // GoogleTest's ASSERT macros can't be used in a constructor, so a failed parse is reported
        // here and the update is guarded separately.
        EXPECT_TRUE(shop.has_value());
        if (shop) {
            Game::User->Shop->Update(&*shop);
        }
    }

    // The localization is a global that LoadTexts may have filled; dropping it keeps one test's
    // texts out of the next.
    ~UserStoryOffersTest() override { Game::Localization.reset(); }

    // The offer list's own way in: a section of "story_actions" or "action" with one record.
    template <class T>
    std::shared_ptr<T> Read(int id, nlohmann::ordered_json record, bool story = true)
    {
        // The id is written into the record and doubles as its key. An end time is added, 600 s
        // ahead, just when the record has none, so a test can pass one that is already over.
        record["id"] = id;
        if (!record.contains("tm")) {
            record["tm"] = GameTime::Now() + 600;
        }
        // The nested braces form a pair whose first part is a string, which the JSON library turns
        // into an object with one member, not an array.
        nlohmann::ordered_json section{{std::to_string(id), record}};
        Offers.Update(&section, story);
        // Null has two causes: the list did not take the offer, or it made one of another type
        // than T.
        return std::dynamic_pointer_cast<T>(Offers.GetById(id, story));
    }
    static nlohmann::ordered_json J(const std::string& text) { return nlohmann::ordered_json::parse(text); }
    static void SetTutorStep(std::string_view key, int step) { Game::User->Settings->Set(key, step, false); }
    static std::vector<int> IdsOf(const UserStoryOffer& offer)
    {
        std::vector<int> ids;
        for (const auto& task : offer.Tasks) {
            ids.push_back(task->Id);
        }
        return ids;
    }
    void LoadTexts(const GameLocalization::Texts& texts)
    {
        Game::Localization = std::make_shared<GameLocalization>(_services);
        Game::Localization->Load(&texts);
    }

    // The fixture's own list, separate from Game::User->Offers.
    UserOffers Offers;
    FakeLocalizationServices _services;
};

} // namespace

TEST_F(UserStoryOffersTest, ATaskFollowsItsStatusAndWithoutOneItsIsland)
{
    struct Case {
        const char* Status;
        int Area;
        bool Active, Complete, CanComplete;
    };
    // The area matters when the status is empty: finished area 101 makes the task active,
    // unfinished 102 does not. Any other status wins over the area, so "wait" on 101 stays
    // inactive and "active" on 102 is active.
    const std::vector<Case> cases{
        {"", PASSED_AREA, true, false, true},
        {"", CURRENT_AREA, false, false, false},
        {"active", CURRENT_AREA, true, false, true},
        {"end", CURRENT_AREA, false, true, false},
        {"wait", PASSED_AREA, false, false, false},
    };
    for (const Case& c : cases) {
        // The task is made apart from the offer's own list, which stays empty, so there is no
        // current task that could hold it back.
        auto offer = std::make_shared<UserStoryOfferMeta1>(7);
        UserStoryOfferMeta1Task task(1, *offer);
        task.Status = c.Status;
        task.IslandId = c.Area;
        EXPECT_EQ(task.IsActive(), c.Active) << "\"" << c.Status << "\" on " << c.Area;
        EXPECT_EQ(task.IsComplete(), c.Complete) << "\"" << c.Status << "\" on " << c.Area;
        // In spite of its name this follows the status as well: "active" on the unfinished area
        // 102 also gives true.
        EXPECT_EQ(task.IsIslandComplete(), c.Active || c.Complete) << "\"" << c.Status << "\" on " << c.Area;
        EXPECT_EQ(task.IsCanComplete(), c.CanComplete) << "a lone task is never past the current one";
    }
}

TEST_F(UserStoryOffersTest, CompleteTakesOnlyARewardThatCanBeTakenNow)
{
    // Task 1 is the lowest open one and so the current task. Task 3 has no status and sits on
    // unfinished area 102, which leaves it inactive, while task 4 is active but lies beyond the
    // current one.
    auto offer = Read<UserStoryOfferMeta1>(7, J(R"({"type": "master", "task": {"1": {"status": "active", "island": 102},
        "2": {"status": "end"}, "3": {"island": 102}, "4": {"status": "active"}}})"));
    ASSERT_NE(offer, nullptr);
    struct Case {
        int Id;
        const char* Why;
        bool Taken;
    };
    // Task 1 is taken last, so the three refusals are checked while it is still the current task.
    const std::vector<Case> cases{{3, "not active", false}, {2, "already done", false},
        {4, "past the current task, so not enabled", false}, {1, "active and current", true}};
    for (const Case& c : cases) {
        UserStoryOfferMeta1Task& task = offer->GetTaskById(c.Id);
        // A copy, since Complete changes the status in place; a refused call must leave it as it
        // was.
        const std::string before = task.Status;
        EXPECT_EQ(task.Complete(), c.Taken) << c.Why;
        EXPECT_EQ(task.Status, c.Taken ? "end" : before) << c.Why;
    }
    // The workshop throws for an unknown id, whereas the zoo's lookup returns null.
    EXPECT_THROW(offer->GetTaskById(9), std::out_of_range);
}

TEST_F(UserStoryOffersTest, AStoryOfferOutlivesItsEndTimeAndNamesItsOwnIcon)
{
    // The end time is given explicitly, 10 s in the past, so Read does not replace it.
    auto offer = Read<UserStoryOfferMeta1>(7, J(R"({"type": "master", "tm": )" + std::to_string(GameTime::Now() - 10) + "}"));
    ASSERT_NE(offer, nullptr) << "an ended story offer is still taken";
    EXPECT_TRUE(offer->IsAvailable());
    EXPECT_TRUE(offer->NeedShowIcon());
    EXPECT_EQ(offer->GetOfferIconPath(), "img/offers/story_offer_icon_7");
    EXPECT_EQ(offer->MainPanelType(), OffersPanelType::Left);
    offer->SetRemoved();
    EXPECT_FALSE(offer->IsAvailable());
}

TEST_F(UserStoryOffersTest, AStoryTitleFallsBackToTheIdKeyWhenItsTextKeyIsMissing)
{
    // There is no text for "winter", so the title falls back to the key with the id,
    // "story_offer_title_7". The plain "offer_title_7" is there to show that a plain offer does
    // not take the same way out.
    LoadTexts({{"story_offer_title_7", "The workshop"}, {"story_offer_desc_7", "Build it"},
        {"story_offer_title_spring", "Spring works"}, {"offer_title_7", "Plain"}});
    auto missing = Read<UserStoryOfferMeta1>(7, J(R"({"type": "master", "transl": "winter"})"));
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->Title(), "The workshop");
    EXPECT_EQ(missing->Desc(), "Build it");
    UserOffer plain(7);
    plain.TranslKey = "winter";
    // A missing text comes back as its key with "@" in front.
    EXPECT_EQ(plain.Title(), "@offer_title_winter") << "a plain offer keeps its text key";

    missing->TranslKey = "spring";
    EXPECT_EQ(missing->Title(), "Spring works") << "a text key the texts hold wins";
}

TEST_F(UserStoryOffersTest, WorkshopTasksAreMadeInIdOrderAndTheLastTakesNoCurrentTask)
{
    // The record lists 3, 1, 2 but the tasks come out sorted by id. Task 3 is active too, through
    // finished area 101, yet task 2 is current because it is the lowest one not ended.
    auto offer = Read<UserStoryOfferMeta1>(7,
        J(R"({"type": "master", "task": {"3": {"island": 101}, "1": {"status": "end"}, "2": {"status": "active"}}})"));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(IdsOf(*offer), (std::vector<int>{1, 2, 3}));
    ASSERT_NE(offer->CurTask(), nullptr);
    EXPECT_EQ(offer->CurTask()->Id, 2);
    EXPECT_TRUE(offer->IsMetaIsland(PASSED_AREA));

    // Task 1 is absent from this record and keeps its "end", so all three are now done.
    offer->Update(J(R"({"task": {"2": {"status": "end"}, "3": {"status": "end"}}})"));
    EXPECT_EQ(offer->CurTask(), nullptr);
    EXPECT_EQ(offer->TaskProgress(), 3);
    // With no current task nothing lies beyond it, so the tasks count as enabled, but an ended
    // task has no reward left to give.
    for (const auto& task : offer->Tasks) {
        EXPECT_TRUE(task->IsEnabled()) << task->Id;
        EXPECT_FALSE(task->IsCanComplete()) << task->Id;
    }
    EXPECT_TRUE(offer->GetTaskById(3).IsLast());
    EXPECT_TRUE(offer->TryToShowWindow(true).IsResolved()) << "no window: the hand points at the zoo";
}

TEST_F(UserStoryOffersTest, TheWorkshopIntroIsTheLastDoneTaskFromTheTutorialStepOn)
{
    auto offer = Read<UserStoryOfferMeta1>(7, J(R"({"type": "master", "task": {"1": {"status": "end"}, "2": {"status": "end"},
        "3": {"status": "end"}, "4": {"island": 102}}})"));
    ASSERT_NE(offer, nullptr);
    // Steps 2 and 4 lie on either side of the point where the intro is no longer shown; the tasks
    // stay the same throughout.
    SetTutorStep("meta1_before_tutor", 2);
    UserStoryOfferMeta1Task* intro = nullptr;
    EXPECT_TRUE(offer->NeedShowIntro(&intro));
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->Id, 3);
    // No task is active here, so the pending intro alone makes this true. At step 4 the intro is
    // gone and the same call gives false.
    EXPECT_TRUE(offer->HaveAnyRewardToTake());
    EXPECT_FALSE(offer->NeedTutor());

    SetTutorStep("meta1_before_tutor", 4);
    EXPECT_FALSE(offer->NeedShowIntro());
    EXPECT_FALSE(offer->HaveAnyRewardToTake()) << "task 4 is not active yet";
}

TEST_F(UserStoryOffersTest, OnlyTheFifthWorkshopRewardGoesToTheStore)
{
    nlohmann::ordered_json tasks;
    for (int id = 1; id <= 5; ++id) {
        // The five tasks carry the same decoration and items, so any difference in the outcome
        // comes from the task's id alone.
        tasks[std::to_string(id)] = {{"status", "active"}, {"eid", DECOR}, {"its", {{"id", CRYSTALS}, {"cnt", 2}}}};
    }
    auto offer = Read<UserStoryOfferMeta1>(7, {{"type", "master"}, {"task", tasks}});
    ASSERT_NE(offer, nullptr);
    // Taken in id order because a task past the current one can't be completed; ending task 1
    // makes task 2 current, and so on.
    for (int id = 1; id <= 5; ++id) {
        UserStoryOfferMeta1Task& task = offer->GetTaskById(id);
        StoryOfferMeta1Window::TakeReward(*offer, task);
        EXPECT_TRUE(task.IsComplete()) << id;
        // The count runs on from task to task: 2 after the first, 10 after the fifth.
        EXPECT_EQ(Items().GetCount(CRYSTALS, true, 1), 2 * id) << "the items of every task";
        // The store's count is a running total as well, so a 1 after task 5 also proves that the
        // first four added nothing.
        EXPECT_EQ(Game::User->Store->GetEntityCount(*task.RewardEntity), id < 5 ? 0 : 1) << "after task " << id;
    }
}

TEST_F(UserStoryOffersTest, TheZooTakesTheLowestOpenTaskAndItsAnimalOnlyFromData)
{
    auto offer = Read<UserStoryOfferMeta2>(8, J(R"({"type": "zoo", "reward": {"id": 2, "cnt": 50}, "task": {
        "3": {"status": "active", "in_items": [{"id": 4, "cnt": 2}]},
        "1": {"status": "end", "data": {"animal_type": 6}}, "2": {"status": "end"}}})"));
    ASSERT_NE(offer, nullptr);
    // Unlike the workshop, the zoo does not sort its tasks, so the current task can't be found by
    // position.
    EXPECT_EQ(IdsOf(*offer), (std::vector<int>{3, 1, 2})) << "in the record's order";
    ASSERT_NE(offer->CurTask(), nullptr);
    EXPECT_EQ(offer->CurTask()->Id, 3);
    EXPECT_EQ(offer->progressCount(), 3);
    EXPECT_EQ(offer->Reward, ItemCount(2, 50));
    EXPECT_EQ(offer->GetTaskById(1)->AnimalTypeId, 6);
    EXPECT_EQ(offer->GetTaskById(3)->AnimalTypeId, -1) << "no \"data\" yet";
    EXPECT_TRUE(offer->HasAnyRewardToTake());
    EXPECT_EQ(offer->GetTaskById(9), nullptr);

    // The task gets its animal together with its end. With no open task left there is no current
    // one and no reward to take.
    offer->Update(J(R"({"task": {"3": {"status": "end", "data": {"animal_type": 7}}}})"));
    EXPECT_EQ(offer->GetTaskById(3)->AnimalTypeId, 7);
    EXPECT_EQ(offer->CurTask(), nullptr);
    EXPECT_FALSE(offer->HasAnyRewardToTake());
    for (const auto& task : offer->Tasks) {
        EXPECT_TRUE(task->IsEnabled()) << task->Id;
    }
}

TEST_F(UserStoryOffersTest, TheTortoiseStateMovesUpToTheHighestActiveTaskOnly)
{
    struct Case {
        const char* Name;
        Meta4State Before;
        std::vector<const char*> Statuses;
        Meta4State After;
    };
    // An active task lifts the state to its own step, even past steps in between: Task1End goes
    // straight to Task3Active. A state that is already higher stays, and with no active task
    // nothing moves, even when all five have ended.
    const std::vector<Case> cases{
        {"task 3 active after task 1's end", Meta4State::Task1End, {"end", "end", "active", "", ""}, Meta4State::Task3Active},
        {"its reward already reached", Meta4State::Task3Reward, {"end", "end", "active", "", ""}, Meta4State::Task3Reward},
        {"never moves back", Meta4State::Task5End, {"active", "", "", "", ""}, Meta4State::Task5End},
        {"all ended", Meta4State::Task4End, {"end", "end", "end", "end", "end"}, Meta4State::Task4End},
    };
    for (const Case& c : cases) {
        // The state is shared through the settings and not held by the offer, so it is set before
        // the update and carries over unless each row sets it anew.
        UserStoryOfferTortoise::SaveState(c.Before);
        nlohmann::ordered_json tasks;
        for (std::size_t i = 0; i < c.Statuses.size(); ++i) {
            // Task ids start at 1, so status i belongs to task i + 1.
            tasks[std::to_string(i + 1)] = {{"status", c.Statuses[i]}};
        }
        auto offer = std::make_shared<UserStoryOfferTortoise>(9);
        offer->Update({{"type", "tortoise"}, {"task", tasks}});
        EXPECT_EQ(UserStoryOfferTortoise::GetState(), c.After) << c.Name;
        EXPECT_EQ(Game::User->Settings->GetInt("meta4_tutor"), static_cast<int>(c.After)) << c.Name;
    }
}

TEST_F(UserStoryOffersTest, TheTortoiseCurrentTaskIsTheFirstOpenOneElseTheLast)
{
    auto offer = std::make_shared<UserStoryOfferTortoise>(9);
    EXPECT_EQ(offer->GetTaskIndexProgress(), -1) << "no current task";
    // Task 2 comes first in the record but has index 1, so the tortoise's tasks are ordered by id
    // and the index counts from zero.
    offer->Update(J(R"({"type": "tortoise", "task": {"2": {"status": "active"}, "1": {"status": "end"}, "3": {}}})"));
    EXPECT_EQ(offer->GetTaskIndexProgress(), 1);
    EXPECT_TRUE(offer->HasAnyRewardToTake());

    // Tasks 4 and 5 are new here and are added to the three known ones. When everything has ended
    // the last task stays current, with index 4, where the workshop and the zoo would give null.
    offer->Update(J(R"({"task": {"2": {"status": "end"}, "3": {"status": "end"}, "4": {"status": "end"},
        "5": {"status": "end"}}})"));
    ASSERT_NE(offer->CurTask(), nullptr);
    EXPECT_EQ(offer->CurTask()->Id, 5);
    EXPECT_EQ(offer->GetTaskIndexProgress(), 4);
    EXPECT_TRUE(offer->IsAllComplete());
}

TEST_F(UserStoryOffersTest, ATortoiseRecordWithoutATaskStillMovesTheStateOn)
{
    UserStoryOfferTortoise::SaveState(Meta4State::Task2End);
    auto offer = std::make_shared<UserStoryOfferTortoise>(9);
    // Task 4 is left out on purpose of the record while 5 is present. The update has to step over
    // the gap and still find task 3 as the highest active one; a direct lookup of task 4 throws.
    EXPECT_NO_THROW(offer->Update(J(R"({"type": "tortoise",
        "task": {"1": {"status": "end"}, "2": {"status": "end"}, "3": {"status": "active"}, "5": {}}})")));
    EXPECT_EQ(UserStoryOfferTortoise::GetState(), Meta4State::Task3Active);
    EXPECT_THROW(offer->GetTaskById(4), std::out_of_range);
}

TEST_F(UserStoryOffersTest, TheTortoiseWindowResolvesAtOnceOnceTheEventHasEnded)
{
    auto offer = std::make_shared<UserStoryOfferTortoise>(9);
    // The saved state decides this, since the offer itself has no tasks at all.
    UserStoryOfferTortoise::SaveState(Meta4State::Ended);
    EXPECT_TRUE(offer->TryToShowWindow(true).IsResolved());
    struct Case {
        Meta4State State;
        bool Intro;
    };
    // The intro belongs to the steps that end a task, not to those that wait for a reward. The
    // tutorial is wanted at the Intro step alone among these four.
    for (const Case& c : {Case{Meta4State::Task1End, true}, Case{Meta4State::Task5End, true},
             Case{Meta4State::Task5Reward, false}, Case{Meta4State::Intro, false}}) {
        UserStoryOfferTortoise::SaveState(c.State);
        EXPECT_EQ(offer->NeedShowIntro(), c.Intro) << static_cast<int>(c.State);
        EXPECT_EQ(offer->NeedTutor(), c.State == Meta4State::Intro) << static_cast<int>(c.State);
    }
}

TEST_F(UserStoryOffersTest, AChapterDecorOfferSellsOnlyTheShopsEntities)
{
    // Position 62 sells an item and 99 does not exist, so the list ends up empty and the offer is
    // refused. Read then returns null.
    auto onlyItems = Read<UserOfferChapterDecor>(31, J(R"({"type": "island_dec", "shop_list": [62, 99]})"), false);
    EXPECT_EQ(onlyItems, nullptr) << "nothing to sell is not available, so not taken";

    auto offer = Read<UserOfferChapterDecor>(32, J(R"({"type": "island_dec", "sale": 30, "chapter": 1,
        "its": [{"id": 2, "cnt": 9}], "shop_list": [62, 61, 99], "areas": [101]})"), false);
    // The same two ids are dropped here, but 61 sells an entity and is enough to keep the offer.
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(offer->ShopList.size(), 1U);
    EXPECT_EQ(offer->ShopList[0]->Id, DECOR_SHOP);
    EXPECT_EQ(offer->Sale, 30);
    EXPECT_EQ(offer->Price, ItemCount(2, 9));
    EXPECT_EQ(offer->Areas, std::vector<int>{PASSED_AREA});
    EXPECT_EQ(offer->PanelTypes(), (std::vector<OffersPanelType>{OffersPanelType::Right, OffersPanelType::StoryRight}));

    // The two keys differ when they bring nothing usable: an empty "its" leaves the price alone,
    // while "shop_list" replaces the goods and can leave none.
    offer->Update(J(R"({"its": [], "shop_list": [62]})"));
    EXPECT_EQ(offer->Price, ItemCount(2, 9)) << "an empty \"its\" keeps the price";
    EXPECT_FALSE(offer->IsAvailable()) << "time left, nothing to sell";
}

TEST_F(UserStoryOffersTest, ADecorStoryRecordReplacesItsTendersWhole)
{
    GiveBank(R"({"40": {"id": 40, "item": 2, "val": 100, "soc_val": 1.99}})");
    // Entity 999 is not in the catalogue. Tenders 1 and 2 differ in "pos": 40 is the bank position
    // given above, 0 stands for none.
    auto offer = Read<UserOfferDecorStory>(33, J(R"({"type": "island_dec2", "data": {
        "1": {"eid": 910, "cnt": 2, "pos": 40}, "2": {"eid": 910, "pos": 0}, "3": {"eid": 999}}})"), false);
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(offer->Tenders.size(), 2U) << "a decoration the catalogue lacks is dropped";
    EXPECT_NE(offer->Tenders[0].BankItem(), nullptr);
    EXPECT_EQ(offer->Tenders[1].BankItem(), nullptr) << "\"pos\" 0 has no bank position";

    // The key is made of the offer's id and the tender's, and "@1" is filled with the tender's
    // count of 2. The texts are loaded after the record, so the description is looked up when
    // asked for.
    LoadTexts({{"offer_33_tender_1", "@1 benches"}});
    EXPECT_EQ(offer->Tenders[0].Description(), "2 benches");

    // Tender 4 takes the place of tenders 1 and 2; nothing is merged, unlike the task records of
    // the story offers.
    offer->Update(J(R"({"data": {"4": {"eid": 910}}})"));
    ASSERT_EQ(offer->Tenders.size(), 1U);
    EXPECT_EQ(offer->Tenders[0].Id, 4);
    EXPECT_EQ(offer->Tenders[0].BankItem(), nullptr) << "no \"pos\" has no bank position";
}

TEST_F(UserStoryOffersTest, TheSocialGroupGiftWaitsForTheJoinedStep)
{
    auto offer = Read<UserOfferSocialGroup>(34, J(R"({"type": "sg", "stp": 0, "rits": [{"id": 2, "cnt": 5}],
        "icons": {"2": "crystal_big"}, "links": ["https://example.org/group"]})"), false);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->CanGetReward());
    // Asking too early gives a promise that is already rejected, so a caller has to handle failure
    // even without a request.
    EXPECT_TRUE(offer->GetReward().IsRejected());
    const ItemCount crystals(2, 5), eggs(4, 1);
    EXPECT_EQ(offer->GetItemIcon(&crystals), "crystal_big");
    // Icons are keyed by item id and the record has one for 2, so item 4 gets no value, and
    // neither does a null item.
    EXPECT_EQ(offer->GetItemIcon(&eggs), std::nullopt);
    EXPECT_EQ(offer->GetItemIcon(nullptr), std::nullopt);

    // Changing the step alone opens the gift.
    offer->Update(J(R"({"stp": 1})"));
    EXPECT_TRUE(offer->CanGetReward());
    EXPECT_EQ(offer->Links, std::vector<std::string>{"https://example.org/group"}) << "a record without links keeps them";
}
