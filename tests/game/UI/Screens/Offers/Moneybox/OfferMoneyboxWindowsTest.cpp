// The money box windows: the fill stage by ratio (a box of no capacity
// included), the bar's least tenth, the counter's number format and the pictures of the money held
// by kind, the countdown that closes the window, and a purchase that ignores
// count changes while it runs and closes the window when cancelled; the help
// windows name the box their pages fill and show each source's amount on its
// page, with a dot per page.

#include "game/Static/Bank/BankFixture.h"
#include "game/User/Offers/MoneyBoxFixture.h"

#include "GameReloader.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/MoneyboxPageSelector.h"
#include "UI/General/ItemCountView.h"
#include "UI/ControlElements/MoneyboxPageSelector.h"
#include "UI/Screens/Offers/Moneybox/MoneyboxCoinHelpWindow.h"
#include "UI/Screens/Offers/Moneybox/MoneyboxCommonObjects.h"
#include "UI/Screens/Offers/Moneybox/OfferMoneyboxCoinWindow.h"
#include "UI/Screens/Offers/Moneybox/OfferMoneyboxEnergyWindow.h"
#include "UI/StandInLabel.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Opens the money box windows against a scripted store and reads back their texts, bar, pictures
// and closing state. A box is described in JSON and given to the user, the held money is set
// through a counter, and the box itself opens the window that fits its kind. A purchase stays
// pending until the test sends the store's reply, so the state in between can be examined. The
// help windows need no box: they are opened directly with a list of amounts and titles.
class OfferMoneyboxWindowsTest : public test::MoneyBoxFixture {
protected:
    // The scripted bank position 501 is the one the boxes name in pos, so a purchase finds its
    // entry. Store is kept so that tests can read the purchases and send the reply.
    OfferMoneyboxWindowsTest() { Store = test::InstallScriptedStore(R"({"501": {"id": 501, "val": 1, "soc_val": 0.99}})"); }

    OfferMoneyboxCrystalWindow* Open(const std::shared_ptr<UserOfferMoneyBox>& box)
    {
        // The coin and energy windows also come back through this pointer, as they derive from the
        // crystal window; an unrelated screen gives null.
        auto* window = dynamic_cast<OfferMoneyboxCrystalWindow*>(box->OpenWindow(std::nullopt));
        Frames(2);
        return window;
    }
    static std::string CounterText(const OfferMoneyboxCrystalWindow& window)
    {
        // A missing counter or text gives an empty string, so the comparison fails with a readable
        // message instead of a null being followed.
        const ItemCountView* counter = window.Common()->RewardCounter();
        return counter != nullptr && counter->count ? counter->count->GetText() : "";
    }
    static std::string DescText(const OfferMoneyboxCrystalWindow& window)
    {
        return window.Common()->desc ? window.Common()->desc->GetText() : "";
    }

    std::shared_ptr<test::ScriptedStore> Store;
};

TEST(OfferMoneyboxStageTest, TheStageFollowsTheFillAndAZeroCapacityIsEmptyOrFull)
{
    struct Case {
        int Count;
        int MaxCount;
        const char* Name;
    };
    // A single unit already leaves st_0 and 999 of 1000 is still st_3, so st_0 and st_4 are kept
    // for exactly empty and for full or more. With a capacity of 0 there is no ratio to take, and
    // the count decides: 0 gives st_0, 5 gives st_4.
    const std::vector<Case> cases = {
        {0, 1000, "st_0"}, {1, 1000, "st_1"}, {500, 1000, "st_2"}, {999, 1000, "st_3"}, {1000, 1000, "st_4"},
        {1200, 1000, "st_4"}, {0, 0, "st_0"}, {5, 0, "st_4"},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(OfferMoneyboxCrystalWindow::GetAnimName(item.Count, item.MaxCount), item.Name)
            << item.Count << " of " << item.MaxCount;
    }
}

