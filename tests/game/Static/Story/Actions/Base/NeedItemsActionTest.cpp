// The wait for items in the bag: each check while short opens the bank, the
// change that makes the items enough ends the wait, and the items stay.

#include "game/Static/Story/Quests/StoryTaskFixture.h"

#include "User/GameChecks.h"
#include "User/GameChecksWindows.h"
#include "User/UserItems.h"

#include "engine/json/Node.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the "need_it" action against a real bag and records which bank page it asks for.
// BankOpenings takes the place of the windows behind Game::Checks, so a shortage shows up as an
// entry in Opened. The action checks once when it is run and again on each change of the items,
// until the need is met. The test feeds the bag in steps and compares the promise with the number
// of openings.
class BankOpenings : public GameChecksWindows {
public:
    void OpenBank(BankPage page) override { Opened.push_back(page == BankPage::Money ? "coins" : "crystals"); }
    std::vector<std::string> Opened;
};

class NeedItemsActionTest : public test::StoryTaskFixture {
protected:
    // Windows already exists here, as member initializers run before the constructor's body. The
    // checks and the tests share this one object, so Opened shows what the action caused.
    NeedItemsActionTest() { Game::Checks = std::make_shared<GameChecks>(Windows); }

    std::shared_ptr<AbstractAction> Need(const std::string& items) const
    {
        return AbstractAction::OfAction(
            engine::json::Node(engine::json::Value::parse(R"({"type": "need_it", "it": )" + items + "}")), Quest.get());
    }

    std::shared_ptr<BankOpenings> Windows = std::make_shared<BankOpenings>();
    std::shared_ptr<LocationQuest> Quest = std::make_shared<LocationQuest>();
};

TEST_F(NeedItemsActionTest, ShortOfCoinsTheBankOpensOnEachChangeUntilTheCoinsAreEnough)
{
    ASSERT_TRUE(LoadIsland());
    UserItems& items = *Game::User->Items;
    const int held = items.GetCount(COINS, false, 1);
    // The need is set relative to the coins already held, so the test does not depend on the
    // starting amount. With 100 held it would be 110, which the two additions of 5 reach exactly.
    const auto action = Need(R"([{"id": 1, "cnt": )" + std::to_string(held + 10) + "}]");
    const engine::Promise<void> run = action->Run();
    EXPECT_TRUE(run.IsPending());
    EXPECT_EQ(Windows->Opened, std::vector<std::string>{"coins"});
    items.AddItems(std::vector<ItemCount>{ItemCount(COINS, 5)}, 1);
    EXPECT_TRUE(run.IsPending());
    EXPECT_EQ(Windows->Opened, (std::vector<std::string>{"coins", "coins"}));
    // The amount now equals the need, which counts as enough: the wait ends and this change opens
    // no bank.
    items.AddItems(std::vector<ItemCount>{ItemCount(COINS, 5)}, 1);
    EXPECT_TRUE(run.IsResolved());
    EXPECT_EQ(Windows->Opened.size(), 2u);
    EXPECT_EQ(items.GetCount(COINS, false, 1), held + 10) << "the wait takes nothing";

    items.AddItems(std::vector<ItemCount>{ItemCount(COINS, 1)}, 1);
    EXPECT_EQ(Windows->Opened.size(), 2u) << "the finished wait no longer checks";
    // An empty list is met from the start, so the promise is resolved as soon as Run returns.
    EXPECT_TRUE(Need("[]")->Run().IsResolved()) << "nothing needed";
}

} // namespace
