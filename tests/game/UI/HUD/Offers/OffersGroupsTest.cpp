/*
 * Checks the strip that folds grouped icons down to one, and the actions button whose overlay
 * pages through the grouped offers of the HUD. MakeStrip stands alone and needs no controller. The
 * overlay tests first call RightPanelOfHud, because the button is given no panel and reaches the
 * offers through the HUD's content; then AddGrouped fills that panel and MakeActionsButton
 * supplies the overlay's template. Removing an offer through the controller is expected to reach
 * an open overlay as well.
 */
#include "game/UI/HUD/Offers/OffersFixture.h"

#include "UI/HUD/HudContent.h"
#include "UI/HUD/OffersGroup/ActionsGroup.h"
#include "UI/ControlElements/SingleSwiper.h"
#include "UI/HUD/OffersGroup/ActionsGroupScreen.h"
#include "UI/HUD/OffersGroup/OffersGroup.h"
#include "UI/OffersController.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Toggle.h"

namespace test {
namespace {

class OffersGroupsTest : public OffersFixture {
protected:
    // Icons in child order with these alarms; `reversed` gives them falling sort indexes.
    OffersGroup& MakeStrip(const std::vector<bool>& alarms, bool reversed = false)
    {
        // The strip stays inactive while its icons are put under the content, so they are all
        // there when the group goes active. One frame then runs before a test looks at the result.
        engine::GameObject& node = engine::GameObject::Create("strip", ContentNode);
        node.SetActive(false);
        engine::RectTransform::Ensure(node);
        auto& group = node.AddComponent<OffersGroup>();
        engine::GameObject& content = engine::GameObject::Create("content", &node);
        // Width and height differ on purpose of the check: a folded strip is expected to be 40
        // wide, which cannot be mistaken for the 50 set here.
        engine::RectTransform::Ensure(content).SetSizeDelta({50, 40});
        group.panelContent = &content.AddComponent<engine::HorizontalLayoutGroup>();
        group.panelLeft = &engine::RectTransform::Ensure(engine::GameObject::Create("panelLeft", &node));
        group.panelLeft->SetSizeDelta({30, 40});
        group.panelRight = &engine::RectTransform::Ensure(engine::GameObject::Create("panelRight", &node));
        group.alarmPanel = &engine::GameObject::Create("alarm", &node);
        const int count = static_cast<int>(alarms.size());
        for (int i = 0; i < count; ++i) {
            const bool alarm = alarms[i];
            // With three icons the indexes run 1, 2, 3, or 3, 2, 1 when reversed, so a reversed
            // strip has to be reordered to come out sorted.
            OfferIcon& icon = MakeIcon(std::make_shared<FakeIconData>(reversed ? count - i : i + 1));
            icon.alarmPanel = &engine::GameObject::Create("alarm", &icon.GetGameObject());
            icon.alarmPanel->SetActive(alarm);
            icon.GetGameObject().SetParent(&content, false);
        }
        node.SetActive(true);
        Frame();
        return group;
    }

    // The right panel of a HUD controller, whose grouped offers the actions button pages through.
    OffersPanel& RightPanelOfHud()
    {
        HudContent& content = ContentNode->AddComponent<HudContent>();
        Hud->Content = &content;
        Controller = &engine::GameObject::Create("offersController", ContentNode).AddComponent<OffersController>();
        content.offersController = Controller;
        // The panel has to be in its field before Init runs. Five visible places leave room for
        // the three offers that the paging test adds.
        Controller->panelRight = &MakePanel(OffersPanelType::Right, 5);
        Controller->Init();
        return *Controller->panelRight;
    }

    OfferIcon& AddGrouped(OffersPanel& panel, int sortIndex)
    {
        auto data = std::make_shared<FakeIconData>(sortIndex);
        // Set before the panel receives the icon, so the data already answers as grouped when Add
        // looks at it.
        data->Grouped = true;
        OfferIcon& icon = MakeIcon(data);
        panel.Add(icon);
        return icon;
    }

    // The overlay and its page indicators are built from templates given as code: one builder for
    // the screen with its swiper, and inside it one for an indicator with a Toggle. The button is
    // switched on after the template is in place.
    ActionsGroup& MakeActionsButton()
    {
        engine::GameObject& node = engine::GameObject::Create("actions", ContentNode);
        node.SetActive(false);
        auto& group = node.AddComponent<ActionsGroup>();
        group.screenTemplate.emplace("Offers/ActionsGroupScreen", [](engine::GameObject& root) {
            engine::RectTransform::Ensure(root);
            auto& screen = root.AddComponent<ActionsGroupScreen>();
            screen.indicatorPanel = &engine::GameObject::Create("indicatorPanel", &root);
            screen.swiper = &root.AddComponent<SingleSwiper>();
            // A swipe of more than 100 px of the 800 px screen pages.
            screen.swiper->Setup(nullptr, nullptr, 0.875f, 0.7f);
            screen.indicatorTemplate.emplace("indicator", [](engine::GameObject& indicator) {
                indicator.AddComponent<engine::Toggle>();
            });
        });
        node.SetActive(true);
        return group;
    }

    // Takes back what RightPanelOfHud put into the HUD. It runs before the base fixture's
    // destructor, and does no harm in tests that set no content.
    ~OffersGroupsTest() override { Hud->Content = {}; }

