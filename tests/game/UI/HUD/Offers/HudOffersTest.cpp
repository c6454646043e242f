// The offer panels as the HUD content template lays them out: the controller
// and its eight panels are bound when the content is built, and an answer
// that brings an offer puts its icon into the right panel.

#include "game/UI/HUD/Offers/OffersFixture.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "UI/OffersController.h"
#include "User/Offers/UserOffer.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"

#include "engine/json/Mapper.h"
#include "engine/ui/Canvas.h"

namespace test {
namespace {

class HudOffersTest : public OffersFixture {};

TEST_F(HudOffersTest, TheContentBindsThePanelsAndAnAnswersOfferGetsItsIcon)
{
    RegisterIconTemplate(std::string(UserOffer::DEFAULT_ICON_TEMPLATE));
    Hud->HudInit();
    OffersController* controller = Hud->OffersController();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->Panels().size(), 8u);
    ASSERT_NE(controller->GetPanelByType(OffersPanelType::EnergyDiscount), nullptr);

    auto record = engine::json::FromText<ServerUser>(R"({"info": {"uid": "me"},
        "action": {"5": {"id": 5, "type": "e", "tm": 1000060}}})");
    ASSERT_TRUE(record.has_value());
    Game::User->Update(*record);
    OffersPanel* right = controller->GetPanelByType(OffersPanelType::Right);
    ASSERT_EQ(right->All().size(), 1u);
    EXPECT_EQ(right->All().front()->GetGameObject().Parent(), right->ScrollContent.Get());
    TextFormatting::SetLocalizer([](std::string_view key, const std::vector<std::string>& parameters) {
        return parameters.at(0) + std::string(key);
    });
    right->All().front()->OnTimer();
    EXPECT_EQ(right->All().front()->timeText->GetText(), "1m") << "the compact time of the offer";
    TextFormatting::SetLocalizer({});

    Hud->DestroyContent();
    Frame();
    EXPECT_EQ(Hud->OffersController(), nullptr);
}

// Two offers of one panel stand one below the other, the first sorted on top,
// each at the icon's scale with a gap between: none hides another.
TEST_F(HudOffersTest, APanelsIconsStandOneBelowTheOther)
{
    RegisterIconTemplate(std::string(UserOffer::DEFAULT_ICON_TEMPLATE));
    Hud->HudInit();
    auto record = engine::json::FromText<ServerUser>(R"({"info": {"uid": "me"},
        "action": {"5": {"id": 5, "type": "e", "tm": 1000060}, "6": {"id": 6, "type": "e", "tm": 1000120}}})");
    ASSERT_TRUE(record.has_value());
    Game::User->Update(*record);
    OffersPanel* right = Hud->OffersController()->GetPanelByType(OffersPanelType::Right);
    ASSERT_EQ(right->All().size(), 2u);
    for (OfferIcon* icon : right->All()) {
        engine::RectTransform::Ensure(icon->GetGameObject()).SetSizeDelta({100, 100});
    }
    right->Show(true);
    Frames(40);
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector3 first = right->All()[0]->GetTransform().LocalPosition();
    const engine::Vector3 second = right->All()[1]->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(first.x, second.x) << "one column";
    EXPECT_NEAR(first.y - second.y, 88.0f, 0.01f) << "a scaled icon's height and the list's gap of 8 apart";
}

} // namespace
} // namespace test