TEST_F(OfferMoneyboxWindowsTest, EachKindOpensItsWindowWithItsNumberFormatAndTheBarShowsAtLeastATenth)
{
    struct Case {
        int Kind;
        int Counter;
        const char* Counted;
        std::string Held;
    };
    // Crystals and coins group their thousands, energy does not: 12345 reads 12,345 in the first
    // two windows and 12345 in the third.
    const std::vector<Case> cases = {{0, CRYSTAL_COUNTER, "12,345", StandInLabel::Of("crystals").Label},
        {1, COIN_COUNTER, "12,345", StandInLabel::Of("coins").Label}, {2, ENERGY_COUNTER, "12345", StandInLabel::Of("energy").Label}};
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Kind);
        // Adding the kind gives boxes 10, 11 and 12, so no two share an id; the capacity of 20000
        // leaves 12345 below full.
        const auto box = GiveBox(10 + item.Kind, R"({"win_type": )" + std::to_string(item.Kind) + R"(, "item": )"
            + std::to_string(item.Counter) + R"(, "th": {"cnt": 20000}, "pos": 501})");
        Hold({{item.Counter, 12345}});
        OfferMoneyboxCrystalWindow* window = Open(box);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(CounterText(*window), item.Counted);
        const ItemCountView* counter = window->Common()->RewardCounter();
        ASSERT_TRUE(counter != nullptr && counter->icon);
        // The counter and the bar's ends show the money the box holds, not its counter item.
        for (const engine::Image* shownBy : {counter->icon.Get(), window->Common()->_itemMin.Get(), window->Common()->_itemMax.Get()}) {
            const std::optional<engine::SpriteStandIn> shown = shownBy != nullptr && shownBy->GetSprite()
                ? engine::SpriteStandIn::FromPath(shownBy->GetSprite()->PicturePath)
                : std::nullopt;
            EXPECT_EQ(shown ? shown->Label : "", item.Held) << shownBy->GetGameObject().Name();
        }
        // Kind 0 needs the exact type, because a dynamic_cast to the crystal window would also
        // accept the two derived windows.
        const bool kindWindow = item.Kind == 0 ? typeid(*window) == typeid(OfferMoneyboxCrystalWindow)
            : item.Kind == 1                   ? dynamic_cast<OfferMoneyboxCoinWindow*>(window) != nullptr
                                               : dynamic_cast<OfferMoneyboxEnergyWindow*>(window) != nullptr;
        EXPECT_TRUE(kindWindow) << window->ClassName();
        window->Close();
        Frames(30);
    }
    const auto box = GiveBox(20, R"({"win_type": 0, "item": 61, "th": {"cnt": 1000}})");
    Hold({{CRYSTAL_COUNTER, 1}});
    OfferMoneyboxCrystalWindow* window = Open(box);
    ASSERT_NE(window, nullptr);
    // The bar runs on the box's own scale, so a tenth of 1000 is 100. The one crystal held is
    // lifted to that on the bar, while the counter keeps showing 1.
    EXPECT_FLOAT_EQ(window->Common()->SliderValue(), 100.0f) << "one of a thousand shows a tenth";
    EXPECT_EQ(CounterText(*window), "1");
}

TEST_F(OfferMoneyboxWindowsTest, TheCountdownWritesTheTimeLeftAndClosesTheWindowAtItsEnd)
{
    // The last argument is the time left, 59 seconds, and the description has to show that and not
    // the reset_time of 600.
    const auto box = GiveBox(7, R"({"win_type": 0, "item": 61, "th": {"cnt": 10}, "reset_time": 600})", 59);
    ASSERT_TRUE(box->NeedTimeLeft.Value());
    OfferMoneyboxCrystalWindow* window = Open(box);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(DescText(*window), Utils::Localize("time_left_desc") + " " + TextFormatting::GetCharNumericTime(59, true, 2, false, false));
    bool closed = false;
    window->ClosePromise().Done([&closed] { closed = true; });
    // Moving the end to the present finishes the countdown without waiting; the window notices it
    // in the frames that follow and closes itself.
    box->TimeEnd = GameTime::Now();
    Frames(30);
    EXPECT_TRUE(closed);
}

TEST_F(OfferMoneyboxWindowsTest, APurchaseKeepsTheCounterAndItsCancelClosesTheWindowAndReleasesTheLocks)
{
    const auto box = GiveBox(7, R"({"win_type": 0, "item": 61, "th": {"cnt": 10}, "pos": 501})");
    Hold({{CRYSTAL_COUNTER, 10}});
    OfferMoneyboxCrystalWindow* window = Open(box);
    ASSERT_NE(window, nullptr);
    // The click is emitted directly. The store records the purchase and holds its answer, which
    // leaves the window in its buying state for the checks below.
    window->Common()->buyBtn->onClick().OnNext(engine::Unit{});
    ASSERT_EQ(Store->Purchases.size(), 1u);
    EXPECT_EQ(Store->Purchases[0].Referer, "pb2_501");
    EXPECT_FALSE(window->CanClose.Value());
    EXPECT_TRUE(Game::GameReloader()->IsUpdateLockedByKey(OfferMoneyboxCrystalWindow::RELOAD_LOCK));
    // The held count drops from 10 to 4 in the middle of the purchase. The window must not redraw
    // it until the store has answered.
    Hold({{CRYSTAL_COUNTER, 4}});
    EXPECT_EQ(CounterText(*window), "10") << "the counter waits for the store";
    window->Close();
    EXPECT_FALSE(window->WasClose()) << "no closing while buying";

    // The reply acts at once: no frame runs before the window is closed and the reload lock
    // released.
    Store->Reply(test::ScriptedStore::Answer::Cancel);
    EXPECT_TRUE(window->WasClose());
    EXPECT_FALSE(Game::GameReloader()->IsUpdateLockedByKey(OfferMoneyboxCrystalWindow::RELOAD_LOCK));
    // 4 is what Hold set last; the cancel neither empties the box nor brings back the 10 seen at
    // the start.
    EXPECT_EQ(Counter(CRYSTAL_COUNTER), 4) << "a cancelled purchase leaves the box as it is";
}

} // namespace

