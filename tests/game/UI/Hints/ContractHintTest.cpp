// The contract hint over a small catalogue and inventory: its time, its need
// counters against the live amounts, the level lock, the bottom line by the
// result's type, and a refill that neither piles up counters nor watches the
// items twice.

#include "game/User/PlayerFixture.h"

#include "Localization/GameLocalization.h"
#include "Static/Contracts/Contract.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/ContractHint.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fills a contract hint assembled by hand from one bread contract and checks its texts, counters
// and switched nodes. The fixture wires the fields and a counter template, and each test adjusts
// the contract, the item catalogue or the inventory before calling SetData. Catalogue and contract
// changes are followed by a new filling, while inventory changes are expected to reach the
// counters through the items' update event. A locale change stands for a refill with the same
// data.
class ContractHintTest : public test::PlayerFixture {
protected:
    ContractHintTest()
    {
        auto& root = engine::GameObject::Create("ContractHint");
        engine::RectTransform::Ensure(root);
        root.AddComponent<engine::CanvasGroup>();
        Hint = &root.AddComponent<ContractHint>();
        Hint->nameText = &Child(root, "name").AddComponent<engine::Text>();
        Hint->timeText = &Child(root, "time").AddComponent<engine::Text>();
        Hint->spacer = &Child(root, "spacer");
        Hint->levelText = &Child(root, "level").AddComponent<engine::Text>();
        Hint->needContainer = &Child(root, "needs");
        Hint->amountBlock = &Child(root, "amount");
        Hint->amountText = &Child(root, "amountText").AddComponent<engine::Text>();
        Hint->storagePicture = &Child(root, "storage").AddComponent<engine::Image>();
        // The order matters, since the tests address the backgrounds by index: 0 goes with the
        // storage line and 1 with its absence.
        for (const char* name : {"back1", "back2", "back3"}) {
            Hint->backgrounds.emplace_back(&Child(root, name));
        }
        Hint->shedPicture = engine::Sprite{"shed", {32, 32}};
        // Two clearly different colours, so a counter's colour alone tells which state the hint
        // chose.
        Hint->materialEnough = ENOUGH;
        Hint->materialNotEnough = SHORT;
        // Run once for each need. The count text has to be wired here, because Count()
        // dereferences it.
        Hint->counter = engine::Template("counter", [](engine::GameObject& view) {
            engine::RectTransform::Ensure(view);
            auto& counter = view.AddComponent<ItemCountView>();
            counter.count = &Child(view, "count").AddComponent<engine::Text>();
        });
        Bread->SetShowResult(ItemCount(COINS, 1));
        // Two needs, so an unlocked filling makes two counters, with the eggs at index 0.
        Bread->InItems = {ItemCount(EGG, 5), ItemCount(EXP, 1)};
        Bread->Time = 90;
    }

    static engine::GameObject& Child(engine::GameObject& parent, const char* name)
    {
        auto& child = engine::GameObject::Create(name, &parent);
        engine::RectTransform::Ensure(child);
        return child;
    }
    static std::shared_ptr<Item> ItemOf(int id) { return Game::Static->Items->Get(id); }
    static bool Shown(const engine::Handle<engine::GameObject>& object) { return object->ActiveSelf(); }
    // Uses at(), so a missing counter throws instead of reading past the end.
    const engine::Text& Count(std::size_t i) const { return *Hint->InstatiatedViews().at(i)->count; }

    static constexpr engine::Color ENOUGH{0, 1, 0, 1};
    static constexpr engine::Color SHORT{1, 0, 0, 1};
    std::shared_ptr<Contract> Bread = std::make_shared<Contract>();
    ContractHint* Hint = nullptr;
};

TEST_F(ContractHintTest, TheTimeReadsInHoursMinutesAndSecondsAndBelowASecondLeavesTheSpacer)
{
    struct Case {
        int time;
        const char* text;
        bool spacer;
    };
    // 3725 is one hour (3600), two minutes (120) and 5 seconds, hence 01:02:05. The zero sits
    // between two real times, so the spacer has to switch on and then off again on the same hint.
    for (const Case& c : {Case{90, "00:01:30", false}, Case{0, "", true}, Case{3725, "01:02:05", false}}) {
        Bread->Time = c.time;
        Hint->SetData({Bread, false});
        EXPECT_EQ(Hint->timeText->GetText(), c.text) << c.time;
        EXPECT_EQ(Shown(Hint->spacer), c.spacer) << c.time;
    }
}

