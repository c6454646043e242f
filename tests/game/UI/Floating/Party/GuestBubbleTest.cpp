// The party guests' task bubbles from their templates: the small one scales
// in only once its icon has loaded and turns its star into the alarm when the
// task's last unit comes; the big one locks "give" while goods are short and
// offers the search for goods only.

#include "game/UI/Screens/Party/PartyWorkshopFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Floating/PanelTemplates.h"
#include "UI/Floating/Party/GuestBubbleBig.h"
#include "UI/Floating/Party/GuestBubbleSmall.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Storage/IconTextView.h"
#include "User/Offers/Party/PartyGuest.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Spawns the guest bubbles from their panel templates and binds them to tasks that all hang on one
// party guest. Task fills a task, adds it to the guest and initialises it; the bubble's Init then
// takes it, and Hold changes the goods the bubble reacts to. The small bubble is judged by its
// scale and by its star and alarm, the big one by its button, its search and its callbacks. Icons
// load over time, so the tests let time pass between Init and the checks on pictures or scale.
class GuestBubbleTest : public test::PartyWorkshopFixture {
protected:
    GuestBubbleTest()
    {
        // The guest receives the party as a plain pointer and joins the party's list. The fixture
        // keeps a share of its own for adding tasks.
        Guest = std::make_shared<PartyGuest>(1, Party.get());
        Guest->ModelId = "guest_lani";
        Party->AllGuests.push_back(Guest);
    }

    // Price, stars and type are set and the task is on the guest's list before Init runs, so Init
    // finds it complete. Tasks add up: each call leaves the earlier ones on the guest. The two
    // stars are the "2" the small bubble shows.
    std::shared_ptr<GuestTask> Task(std::vector<ItemCount> price, bool clothes = false)
    {
        auto task = std::make_shared<GuestTask>();
        task->Price = std::move(price);
        task->Stars = 2;
        if (clothes) {
            task->Type = GuestTask::Clothes;
            task->TaskClothes.insert_or_assign("hat", "straw");
        }
        Guest->SubTasks.push_back(task);
        task->Init(Guest.get());
        return task;
    }
    // The name is relative to "Panels/", and B has to sit on the root object of the template.
    template <class B>
    static B& Spawn(const char* name)
    {
        const std::optional<engine::Template> made = PanelTemplates::Load(std::string("Panels/") + name);
        EXPECT_TRUE(made.has_value());
        return *made->Instantiate().GetComponent<B>();
    }

    std::shared_ptr<PartyGuest> Guest;
};

TEST_F(GuestBubbleTest, TheSmallBubbleScalesInOnlyOnceItsIconHasLoaded)
{
    struct Case {
        const char* what;
        std::vector<ItemCount> price;
        bool shown;
    };
    // An empty price gives no icon path, so the bubble has to stay at scale zero. Its star count
    // is set all the same, which is why the text is checked in both cases.
    for (const Case& c : {Case{"an item's icon", {ItemCount(SOUP, 1)}, true}, Case{"no icon path", {}, false}}) {
        SCOPED_TRACE(c.what);
        auto& bubble = Spawn<GuestBubbleSmall>("PartyGuestBubbleSmall");
        bubble.Init(Task(c.price), nullptr, false);
        Seconds(0.5f);
        EXPECT_EQ(bubble.GetTransform().LocalScale().x > 0, c.shown);
        EXPECT_EQ(bubble.iconText->Text(), "2");
    }
}

// The sample's goods and clothes have no art: each bubble still shows what the
// guest wishes for.
TEST_F(GuestBubbleTest, BothBubblesShowTheWishWhereItsPictureHasNoArt)
{
    struct Case {
        const char* what;
        bool clothes;
    };
    for (const Case& c : {Case{"goods", false}, Case{"clothes", true}}) {
        SCOPED_TRACE(c.what);
        // Unlike the empty price above, both tasks do name something to show, so the lack of a
        // picture must not keep the small bubble at scale zero.
        const std::shared_ptr<GuestTask> task = Task({ItemCount(c.clothes ? PARTY_COUPON : SOUP, 1)}, c.clothes);
        auto& small = Spawn<GuestBubbleSmall>("PartyGuestBubbleSmall");
        small.Init(task, nullptr, false);
        auto& big = Spawn<GuestBubbleBig>("PartyGuestBubbleBig");
        Frames(1);
        big.Init(task, nullptr, nullptr, nullptr);
        Seconds(0.5f);
        ASSERT_NE(small.iconText->Image(), nullptr);
        EXPECT_FALSE(IconPlacer::FoundNoArt(*small.iconText->Image())) << "the small bubble";
        EXPECT_GT(small.GetTransform().LocalScale().x, 0) << "it scales in on its stand-in";
        ASSERT_TRUE(big.icon);
        EXPECT_FALSE(IconPlacer::FoundNoArt(*big.icon.Get())) << "the big bubble";
    }
}

TEST_F(GuestBubbleTest, TheLastUnitOfTheTasksItemTurnsTheStarIntoTheAlarm)
{
    auto& bubble = Spawn<GuestBubbleSmall>("PartyGuestBubbleSmall");
    bubble.Init(Task({ItemCount(SOUP, 1)}), nullptr, true);
    Frames(2);
    EXPECT_TRUE(bubble.star->ActiveSelf());
    EXPECT_FALSE(bubble.alarm->ActiveSelf());
    // No frame runs between this and the checks, so the swap has to come from the change of items
    // and not from a later update.
    Hold({{SOUP, 1}});
    EXPECT_FALSE(bubble.star->ActiveSelf()) << "at once";
    EXPECT_TRUE(bubble.alarm->ActiveSelf());
}

TEST_F(GuestBubbleTest, TheBigBubbleLocksGiveWhileShortAndDressesWithoutASearch)
{
    // One soup for all three cases: it falls short of a price of 2 and meets a price of 1. No
    // coupons are given, yet the clothes case expects a usable button, so its price of 5 does not
    // lock it.
    Hold({{SOUP, 1}});
    struct Case {
        const char* what;
        std::shared_ptr<GuestTask> task;
        bool usable, search;
        std::string label;
    };
    const Case cases[] = {
        {"goods short", Task({ItemCount(SOUP, 2)}), false, true, Utils::Localize("give")},
        {"goods held", Task({ItemCount(SOUP, 1)}), true, true, Utils::Localize("give")},
        {"clothes", Task({ItemCount(PARTY_COUPON, 5)}, true), true, false, Utils::Localize("change_clothes")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& bubble = Spawn<GuestBubbleBig>("PartyGuestBubbleBig");
        Frames(1);
        int applied = 0;
        int closed = 0;
        bubble.Init(c.task, [&applied] { ++applied; }, nullptr, [&closed] { ++closed; });
        EXPECT_EQ(bubble.button->ButtonEnabled(), c.usable);
        EXPECT_EQ(bubble.search->GetGameObject().ActiveSelf(), c.search);
        EXPECT_EQ(bubble.price->Text(), c.label);
        // Called past the button, so it runs its action even where the button is locked; the lock
        // on the button is what holds back a guest's goods that are short.
        bubble.Apply();
        // Follows Apply on purpose: however the bubble came to close, the close action may run
        // just once. The half of a pass that follows lets it finish while the counters it refers
        // to still exist.
        bubble.Close();
        Seconds(0.3f);
        EXPECT_EQ(applied, 1);
        EXPECT_EQ(closed, 1) << "the close action runs once";
    }
}

} // namespace