TEST_F(OfferMoneyboxWindowsTest, EachHelpWindowNamesTheBoxItsPagesFillAndShowsWhatEachAdds)
{
    struct Case {
        // Plain function pointers suffice because the lambdas capture nothing. The coin one names
        // its return type so that its result converts to the base pointer the table stores.
        MoneyboxHelpWindow* (*Open)(const std::string&, const std::vector<int>&, const std::vector<std::string>&);
        const char* Heading;
        const char* Money;
    };
    const std::vector<Case> cases = {
        {[](const std::string& person, const std::vector<int>& contents, const std::vector<std::string>& titles) {
             return MoneyboxHelpWindow::Of(person, contents, titles);
         },
            "moneybox_crystals_help_desc", "crystals"},
        {[](const std::string& person, const std::vector<int>& contents, const std::vector<std::string>& titles)
                -> MoneyboxHelpWindow* { return MoneyboxCoinHelpWindow::Of(person, contents, titles); },
            "moneybox_coins_help_desc", "coins"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Heading);
        MoneyboxHelpWindow* window = item.Open("", {2, 5}, {"first", "second"});
        Frames(2);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->heading) << "the layout holds the heading";
        EXPECT_EQ(window->heading->GetText(), Utils::Localize(item.Heading));
        ASSERT_FALSE(window->counts.empty());
        EXPECT_EQ(window->counts.front()->GetText(), "+2");
        // A dot a page between the arrows says how many pages there are.
        ASSERT_TRUE(window->selector && window->selector->dotParent);
        EXPECT_EQ(window->selector->dotParent->Children().size(), window->pages.size());
        // The helper is named as herself, not after the first page, whose title shows on the page.
        ASSERT_TRUE(window->person && window->person->GetSprite());
        const std::optional<engine::SpriteStandIn> helper = engine::SpriteStandIn::FromPath(window->person->GetSprite()->PicturePath);
        EXPECT_EQ(helper ? helper->Label : "", Utils::Localize("stand_in_girl"));
        // Each amount stands by the money it adds to the box.
        for (engine::GameObject* page : window->pages) {
            const engine::Handle<engine::Image> unit = WindowLayout::ImageAt(*page, "unit");
            ASSERT_TRUE(unit && unit->GetSprite()) << page->Name();
            const std::optional<engine::SpriteStandIn> money = engine::SpriteStandIn::FromPath(unit->GetSprite()->PicturePath);
            EXPECT_EQ(money ? money->Label : "", StandInLabel::Of(item.Money).Label) << page->Name();
        }
        window->Close();
        Frames(30);
    }
}

TEST_F(OfferMoneyboxWindowsTest, EachHelpPageShowsTheAmountsOfTheSourcesItsTitleNamesWithADotPerPage)
{
    // Pages lists, page by page, the texts expected there. The amounts are consecutive numbers, so
    // one that lands on the wrong page shows up by its value.
    struct Case {
        MoneyboxHelpWindow* (*Open)(const std::string&, const std::vector<int>&, const std::vector<std::string>&);
        std::vector<int> Contents;
        std::vector<std::vector<std::string>> Pages;
    };
    const std::vector<Case> cases = {
        // Characters' orders; then the order board's cars and the train.
        {[](const std::string& person, const std::vector<int>& contents, const std::vector<std::string>& titles) {
             return MoneyboxHelpWindow::Of(person, contents, titles);
         },
            {1, 2, 3}, {{"+1"}, {"+2", "+3"}}},
        // Cows and chickens, goats and pigs, sheep and ducks.
        {[](const std::string& person, const std::vector<int>& contents, const std::vector<std::string>& titles)
                -> MoneyboxHelpWindow* { return MoneyboxCoinHelpWindow::Of(person, contents, titles); },
            {1, 2, 3, 4, 5, 6}, {{"+1", "+2"}, {"+3", "+4"}, {"+5", "+6"}}},
    };
    for (const Case& item : cases) {
        // Three titles go to both windows, yet the crystal one has two pages; the number of titles
        // does not set the number of pages.
        MoneyboxHelpWindow* window = item.Open("", item.Contents, {"first", "second", "third"});
        Frames(2);
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(window->ClassName());
        ASSERT_EQ(window->pages.size(), item.Pages.size());
        for (std::size_t i = 0; i < item.Pages.size(); ++i) {
            std::vector<std::string> shown;
            // counts is one list for the whole window, so each text is sorted to its page by
            // parentage. The order within a page is kept, and {1, 2, 3} must give +1 on the first
            // crystal page and +2, +3 on the second.
            for (const engine::Handle<engine::Text>& count : window->counts) {
                if (count && count->GetGameObject().IsChildOf(*window->pages[i])) {
                    shown.push_back(count->GetText());
                }
            }
            EXPECT_EQ(shown, item.Pages[i]) << window->pages[i]->Name();
        }
        ASSERT_TRUE(window->selector);
        EXPECT_EQ(window->selector->toggles.size(), item.Pages.size()) << "a dot tells each page";
        window->Close();
        Frames(30);
    }
}
