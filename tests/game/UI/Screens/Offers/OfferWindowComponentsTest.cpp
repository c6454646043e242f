// The small parts of the offer windows: an energy pack keeps its sale badge
// when bought and loses it for good without a sale; the piggy-bank gauge
// raises its markers to their needs only when it has a gauge panel.

#include "game/UI/Screens/Offers/BankPositions/OfferBankPositionsFixture.h"

#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Offers/OfferEnergyWindow.h"
#include "UI/Screens/Offers/OfferEnergyWindowItem.h"
#include "UI/Screens/Offers/OfferPiggyBankAnimation.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/Offers/UserOfferEnergy.h"
#include "User/Offers/UserOfferPiggyBank.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds the parts directly on the canvas without opening their windows. Pack makes an energy cell
// from its real prefab, while Marker assembles a gauge marker by hand with the children the gauge
// fills.
class OfferWindowComponentsTest : public test::OfferBankPositionsFixture {
protected:
    OfferEnergyWindowItem& Pack()
    {
        // The item component is added to the prefab's instance in code and bound before it is
        // returned, so a test can fill it straight away.
        const std::optional<engine::Template> pack = WindowTemplates::Load(OfferEnergyWindow::ITEM_PREFAB);
        engine::GameObject& cell = pack->Instantiate(Canvas);
        auto& item = cell.AddComponent<OfferEnergyWindowItem>();
        item.Bind();
        return item;
    }
    engine::RectTransform& Marker(engine::GameObject& parent, float anchorX, float anchorY)
    {
        engine::GameObject& marker = engine::GameObject::Create("marker", &parent);
        auto& rect = engine::RectTransform::Ensure(marker);
        // Both anchors sit on one point, so raising the marker means moving the minimum and the
        // maximum together.
        rect.SetAnchors({anchorX, anchorY}, {anchorX, anchorY});
        marker.AddComponent<engine::Image>();
        engine::GameObject::Create("icon", &marker).AddComponent<engine::Image>();
        // The marker's only text, which is why the test can find it by type.
        engine::GameObject::Create("need", &marker).AddComponent<engine::Text>();
        return rect;
    }
};

// Only pack 1 has a sale and a purchase. Pack 2 has neither, so its badge must go and its button
// must stay unlocked; its four eggs read "x4".
TEST_F(OfferWindowComponentsTest, ABoughtPackKeepsItsBadgeAndAPackWithoutASaleLosesIt)
{
    UserOfferEnergy offer(3);
    offer.BankItems[1] = Position(31, {{COINS, 100}});
    offer.BankItems[2] = Position(32, {{EGG, 4}});
    offer.sales[1] = "-30%";
    offer.wasBuy[1] = 1;
    OfferEnergyWindowItem& bought = Pack();
    bought.FillBankItem(offer, 1, nullptr);
    EXPECT_TRUE(bought.buyButton->Locked);
    ASSERT_TRUE(bought.salePanel);
    EXPECT_EQ(bought.salePanel->GetGameObject().GetComponentInChildren<engine::Text>(true)->GetText(), "-30%");

    OfferEnergyWindowItem& plain = Pack();
    plain.FillBankItem(offer, 2, nullptr);
    EXPECT_FALSE(plain.buyButton->Locked);
    EXPECT_EQ(plain.itemTMP->GetText(), "x4");
    // The badge is destroyed rather than hidden, so a frame has to pass before its handle reads as
    // empty.
    Frame();
    EXPECT_FALSE(plain.salePanel) << "destroyed, not hidden";
}

// Runs the same gauge without and with a panel. The need texts, "100" and "300", are filled in
// both cases; only the heights depend on the panel.
TEST_F(OfferWindowComponentsTest, TheGaugeRaisesItsMarkersOnlyWithAPanel)
{
    UserOfferPiggyBank offer(8);
    offer.Thresholds = {{1, 100}, {2, 300}};
    for (const bool withPanel : {false, true}) {
        SCOPED_TRACE(withPanel);
        engine::GameObject& root = engine::GameObject::Create("gauge", Canvas);
        auto& gauge = root.AddComponent<OfferPiggyBankAnimation>();
        // Both markers start at height 0.1, the value that must survive when there is no panel.
        gauge.thersholds = {&Marker(root, 0.2f, 0.1f), &Marker(root, 0.8f, 0.1f)};
        if (withPanel) {
            // The gauge's own root serves as the panel, and it is set before Init reads it.
            gauge.thersholdsPanel = &engine::RectTransform::Ensure(root);
        }
        gauge.Init(offer);
        for (std::size_t i = 0; i < 2; ++i) {
            engine::RectTransform& marker = *gauge.thersholds[i];
            EXPECT_EQ(marker.GetGameObject().GetComponentInChildren<engine::Text>(true)->GetText(),
                std::to_string(offer.Thresholds[i].Need));
            // The raised height is taken from the offer's own GetPercent, so this checks that the
            // gauge applies it, not the formula itself.
            const float expected = withPanel ? offer.GetPercent(offer.Thresholds[i].Need) : 0.1f;
            EXPECT_FLOAT_EQ(marker.AnchorMin().y, expected);
            EXPECT_FLOAT_EQ(marker.AnchorMax().y, expected);
            EXPECT_FLOAT_EQ(marker.AnchorMin().x, i == 0 ? 0.2f : 0.8f) << "the horizontal anchors stay";
        }
    }
}

} // namespace
