// The estate's name bubble with its optional price: the first item count's
// number and icon, and the price group hidden without a price to show.

#include "game/UI/HUD/HudFixture.h"

#include "Static/Items/ItemCount.h"
#include "UI/HUD/EstateHudBubble.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

class EstateHudBubbleTest : public test::HudFixture {
protected:
    EstateHudBubbleTest()
    {
        auto& root = engine::GameObject::Create("EstateHudBubble", ContentNode);
        Bubble = &root.AddComponent<EstateHudBubble>();
        Bubble->text = &engine::GameObject::Create("text", &root).AddComponent<engine::Text>();
        Bubble->moneyContainer = &engine::GameObject::Create("moneyContainer", &root);
        // Number and icon are children of `moneyContainer`, so switching that one node hides the
        // whole price.
        Bubble->moneyText = &engine::GameObject::Create("moneyText", Bubble->moneyContainer.Get()).AddComponent<engine::Text>();
        Bubble->moneyIcon = &engine::GameObject::Create("moneyIcon", Bubble->moneyContainer.Get()).AddComponent<engine::Image>();
    }

    EstateHudBubble* Bubble = nullptr;
};

TEST_F(EstateHudBubbleTest, ShowsTheFirstPriceOnlyWhenAskedAndKeepsItsTextsWhenHidden)
{
    // Two counts are passed, 1250 of the estate's money and 7 of item 1; the label 1250 shows that
    // the first is taken and the second ignored.
    Bubble->Init("Sofa", std::vector<ItemCount>{{ESTATE_MONEY, 1250}, {1, 7}}, true);
    EXPECT_EQ(Label(Bubble->text), "Sofa");
    EXPECT_EQ(Label(Bubble->moneyText), "1250");
    EXPECT_TRUE(Bubble->moneyContainer->ActiveSelf());

    // A price is given but not asked for. The container goes off and `moneyText` is not written,
    // so it still reads 1250 and not 90.
    Bubble->Init("Lamp", std::vector<ItemCount>{{ESTATE_MONEY, 90}}, false);
    EXPECT_EQ(Label(Bubble->text), "Lamp");
    EXPECT_FALSE(Bubble->moneyContainer->ActiveSelf());
    EXPECT_EQ(Label(Bubble->moneyText), "1250") << "a hidden price keeps the last one";

    // The reverse case: a price is asked for but there is no list. Both are needed to show the
    // group.
    Bubble->Init("Rug", std::nullopt, true);
    EXPECT_FALSE(Bubble->moneyContainer->ActiveSelf()) << "no list, no stale price";
    EXPECT_EQ(Label(Bubble->moneyText), "1250");
}

} // namespace
