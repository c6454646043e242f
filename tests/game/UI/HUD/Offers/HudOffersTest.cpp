// The offer panels as the HUD content template lays them out: the controller
// and its eight panels are bound when the content is built, and an answer
// that brings an offer puts its icon into the right panel.

#include "game/UI/HUD/Offers/OffersFixture.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "UI/OffersController.h"
#include "User/Offers/UserOffer.h"
#include "User/UserData.h"

#include "engine/json/Mapper.h"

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
    EXPECT_EQ(right->All().front()->timeText->GetText(), "00:01:00");

    Hud->DestroyContent();
    Frame();
    EXPECT_EQ(Hud->OffersController(), nullptr);
}

} // namespace
} // namespace test
