// Party guests and their tasks from the party record: a new model raises the
// new-guest event once, task ids follow the list and a record without tasks
// keeps them; what a dish or a clothes task needs, its icon, the clothes it
// puts on, its one completion, and the ingredients sold in the party's shop tab.

#include "game/User/Offers/Party/PartyFixture.h"

#include "Network/Queries/ServerObjects/Offers/Party/ServerStoryOfferPartyTask.h"
#include "Network/Queries/ServerObjects/Shop/ServerShopItem.h"
#include "Static/Items/Item.h"
#include "Static/Shop/ShopBookmarks.h"
#include "Static/StaticData.h"
#include "User/Offers/Party/GuestTask.h"
#include "User/Offers/Party/PartyGuest.h"
#include "User/Shop/UserShop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Notes the tasks it is asked to complete.
class CompletingParty : public UserStoryOfferParty {
public:
    using UserStoryOfferParty::UserStoryOfferParty;
    // Records the task without completing it, so a test decides itself when SetCompleted is
    // called.
    void CompleteTask(const std::shared_ptr<GuestTask>& task) override { Completed.push_back(task); }
    std::vector<std::shared_ptr<GuestTask>> Completed;
};

// Guests here belong to the base fixture's Party and are filled from JSON text as the server would
// send it.
class PartyGuestTest : public test::PartyFixture {
protected:
    static constexpr int SHOP_TAB = 38;

    void Apply(PartyGuest& guest, const std::string& text)
    {
        const auto record = Record<ServerStoryOfferPartyTask>(text);
        guest.Update(&record);
    }
    // The guest must be shared, because the new-guest event hands out a shared pointer to it. It
    // gets the party as a raw pointer, so the party has to outlive it. The first record already
    // raises that event, since it gives the guest its model.
    std::shared_ptr<PartyGuest> Guest(int id, const std::string& subtasks)
    {
        auto guest = std::make_shared<PartyGuest>(id, Party.get());
        Apply(*guest, R"({"island": 201, "data": {"guest_id": "lady", "clothes": {"hat": "straw"}, "subtasks": )"
            + subtasks + "}}");
        return guest;
    }
    // The count is the amount in the task's price, which tests vary to show that a dish task does
    // not go by it.
    static std::string Dish(int count) { return R"({"type": 1, "stars": 2, "in_items": [{"id": 1730, "cnt": )" + std::to_string(count) + "}]}"; }
    static constexpr const char* DRESS = R"({"type": 4, "stars": 3, "clothes": {"shirt": "red"}, "in_items": [{"id": 1732, "cnt": 2}]})";
};

TEST_F(PartyGuestTest, OnlyAChangedModelRaisesTheNewGuestEvent)
{
    auto guest = Guest(3, "[]");
    ASSERT_EQ(NewGuests.size(), 1u);
    EXPECT_EQ(NewGuests[0], guest);
    EXPECT_EQ(guest->IslandId, 201);

    Apply(*guest, R"({"data": {"guest_id": "lady", "script": 7}})");
    EXPECT_EQ(NewGuests.size(), 1u) << "the same model";
    EXPECT_EQ(guest->ScriptId, 7);
    Apply(*guest, R"({"data": {"guest_id": "sailor"}})");
    EXPECT_EQ(NewGuests.size(), 2u);
    EXPECT_EQ(guest->ModelId, "sailor");
    EXPECT_EQ(guest->Clothes.at("hat"), "straw") << "clothes stay without \"clothes\"";

    // The sign of the id decides: -1 is the main guest, 0 is not.
    EXPECT_TRUE(PartyGuest(-1, Party.get()).IsMainGuest);
    EXPECT_FALSE(PartyGuest(0, Party.get()).IsMainGuest);
}

