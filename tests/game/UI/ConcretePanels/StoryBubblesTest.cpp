// The story map's bubbles: the dynamite and chest price bubble in its styles,
// the story object's output bubble, the need bubble following the player's
// items, the two-option bubble and the tick bubble.

#include "game/UI/ConcretePanels/StoryBubblesFixture.h"

#include "Static/Items/Item.h"
#include "UI/ConcretePanels/BubbleIconInfo.h"
#include "UI/ConcretePanels/BubbleItemCountNeed.h"
#include "UI/ConcretePanels/BubbleOptions.h"
#include "UI/ConcretePanels/BubbleTextPlusItemCount.h"
#include "UI/ConcretePanels/IStoryOutputItems.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"

#include "engine/core/Unit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Implements the output interface on a bare map object and lets a test set the list directly, so
// the info bubble can be opened over an object with outputs and, once the list is cleared, over
// one with none.
class StoryObject : public MapObject, public IStoryOutputItems {
public:
    std::vector<ItemCount> Out;
    std::vector<ItemCount> OutItems() const override { return Out; }
};

class StoryBubblesTest : public test::StoryBubblesFixture {
protected:
    // Pushes a click straight into the button's stream, so the handler runs without pointer events
    // or frames. The assertion ends only this helper: after a null button the calling test records
    // the failure and goes on.
    static void Click(BasicButton* button)
    {
        ASSERT_NE(button, nullptr);
        button->onClick().OnNext(engine::Unit{});
    }
};

// One row of the price table. Price is empty for a free purchase, and Have is the amount given to
// the player before the bubble opens.
struct PriceCase {
    std::string Name;
    std::optional<ItemCount> Price;
    int Have;
    std::string Text;
    // None: the count view is hidden.
    std::optional<std::string> Count;
};

TEST_F(StoryBubblesTest, TheDynamiteBubbleShowsHaveOverNeedOnlyForSmallNonMoneyPrices)
{
    // Having 3 of 5 eggs gives "3/5", but 1200 eggs in hand, a price in coins or a price of 1500
    // leaves just the price. The rows don't pin down the exact limit between small and large
    // numbers.
    const std::vector<PriceCase> cases{
        {"short of eggs", ItemCount(EGG, 5), 3, "boom_for", "3/5"},
        {"many eggs", ItemCount(EGG, 5), 1200, "boom_for", "5"},
        {"money", ItemCount(COINS, 5), 3, "boom_for", "5"},
        {"large price", ItemCount(EGG, 1500), 3, "boom_for", "1500"},
        {"free", std::nullopt, 3, "boom_for_free", std::nullopt},
    };
    for (const PriceCase& test : cases) {
        // Give adds to the stock, so without this the second row would start from the first row's
        // eggs and hold 1203.
        Game::User->Items->ClearArea(Areas::FARM);
        // A free row names no item to give, so its Have of 3 goes unused.
        if (test.Price) {
            Give(test.Price->ItemId, test.Have);
        }
        // The bubble's action holds a reference to this counter, which ends with the row, so the
        // bubble must not be clicked in a later row.
        int clicks = 0;
        BubbleTextPlusItemCount* bubble =
            BubbleTextPlusItemCount::ShowDynamiteBuy(Shown(1), test.Price, [&clicks] { ++clicks; });
        ASSERT_NE(bubble, nullptr) << test.Name;
        EXPECT_EQ(bubble->text->GetText(), Game::Localize(test.Text)) << test.Name;
        ItemCountView& view = *bubble->itemCount;
        // The whole view is hidden when there is no price, so its text is compared only for rows
        // that expect one.
        EXPECT_EQ(view.GetGameObject().ActiveSelf(), test.Count.has_value()) << test.Name;
        if (test.Count) {
            EXPECT_EQ(view.count->GetText(), *test.Count) << test.Name;
        }
        Click(bubble->btn.Get());
        EXPECT_EQ(clicks, 1) << test.Name;
        // The next row opens its bubble on the same object, so this one is closed and given a
        // frame to go first.
        bubble->Close();
        Frame();
    }
}

TEST_F(StoryBubblesTest, TheAdvertBubblesShowTheAdvertSignWithoutANumber)
{
    // Both advert functions have the same signature, so plain function pointers let one loop check
    // them with their text keys.
    struct AdCase {
        BubbleTextPlusItemCount* (*Show)(MapObject&, std::function<void()>);
        std::string Text;
    };
    for (const AdCase& test : {AdCase{&BubbleTextPlusItemCount::ShowDynamiteAd, "boom_for"},
             AdCase{&BubbleTextPlusItemCount::ShowOpenChestAd, "open_for"}}) {
        int clicks = 0;
        BubbleTextPlusItemCount* bubble = test.Show(Shown(2), [&clicks] { ++clicks; });
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->text->GetText(), Game::Localize(test.Text));
        // Only the number's own object has to be hidden here, not the whole item view, because the
        // view still carries the advert sign.
        EXPECT_FALSE(bubble->itemCount->count->GetGameObject().ActiveSelf());
        Click(bubble->btn.Get());
        EXPECT_EQ(clicks, 1) << test.Text;
    }
}

