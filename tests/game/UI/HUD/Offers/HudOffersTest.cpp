// The offer panels as the HUD content template lays them out: the controller
// and its eight panels are bound when the content is built, and an answer
// that brings an offer puts its icon into the right panel.

#include "game/UI/HUD/Offers/OffersFixture.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/HUD/OffersGroup/ActionsGroup.h"
#include "UI/HUD/OffersGroup/ActionsGroupScreen.h"
#include "UI/OffersController.h"
#include "User/Offers/UserGroupsOffers.h"
#include "User/Offers/UserOffer.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"

#include "engine/json/Mapper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Toggle.h"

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

// Offers the server groups and hides from the panel fold into the right
// panel's actions button, which takes one place; the button's overlay, made
// from its template, pages them in their sort order with one lit indicator.
TEST_F(HudOffersTest, GroupedOffersFoldIntoTheActionsButtonWhoseOverlayPagesThem)
{
    RegisterIconTemplate(std::string(UserOffer::DEFAULT_ICON_TEMPLATE));
    Hud->HudInit();
    // The stepped player holds only the models a test gives it; a playing one makes this at its start.
    Game::User->GroupsOffers = std::make_shared<UserGroupsOffers>();
    auto record = engine::json::FromText<ServerUser>(R"({"info": {"uid": "me"},
        "action": {"5": {"id": 5, "type": "e", "tm": 1000060}, "6": {"id": 6, "type": "e", "tm": 1000120},
                   "7": {"id": 7, "type": "e", "tm": 1000180}},
        "offer_group": {"offer": {"5": {"hide_icon": true, "grouping": true, "sort": 3},
                                  "6": {"hide_icon": true, "grouping": true, "sort": 2}}}})");
    ASSERT_TRUE(record.has_value());
    Game::User->Update(*record);
    Frame();
    OffersPanel* right = Hud->OffersController()->GetPanelByType(OffersPanelType::Right);
    ActionsGroup* group = Hud->Content->actionsGroup.Get();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(right->All().size(), 3u);
    EXPECT_EQ(group->IconsCount(), 2) << "both grouped offers went into the button";
    EXPECT_EQ(right->GetIconsCount(), 2) << "the plain offer and the button's one place";
    EXPECT_TRUE(group->GetGameObject().ActiveSelf());

    ActionsGroupScreen* screen = group->OnClick(nullptr);
    ASSERT_NE(screen, nullptr) << "the button's overlay template is bound";
    ASSERT_TRUE(screen->right && screen->left && screen->HOLDER && screen->UIBlockCloser && screen->swiper);
    std::vector<int> ids;
    for (OfferIcon* page : screen->Pages()) {
        ids.push_back(static_cast<const UserOffer*>(page->Data())->Id);
    }
    EXPECT_EQ(ids, (std::vector<int>{6, 5})) << "pages in sort order";
    ASSERT_EQ(screen->indicatorPanel->ChildCount(), 2u);
    const auto lit = [&] {
        std::vector<bool> on;
        for (std::size_t i = 0; i < screen->indicatorPanel->ChildCount(); ++i) {
            on.push_back(screen->indicatorPanel->GetChild(i).GetComponent<engine::Toggle>()->IsOn());
        }
        return on;
    };
    EXPECT_EQ(lit(), (std::vector<bool>{true, false}));

    engine::PointerEventData click;
    engine::Button* next = screen->right->Button();
    ASSERT_NE(next, nullptr);
    next->OnPointerClick(click);
    Seconds(0.5f);
    EXPECT_EQ(screen->CurrentIndex(), 1);
    EXPECT_EQ(lit(), (std::vector<bool>{false, true})) << "only the shown page's indicator is lit";
    next->OnPointerClick(click);
    Seconds(0.5f);
    EXPECT_EQ(screen->CurrentIndex(), 0) << "past the last page the overlay wraps";
}

} // namespace
} // namespace test