TEST_F(PartyGuestTest, TasksAreNumberedInListOrderAndARecordWithoutThemKeepsThem)
{
    auto guest = Guest(1, "[" + Dish(1) + ", " + DRESS + ", " + Dish(2) + "]");
    ASSERT_EQ(guest->SubTasks.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(guest->SubTasks[i]->Id, i);
        // Each task points back to its guest without owning it.
        EXPECT_EQ(guest->SubTasks[i]->PartyGuest, guest.get());
    }
    EXPECT_EQ(guest->SubTasks[1]->Type, GuestTask::Clothes);
    const auto first = guest->SubTasks[0];
    bool done = false;
    first->CompletePromise.Then([&done] { done = true; });

    // A record with "data" but no "subtasks" must not rebuild the tasks, or callers waiting on
    // CompletePromise would be left with a dead object.
    Apply(*guest, R"({"data": {"time": 300}})");
    EXPECT_EQ(guest->SubTasks[0], first) << "the same task object";
    first->SetCompleted();
    EXPECT_TRUE(done) << "its promise survived the record";
    // The active task is the first one not yet completed, so finishing task 0 moves it on to task
    // 1.
    EXPECT_EQ(guest->ActiveTask(), guest->SubTasks[1]);
    EXPECT_EQ(guest->MainGuestTime, 300);

    // An empty list is not the same as a missing one: it removes the tasks.
    Apply(*guest, R"({"data": {"subtasks": []}})");
    EXPECT_EQ(guest->ActiveTask(), nullptr);
    EXPECT_TRUE(guest->IsAllCompleted()) << "a guest without tasks has done them all";
}

TEST_F(PartyGuestTest, ADishNeedsOneOnTheFarmAndClothesTheirFullPrice)
{
    auto guest = Guest(1, "[" + Dish(3) + ", " + DRESS + "]");
    const auto dish = guest->SubTasks[0];
    const auto dress = guest->SubTasks[1];
    EXPECT_FALSE(dish->CanComplete());
    // One dish is enough for a task whose price says 3, but one coupon is not enough for a dress
    // that costs 2.
    Hold({{DISH, 1}, {COUPON, 1}});
    EXPECT_TRUE(dish->CanComplete()) << "one dish will do, whatever the price asks";
    EXPECT_FALSE(dress->CanComplete()) << "two coupons are asked";
    Hold({{COUPON, 2}});
    EXPECT_TRUE(dress->CanComplete());
}

TEST_F(PartyGuestTest, AClothesTaskShowsAndPutsOnItsPieceAndOtherTasksChangeNoClothes)
{
    auto guest = Guest(1, "[" + Dish(1) + ", " + DRESS + "]");
    const auto dish = guest->SubTasks[0];
    const auto dress = guest->SubTasks[1];
    EXPECT_TRUE(dress->IsClothesTask());
    EXPECT_FALSE(dish->IsClothesTask());
    EXPECT_EQ(dress->TaskIcon(), "img/Party/clothes/lady_shirt_red");
    // The icon is put together from model, slot and piece when asked for, so a change of model
    // shows in a task made earlier.
    Apply(*guest, R"({"data": {"guest_id": "sailor"}})");
    EXPECT_EQ(dress->TaskIcon(), "img/Party/clothes/sailor_shirt_red") << "the icon follows the guest's model";
    EXPECT_EQ(dish->TaskItem()->Id, DISH);
    // A task that is not about clothes gives a pair of empty strings, and applying it returns null
    // and leaves the guest's clothes as they were.
    EXPECT_EQ(dish->ClothesData(), (std::pair<std::string, std::string>{}));

    EXPECT_EQ(guest->ApplyTaskClothes(*dish), nullptr);
    EXPECT_EQ(guest->Clothes.size(), 1u);
    // The result is the guest's whole outfit after the change: the shirt is added and the hat from
    // the first record stays.
    const auto* worn = guest->ApplyTaskClothes(*dress);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->at("shirt"), "red");
    EXPECT_EQ(worn->at("hat"), "straw");
    EXPECT_EQ(guest->Spine(), "img/Party/guests/spine/sailor");
}

