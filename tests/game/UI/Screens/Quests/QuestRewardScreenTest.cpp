// The quest reward screen: its slots for the quest's reward items, the title,
// and the close callback that runs once the screen has hidden, whether the
// button or the back key closed it.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "Static/Items/ItemCount.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Quests/QuestRewardScreen.h"
#include "User/Quests/UserQuestAbstract.h"

#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A quest with a fixed title whose reward is whatever the test passes in.
class RewardedQuest : public UserQuestAbstract {
public:
    explicit RewardedQuest(std::vector<ItemCount> items) : _items(std::move(items)) {}
    std::vector<ItemCount> RewardItems() const override { return _items; }
    std::string Title() const override { return "The old mill"; }

private:
    std::vector<ItemCount> _items;
};

class QuestRewardScreenTest : public test::RewardWindowFixture {
protected:
    // The callback counts its runs, and counts separately those that still find the screen among
    // the open windows; the second count has to stay 0. It captures the fixture, so it must not
    // run after the test.
    QuestRewardScreen* Open(const UserQuestAbstract& quest)
    {
        return QuestRewardScreen::Of(*Windows, quest, [this] {
            ++Closed;
            ClosedWhileOpen += Windows->GetOpenWindow<QuestRewardScreen>() != nullptr ? 1 : 0;
        });
    }

    int Closed = 0;
    int ClosedWhileOpen = 0;
};

TEST_F(QuestRewardScreenTest, TheSlotsShowTheFirstRewardItemsAndHideTheRest)
{
    struct Case {
        std::vector<ItemCount> Items;
        std::vector<bool> Shown;
    };
    // Four items for three slots leave the egg without one, a single item leaves two slots hidden,
    // and an empty reward hides all three while the screen still opens.
    for (const Case& c : {Case{{{COINS, 1}, {CRYSTALS, 2}, {EXP, 3}, {EGG, 4}}, {true, true, true}},
             Case{{{COINS, 5}}, {true, false, false}}, Case{{}, {false, false, false}}}) {
        const RewardedQuest quest(c.Items);
        QuestRewardScreen* screen = Open(quest);
        ASSERT_NE(screen, nullptr);
        // Fixes the number of slots at three and keeps the index in the loop below within both
        // vectors.
        ASSERT_EQ(screen->rewards.size(), c.Shown.size());
        for (std::size_t i = 0; i < c.Shown.size(); ++i) {
            EXPECT_EQ(screen->rewards[i]->GetGameObject().ActiveSelf(), c.Shown[i]) << c.Items.size() << " items, slot " << i;
        }
        EXPECT_EQ(screen->title->GetText(), "The old mill");
        if (!c.Items.empty()) {
            EXPECT_EQ(screen->rewards[0]->Count(), c.Items[0].Count);
        }
        // The hide takes time; after a second the next case opens its screen without the old one,
        // and before this case's quest goes out of scope.
        Windows->CloseAllScreens();
        Seconds(1);
    }
}

// Adds up the anchored x of the node and its parents, stopping below the one named "Panel". A slot
// at 40 in a holder at -10 gives 30. Nodes at different depths, such as a slot and the title, can
// then be compared.
float PanelX(engine::GameObject& node)
{
    float x = engine::RectTransform::Ensure(node).AnchoredPosition().x;
    if (engine::GameObject* parent = node.Parent(); parent != nullptr && parent->Name() != "Panel") {
        x += PanelX(*parent);
    }
    return x;
}

TEST_F(QuestRewardScreenTest, TheShownRewardsStandCentredUnderTheTitle)
{
    for (const std::vector<ItemCount>& items : {std::vector<ItemCount>{{COINS, 50}},
             std::vector<ItemCount>{{COINS, 50}, {EXP, 5}}, std::vector<ItemCount>{{COINS, 50}, {EXP, 5}, {EGG, 2}}}) {
        const RewardedQuest quest(items);
        QuestRewardScreen* screen = Open(quest);
        ASSERT_NE(screen, nullptr);
        const float first = PanelX(screen->rewards.front()->GetGameObject());
        // The last shown slot, not the last slot of the screen: hidden ones must not shift the
        // centre. With one item, first and last are the same slot, which then has to stand exactly
        // under the title.
        const float last = PanelX(screen->rewards[items.size() - 1]->GetGameObject());
        EXPECT_FLOAT_EQ((first + last) / 2, PanelX(screen->title->GetGameObject())) << items.size() << " rewards";
        Windows->CloseAllScreens();
        Seconds(1);
    }
}

TEST_F(QuestRewardScreenTest, TheCloseCallbackRunsOnceAfterTheHideByButtonOrBackKey)
{
    const RewardedQuest quest({{COINS, 1}});
    Open(quest);
    Press(*Windows->GetOpenWindow<QuestRewardScreen>(), "Content/Panel/getRewards");
    Seconds(1);
    EXPECT_EQ(Closed, 1);

    // The counter is not reset, so the second opening, closed by the back key this time, has to
    // bring it from 1 to 2.
    Open(quest);
    Seconds(1);
    Back();
    Seconds(1);
    EXPECT_EQ(Closed, 2);
    // Another second would reveal a callback that runs twice, the second time late.
    Seconds(1);
    EXPECT_EQ(Closed, 2);
    EXPECT_EQ(ClosedWhileOpen, 0) << "the callback runs once the screen has hidden";
}

} // namespace