TEST_F(StoryBubblesTest, TheTickBubbleHangsUnderItsObjectAndRunsItsAction)
{
    int clicks = 0;
    BubbleIcon* bubble = BubbleIcon::SpawnOkPanel(Shown(1), [&clicks] { ++clicks; });
    ASSERT_NE(bubble, nullptr);
    // The bubble has to know its map object and also be its child in the scene; either one could
    // hold without the other, so both are checked.
    EXPECT_EQ(bubble->MapObject(), &Shown(1));
    EXPECT_EQ(bubble->GetGameObject().Parent(), &Shown(1).GetGameObject());
    Click(bubble->btn.Get());
    EXPECT_EQ(clicks, 1);
}

TEST_F(StoryBubblesTest, TheInfoBubbleShowsTheFirstOutputItemOfAStoryObjectOnly)
{
    auto& node = engine::GameObject::Create("jungle");
    auto& story = node.AddComponent<StoryObject>();
    const std::shared_ptr<Item> egg = Game::Static->Items->Get(EGG);
    // Two outputs with different counts show which one is taken: the 7 eggs must appear and the 2
    // coins must not.
    story.Out = {ItemCount(EGG, 7), ItemCount(COINS, 2)};
    auto* info = Spawned<BubbleIconInfo>(story, ConcretePanelType::BubbleStoryItemInfo);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->textTop->GetText(), egg->Name());
    EXPECT_EQ(info->textBot->GetText(), Game::Localize("left_short") + " 7");

    // Clearing the list keeps the object a story object but leaves it nothing to show, which must
    // look the same as an object from the scene without outputs.
    story.Out.clear();
    // The cast gives both list elements the type MapObject*, without which the braced list has no
    // single type to loop over.
    for (MapObject* obj : {static_cast<MapObject*>(&story), &Shown(1)}) {
        auto* untouched = Spawned<BubbleIconInfo>(*obj, ConcretePanelType::BubbleStoryItemInfo);
        ASSERT_NE(untouched, nullptr);
        EXPECT_EQ(untouched->textTop->GetText(), "");
        EXPECT_EQ(untouched->textBot->GetText(), "");
        // An alpha of zero keeps the icon invisible while no item has been set on it.
        EXPECT_EQ(untouched->Icon()->GetColor().a, 0.0f);
    }
}

TEST_F(StoryBubblesTest, TheNeedBubbleFollowsTheItemsAndRunsTheActionOfTheMomentUntilItGoes)
{
    // Three eggs against a need of five start the bubble in its short state, so the find button
    // shows.
    Give(EGG, 3);
    auto* bubble = Spawned<BubbleItemCountNeed>(Shown(1), ConcretePanelType::BubbleItemNeed);
    ASSERT_NE(bubble, nullptr);
    std::vector<std::string> ran;
    bubble->SetItemCountNeed(ItemCount(EGG, 5));
    bubble->SetEnoughNotEnoughActions([&ran] { ran.push_back("enough"); }, [&ran] { ran.push_back("short"); });
    EXPECT_TRUE(bubble->btnFind->GetGameObject().ActiveSelf());
    Click(bubble->btn.Get());

    // 3 + 2 reaches the need of 5 exactly, so an equal count is enough. Nothing is called on the
    // bubble in between: it has to notice the change itself.
    Give(EGG, 2);
    EXPECT_FALSE(bubble->btnFind->GetGameObject().ActiveSelf()) << "the count change refreshes the bubble";
    Click(bubble->btn.Get());
    // The same button was clicked twice, so the two entries show that the action is chosen by the
    // count at the time of the click.
    EXPECT_EQ(ran, (std::vector<std::string>{"short", "enough"}));

    bubble->Close();
    Frame();
    // This step has no expectation of its own. A handler still attached would run on a bubble that
    // no longer exists, and the extra frame gives a delayed one time to show itself.
    Give(EGG, 1); // no handler of the gone bubble may run
    Frame();
}

TEST_F(StoryBubblesTest, TheOptionsBubbleShowsTheNeededSidesAndMarksTheLeftOneEnough)
{
    auto* bubble = Spawned<BubbleOptions>(Shown(1), ConcretePanelType::BubbleOptions);
    ASSERT_NE(bubble, nullptr);
    std::vector<std::string> ran;
    // Each side takes a flag for whether it is needed and its action. The right one gets an action
    // here too, but stays hidden because its flag is false.
    bubble->Init(true, [&ran] { ran.push_back("left"); }, false, [&ran] { ran.push_back("right"); });
    EXPECT_TRUE(bubble->ButtonLeft->GetGameObject().ActiveSelf());
    EXPECT_FALSE(bubble->ButtonRight->GetGameObject().ActiveSelf());
    Click(bubble->ButtonLeft.Get());
    // Binding again must not stack handlers: one click on the left adds "left again" alone, with
    // no second "left" beside it.
    bubble->Init(true, [&ran] { ran.push_back("left again"); }, true, [&ran] { ran.push_back("right"); });
    Click(bubble->ButtonLeft.Get());
    Click(bubble->ButtonRight.Get());
    EXPECT_EQ(ran, (std::vector<std::string>{"left", "left again", "right"})) << "a new binding replaces the old action";

    // While the left side is short, its lens shows and the item is plain white. Once there is
    // enough the lens goes and the item is tinted; the test asks only that the tint isn't white.
    bubble->SetLeftEnough(false);
    EXPECT_TRUE(bubble->LensLeft->ActiveSelf());
    EXPECT_EQ(bubble->ItemLeft->GetColor(), engine::Color::White());
    bubble->SetLeftEnough(true);
    EXPECT_FALSE(bubble->LensLeft->ActiveSelf());
    EXPECT_NE(bubble->ItemLeft->GetColor(), engine::Color::White());
}

} // namespace