TEST_F(PartyGuestTest, ADishIsCompletedThroughThePartyOnlyWhileItCanBe)
{
    // Stands in for the fixture's Party, so that TryComplete reaches the recording override. It is
    // declared before the guest, which holds only a raw pointer to it.
    auto party = std::make_shared<CompletingParty>(OFFER);
    auto guest = std::make_shared<PartyGuest>(1, party.get());
    Apply(*guest, R"({"data": {"guest_id": "lady", "subtasks": [)" + Dish(2) + ", " + DRESS + "]}}");
    const auto dish = guest->SubTasks[0];

    dish->TryComplete();
    EXPECT_TRUE(party->Completed.empty()) << "no dish held";
    // One dish makes CanComplete true although the price asks for 2, and the task is passed on.
    Hold({{DISH, 1}});
    dish->TryComplete();
    ASSERT_EQ(party->Completed.size(), 1u);
    EXPECT_EQ(party->Completed[0], dish);
    // The recording party left the task open, so it is completed by hand to show that a further
    // try is ignored.
    dish->SetCompleted();
    dish->TryComplete();
    guest->SubTasks[1]->TryComplete();
    EXPECT_EQ(party->Completed.size(), 1u) << "a done task does nothing; clothes go to the dressing window";
}

TEST_F(PartyGuestTest, ATaskCompletedTwiceResolvesOnce)
{
    // Must exist before the task is completed, so that an error logged by the second completion
    // would be caught.
    LogRecord log;
    auto guest = Guest(1, "[" + Dish(1) + "]");
    int resolved = 0;
    guest->SubTasks[0]->CompletePromise.Then([&resolved] { ++resolved; });
    guest->SubTasks[0]->SetCompleted();
    guest->SubTasks[0]->SetCompleted();
    EXPECT_EQ(resolved, 1);
    EXPECT_TRUE(guest->SubTasks[0]->IsCompleted);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << "no settling of a settled promise";
}

TEST_F(PartyGuestTest, IngredientsAreTheShopTabsPricesOfTheTaskItem)
{
    // The tab needs its bookmark in the catalogue, and the shop is created after that load and
    // before any goods are put in it.
    Load({{"bookmarks.json", R"({"38": {"id": 38, "sort_key": 1, "show2": 1, "client_bm": 1}})"}});
    Game::User->Shop = std::make_shared<UserShop>();
    UserShop::Section section;
    ServerShopItem cake;
    cake.Id = 5;
    cake.ItemId = DISH;
    cake.BookmarkId = SHOP_TAB;
    // The cake costs 2 flour and 1 sugar. These shop prices are the ingredients; the task's own
    // price names only the finished dish.
    cake.Prices = std::vector<ItemFCount>(2);
    (*cake.Prices)[0].ItemId = FLOUR;
    (*cake.Prices)[0].Count = 2;
    (*cake.Prices)[1].ItemId = SUGAR;
    (*cake.Prices)[1].Count = 1;
    section.insert_or_assign(cake.Id, cake);
    Game::User->Shop->Update(&section);
    auto guest = Guest(1, "[" + Dish(1) + R"(, {"type": 2, "in_items": [{"id": 1731, "cnt": 1}]}])");
    const auto cakeTask = guest->SubTasks[0];

    Party->ShopBookmark = SHOP_TAB;
    // Flour alone is not enough. The next Hold adds sugar and leaves the 2 flour in place, which
    // completes the price.
    Hold({{FLOUR, 2}});
    EXPECT_FALSE(cakeTask->EnoughIngredients());
    Hold({{SUGAR, 1}});
    EXPECT_TRUE(cakeTask->EnoughIngredients());
    EXPECT_TRUE(cakeTask->EnoughIngredientsWithDrop());
    EXPECT_FALSE(guest->SubTasks[1]->EnoughIngredients()) << "the tab sells no juice";
    // The party's tab is read at the time of the question, so changing it affects tasks that
    // already exist; nothing is sold in tab 39, and that counts as not enough.
    Party->ShopBookmark = 39;
    EXPECT_FALSE(cakeTask->EnoughIngredients()) << "another tab";
}

} // namespace