TEST_F(ContractHintTest, TheNeedCountersTurnEnoughAsSoonAsAnItemUpdateBringsTheAmount)
{
    Items().Set(*ItemOf(EGG), 1, 2);
    Hint->SetData({Bread, false});
    ASSERT_EQ(Hint->InstatiatedViews().size(), 2u);
    EXPECT_TRUE(Shown(Hint->needContainer));
    EXPECT_FALSE(Hint->levelText->GetGameObject().ActiveSelf());
    EXPECT_EQ(Count(0).GetText(), "2/5");
    EXPECT_EQ(Count(0).GetColor(), SHORT);

    // There is no SetData in between, so the new text and colour can come only from the hint's
    // watch on the items. Holding exactly the needed 5 already counts as enough.
    Items().Set(*ItemOf(EGG), 1, 5);
    EXPECT_EQ(Count(0).GetText(), "5/5");
    EXPECT_EQ(Count(0).GetColor(), ENOUGH);
}

TEST_F(ContractHintTest, ARefillReplacesTheCountersAndWatchesTheItemsOnce)
{
    // Compared as a difference, so watchers that exist before the hint is filled don't matter.
    const std::size_t before = Items().Updated.Count();
    Hint->SetData({Bread, false});
    // Three fillings in all with the one above; counters that piled up would number six instead of
    // two.
    GameLocalization::OnChangeLocaleEvent.Invoke();
    GameLocalization::OnChangeLocaleEvent.Invoke();
    EXPECT_EQ(Hint->InstatiatedViews().size(), 2u);
    EXPECT_EQ(Hint->needContainer->ChildCount(), 2u) << "the counters of earlier fillings are gone";
    EXPECT_EQ(Items().Updated.Count(), before + 1) << "one watch on the items however often it is filled";

    // Shows that the counter made by the last filling is the one being updated.
    Items().Set(*ItemOf(EGG), 1, 3);
    EXPECT_EQ(Count(0).GetText(), "3/5");

    // Destroyed at once, so the watch must already be gone when the next line counts. Hint dangles
    // from here on.
    engine::Object::DestroyImmediate(&Hint->GetGameObject());
    EXPECT_EQ(Items().Updated.Count(), before) << "the destroyed hint no longer watches the items";
}

TEST_F(ContractHintTest, AContractAboveThePlayersLevelShowsTheLevelAndNoCounters)
{
    // The coins are the contract's shown result, and it is their level that locks the contract.
    ItemOf(COINS)->NeedLevel = 2;
    Hint->SetData({Bread, true});
    EXPECT_TRUE(Hint->levelText->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Hint->InstatiatedViews().empty());
    EXPECT_TRUE(Shown(Hint->amountBlock)) << "the bottom line still follows needStorageInfo";
}

TEST_F(ContractHintTest, TheBottomLineFollowsTheResultTypeOrIsSwitchedOff)
{
    struct Case {
        const char* type;
        bool picture;
    };
    Bread->IconName = "gear";
    for (const Case& c : {Case{"shed", true}, Case{"box", false}, Case{"Common", false}}) {
        // The type is read while filling, so each change is followed by a new SetData.
        ItemOf(COINS)->Type = c.type;
        Hint->SetData({Bread, true});
        EXPECT_TRUE(Shown(Hint->amountBlock)) << c.type;
        EXPECT_EQ(Hint->storagePicture->GetGameObject().ActiveSelf(), c.picture) << c.type;
        EXPECT_TRUE(Shown(Hint->backgrounds[0]));
        EXPECT_FALSE(Shown(Hint->backgrounds[1]));
        EXPECT_FALSE(Shown(Hint->backgrounds[2]));
    }
    // The same contract with the flag off: the bottom line goes and the background moves from
    // index 0 to index 1.
    Hint->SetData({Bread, false});
    EXPECT_FALSE(Shown(Hint->amountBlock));
    EXPECT_FALSE(Hint->storagePicture->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Shown(Hint->backgrounds[0]));
    EXPECT_TRUE(Shown(Hint->backgrounds[1]));
}

} // namespace