    // Null until RightPanelOfHud has run.
    OffersController* Controller = nullptr;
};

TEST_F(OffersGroupsTest, TheStripAlarmsOnlyForAnAlarmTheFoldHides)
{
    struct Case {
        const char* Name;
        std::vector<bool> Alarms;
        bool Shown;
    };
    // Folded, only the first icon is in view. With {true, true} the second alarm is hidden too,
    // yet the visible first one is enough and the strip stays quiet; with {false, false, true}
    // nothing in view alarms, so the strip has to.
    const Case cases[] = {
        {"no icons", {}, false},
        {"the first icon's alarm is in sight", {true, true}, false},
        {"a folded icon's alarm", {false, false, true}, true},
        {"no alarm at all", {false, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        OffersGroup& group = MakeStrip(c.Alarms);
        EXPECT_EQ(group.NeedShowAlarm(), c.Shown);
        EXPECT_EQ(group.GetGameObject().ActiveSelf(), !c.Alarms.empty()) << "a group shows only while it holds icons";
    }
}

TEST_F(OffersGroupsTest, TheStripStartsFoldedExpandsToItsIconsAndSortsThem)
{
    OffersGroup& group = MakeStrip({false, false, false}, true);
    EXPECT_FALSE(group.IsExpanded());
    EXPECT_FLOAT_EQ(group.panelLeft->SizeDelta().x, 0) << "the collapse button is folded away at once";
    EXPECT_FLOAT_EQ(group.panelContent->GetComponent<engine::RectTransform>()->SizeDelta().x, 40)
        << "folded, the content is as wide as it is high: one icon";
    EXPECT_EQ(SortIndexesUnder(group.panelContent->GetGameObject()), (std::vector<int>{1, 2, 3}));

    group.Expand(false);
    // The sizes are read after 0.6 seconds of frames, when the unfolding has run its course. The
    // collapse button then has its own width of 30 back, and the right-hand panel is scaled to 0;
    // collapsing reverses the latter.
    Seconds(0.6f);
    EXPECT_TRUE(group.IsExpanded());
    EXPECT_FLOAT_EQ(group.panelLeft->SizeDelta().x, 30);
    EXPECT_FLOAT_EQ(group.panelRight->LocalScale().x, 0);

    group.Collapse(false);
    Seconds(0.6f);
    EXPECT_FALSE(group.IsExpanded());
    EXPECT_FLOAT_EQ(group.panelRight->LocalScale().x, 1);
}

TEST_F(OffersGroupsTest, ActionsPagesWrapBothWays)
{
    OffersPanel& right = RightPanelOfHud();
    // Added out of order so that sorted[2] being the last page depends on the sort and not on the
    // order of adding.
    for (int sortIndex : {2, 1, 3}) {
        AddGrouped(right, sortIndex);
    }
    ActionsGroup& button = MakeActionsButton();
    const std::vector<OfferIcon*> sorted = ActionsGroup::GetSortedOfferIcons();
    ASSERT_EQ(sorted.size(), 3u);

    ActionsGroupScreen* screen = button.OnClick(sorted[2]);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->CurrentIndex(), 2) << "the overlay opens at the tapped offer";
    EXPECT_EQ(screen->indicatorPanel->ChildCount(), 3u);

    // Three pages, opened at index 2: Next wraps to 0, Prev wraps back to 2, and one more Prev
    // gives 1, which is where the swipes below begin.
    screen->Next();
    EXPECT_EQ(screen->CurrentIndex(), 0);
    EXPECT_TRUE(screen->indicatorPanel->GetChild(0).GetComponent<engine::Toggle>()->IsOn());
    screen->Prev();
    EXPECT_EQ(screen->CurrentIndex(), 2);
    screen->Prev();
    EXPECT_EQ(screen->CurrentIndex(), 1);

    struct Swipe {
        engine::Vector2 To;
        int Index;
    };
    // The press is at x = 200 and paging needs more than 100 px. To 40 is 160 px left, so 1
    // becomes 2; to 340 is 140 px right, back to 1. To 240 is only 40 px, and (150, 300) moves
    // mostly vertically, so both stay at 1. To 420 is 220 px right and gives 0.
    for (const Swipe& swipe : {Swipe{{40, 100}, 2}, Swipe{{340, 100}, 1}, Swipe{{240, 100}, 1}, Swipe{{150, 300}, 1},
             Swipe{{420, 100}, 0}}) {
        engine::PointerEventData drag;
        drag.PressPosition = {200, 100};
        drag.Position = swipe.To;
        screen->swiper->OnBeginDrag(drag);
        screen->swiper->OnEndDrag(drag);
        // Lets the page movement finish, so that the next swipe starts from a screen at rest.
        Seconds(0.8f);
        EXPECT_EQ(screen->CurrentIndex(), swipe.Index) << "a swipe to " << swipe.To.x << ", " << swipe.To.y;
    }
}

TEST_F(OffersGroupsTest, AnActionsOverlayNeverStaysUpWithoutAGroupedOffer)
{
    OffersPanel& right = RightPanelOfHud();
    ActionsGroup& button = MakeActionsButton();
    EXPECT_EQ(button.OnClick(nullptr), nullptr) << "no grouped offer: no overlay";

    OfferIcon& first = AddGrouped(right, 1);
    OfferIcon& second = AddGrouped(right, 2);
    ActionsGroupScreen* screen = button.OnClick(nullptr);
    ASSERT_NE(screen, nullptr);
    // The handle turns false when the overlay is destroyed, whereas the raw pointer would dangle
    // and could not be tested.
    const engine::Handle<ActionsGroupScreen> overlay(screen);

    Controller->RemoveIcon(first);
    Frame();
    ASSERT_TRUE(overlay) << "one page is left";
    EXPECT_EQ(overlay->Pages().size(), 1u);

    Controller->RemoveIcon(second);
    Frame();
    EXPECT_FALSE(overlay) << "the overlay closes with its last page";
}

} // namespace
} // namespace test
