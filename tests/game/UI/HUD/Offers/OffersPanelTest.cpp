/*
 * Checks how an offers panel orders its icons, moves some of them into a group, makes room for
 * scroll buttons, shows and hides under a lock, and lets icons go. Tests add icons through Add and
 * take them away with OnOfferFinish, then read the panel's list and the scene tree, which have to
 * agree. The button tests also set a flag on Game::User first, since the left panel's arrows
 * depend on it.
 */
#include "game/UI/HUD/Offers/OffersFixture.h"

#include "UI/HUD/OffersGroup/OffersGroup.h"
#include "User/UserData.h"

#include "engine/ui/HorizontalLayoutGroup.h"

namespace test {
namespace {

class OffersPanelTest : public OffersFixture {
protected:
    OfferIcon& Add(OffersPanel& panel, int sortIndex, bool hide = false)
    {
        auto data = std::make_shared<FakeIconData>(sortIndex);
        // Set before the icon reaches the panel, which decides by this answer whether the icon may
        // go to the group.
        data->Hide = hide;
        OfferIcon& icon = MakeIcon(data);
        panel.Add(icon);
        return icon;
    }

    // Gives the panel a group beside its scroll list. Call it before adding icons, so that the
    // panel has somewhere to move them when the second hide-from-panel icon arrives.
    OffersGroup& AddGroup(OffersPanel& panel)
    {
        engine::GameObject& node = engine::GameObject::Create("group", &panel.GetGameObject());
        engine::RectTransform::Ensure(node);
        auto& group = node.AddComponent<OffersGroup>();
        engine::GameObject& content = engine::GameObject::Create("content", &node);
        engine::RectTransform::Ensure(content);
        group.panelContent = &content.AddComponent<engine::HorizontalLayoutGroup>();
        panel.offersGroup = &group;
        return group;
    }
};

TEST_F(OffersPanelTest, IconsAreLaidOutBySortIndexWithTheirScale)
{
    OffersPanel& panel = MakePanel(OffersPanelType::Right);
    // The falling and rising order of adding makes the sort do the work, both for the child order
    // and for the panel's own list.
    for (int sortIndex : {3, 1, 2}) {
        Add(panel, sortIndex);
    }

    EXPECT_EQ(SortIndexesUnder(*panel.ScrollContent), (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(panel.All().size(), 3u);
    EXPECT_EQ(panel.All().front()->Data()->SortIndex(), 1);
    const OfferIcon& first = *panel.All().front();
    // 0.8 is the scale FakeIconData reports. The button has to take it as its base too, or a tap
    // would leave the icon at another size.
    EXPECT_FLOAT_EQ(first.GetTransform().LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(first.Button()->BaseScale().y, 0.8f) << "a tap's squash returns to the icon's own scale";
}

TEST_F(OffersPanelTest, HideFromPanelIconsGoToTheGroupFromTwoOnAndComeBackBelowTwo)
{
    OffersPanel& panel = MakePanel(OffersPanelType::Right, 5);
    OffersGroup& group = AddGroup(panel);
    Add(panel, 1);
    OfferIcon& firstHidden = Add(panel, 2, true);
    EXPECT_EQ(&firstHidden.GetGameObject().Parent()->GetComponent<engine::Transform>()->GetGameObject(),
        panel.ScrollContent.Get())
        << "a single hide-from-panel icon stays in the panel";
    EXPECT_EQ(panel.GetIconsCount(), 2);

    // The second such icon moves the first one as well, which was already lying in the panel. The
    // count stays 2: before, one plain and one hidden icon; now, one plain icon and the group as a
    // single place.
    OfferIcon& secondHidden = Add(panel, 3, true);
    EXPECT_EQ(group.IconsCount(), 2);
    EXPECT_EQ(firstHidden.GetGameObject().Parent(), &group.panelContent->GetGameObject());
    EXPECT_TRUE(group.GetGameObject().ActiveSelf());
    EXPECT_EQ(panel.GetIconsCount(), 2) << "the group takes one place";

    // Leaves one icon in the group, which is too few to keep it, so the icon moves back and the
    // empty group switches itself off.
    panel.OnOfferFinish(secondHidden);
    Frame();
    EXPECT_EQ(firstHidden.GetGameObject().Parent(), panel.ScrollContent.Get())
        << "the last grouped icon is given back to the panel";
    EXPECT_EQ(group.IconsCount(), 0);
    EXPECT_FALSE(group.GetGameObject().ActiveSelf());
}

TEST_F(OffersPanelTest, ScrollButtonsShortenTheViewportOnlyWhereThePanelUsesThem)
{
    Game::User->NeedShowArrowsLeftOffers = true;
    struct Case {
        const char* Name;
        OffersPanelType Type;
        bool Showed;
        float ShortenedHeight;
    };
    // Four icons meet three visible places in each case. The left panel gives up 60 of its 300 for
    // the buttons and its viewport moves by the same 60. The right panel reports the buttons as
    // showed but keeps its height, and the top-right one does neither.
    const Case cases[] = {
        {"left panel", OffersPanelType::Left, true, 240},
        {"right panel records only", OffersPanelType::Right, true, 300},
        {"top-right panel ignores the check", OffersPanelType::TopRight, false, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        OffersPanel& panel = MakePanel(c.Type, 3);
        std::vector<OfferIcon*> icons;
        for (int i = 0; i < 4; ++i) {
            icons.push_back(&Add(panel, i));
        }
        EXPECT_EQ(panel.ButtonsShowed(), c.Showed);
        EXPECT_FLOAT_EQ(ViewportOf(panel).SizeDelta().y, c.ShortenedHeight);
        EXPECT_FLOAT_EQ(ViewportOf(panel).LocalPosition().y, 300 - c.ShortenedHeight);

        // Back to three icons for three places, so the buttons go and the viewport regains its
        // full height and position.
        panel.OnOfferFinish(*icons.back());
        EXPECT_FALSE(panel.ButtonsShowed());
        EXPECT_FLOAT_EQ(ViewportOf(panel).SizeDelta().y, 300);
        EXPECT_FLOAT_EQ(ViewportOf(panel).LocalPosition().y, 0);
    }
}

TEST_F(OffersPanelTest, TheLeftPanelsArrowsStayAwayWhileThePlayersFlagIsOff)
{
    Game::User->NeedShowArrowsLeftOffers = false;
    OffersPanel& panel = MakePanel(OffersPanelType::Left, 3);
    for (int i = 0; i < 5; ++i) {
        Add(panel, i);
    }
    auto* scroller = panel.GetComponent<ScrollRectController>();
    EXPECT_FALSE(panel.BtnUp->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel.BtnDown->GetGameObject().ActiveSelf());
    // The arrows are not just hidden: the scroll controller is not given them either, so it has no
    // button to switch on by itself.
    EXPECT_FALSE(scroller->leftBtn);
    EXPECT_FALSE(panel.ButtonsShowed()) << "however many icons there are";

    Game::User->NeedShowArrowsLeftOffers = true;
    // Changing the flag notifies nobody, so the panel has to be asked to check again. It then
    // hands over Up as the controller's left button and Down as its right one.
    panel.CheckButtons();
    EXPECT_EQ(scroller->leftBtn.Get(), panel.BtnUp.Get());
    EXPECT_EQ(scroller->rightBtn.Get(), panel.BtnDown.Get());
    EXPECT_TRUE(panel.ButtonsShowed());
}

TEST_F(OffersPanelTest, ALockingHideHoldsAgainstUnlockedShows)
{
    OffersPanel& panel = MakePanel(OffersPanelType::Right);
    Frame();
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf()) << "a panel starts hidden";

    panel.Show(true);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(panel.canvasGroup->Alpha(), 1);

    // The argument is the lock. After Hide(true) a Show(false) is ignored, so the panel is still
    // inactive with alpha 0 after 0.6 seconds; only the later Show(true) brings it back.
    panel.Hide(true);
    panel.Show(false);
    Seconds(0.6f);
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(panel.canvasGroup->Alpha(), 0);

    panel.Show(true);
    Seconds(0.6f);
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(panel.canvasGroup->Alpha(), 1);
}

TEST_F(OffersPanelTest, FinishingRemovesOnlyWhatThePanelHolds)
{
    OffersPanel& panel = MakePanel(OffersPanelType::Right);
    OfferIcon& held = Add(panel, 1);
    auto strangerData = std::make_shared<FakeIconData>(2);
    OfferIcon& stranger = MakeIcon(strangerData);
    // Handles tell whether an icon still exists after a frame; the plain references could not be
    // used once the icon is destroyed.
    const engine::Handle<OfferIcon> strangerHandle(&stranger);

    panel.OnOfferFinish(stranger);
    Frame();
    EXPECT_TRUE(strangerHandle) << "an icon the panel never held is left alone";

    auto waiting = std::make_shared<FakeIconData>(3);
    panel.AddToLoad(waiting);
    EXPECT_TRUE(panel.AlreadyAddToLoad(waiting.get()));
    // This icon was not added to the panel, but it shares its data with the waiting entry.
    // Finishing it must clear that entry by data, or the panel would go on waiting for an offer
    // that has ended.
    OfferIcon& elsewhere = MakeIcon(waiting);
    panel.OnOfferFinish(elsewhere);
    EXPECT_FALSE(panel.AlreadyAddToLoad(waiting.get())) << "the waiting list forgets data removed elsewhere";

    const engine::Handle<OfferIcon> heldHandle(&held);
    panel.OnOfferFinish(held);
    // The icon is gone only after a frame has run, so the handle is checked after it.
    Frame();
    EXPECT_FALSE(heldHandle);
    EXPECT_TRUE(panel.All().empty());
}

} // namespace
} // namespace test
