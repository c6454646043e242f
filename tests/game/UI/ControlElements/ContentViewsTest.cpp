// The views filled with catalogue content: the item row with its hints, the
// subject view of an item, an entity or nothing, and the carousels that show
// one page panel at a time.

#include "game/UI/Hints/HintTypesFixture.h"

#include "UI/ControlElements/ItemViewGroup.h"
#include "UI/ControlElements/MoneyboxPageSelector.h"
#include "UI/ControlElements/SubjectCountView.h"
#include "UI/ControlElements/TutorCarousel.h"
#include "UI/ControlElements/TutorCarouselAuto.h"
#include "UI/ControlElements/TutorPanel.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "Utils/Utils.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <vector>

namespace {

// Builds small node trees by hand, fills the views under test with content, then reads back which
// nodes are active and what the texts say. Each test assigns a view's pictures, texts and holders
// before the call that fills it, since that call works on those fields. The carousels get either
// ready panels, page nodes or a template to make panels from, and paging then moves the active
// flag from one panel to another. Second fills on the same view check that nothing from the first
// one is left behind.
class ContentViewsTest : public HintTypesFixture {
protected:
    // The RectTransform is ensured here so that later calls such as Ensure on the holder find it
    // in place. A null parent gives a root node.
    static engine::GameObject& Node(const char* name, engine::GameObject* parent = nullptr)
    {
        auto& node = engine::GameObject::Create(name, parent);
        engine::RectTransform::Ensure(node);
        return node;
    }
    static bool Active(const engine::GameObject& node) { return node.ActiveSelf(); }
};

TEST_F(ContentViewsTest, TheItemRowShowsOnePicturePerItemWithItsHintAndHidesTheRest)
{
    auto& row = Node("row");
    auto& group = row.AddComponent<ItemViewGroup>();
    for (const char* name : {"a", "b", "c"}) {
        group.views.emplace_back(&Node(name, &row).AddComponent<engine::Image>());
    }
    // Two items for three pictures: the first two pictures are switched on, the third is switched
    // off and gets no hint display.
    group.SetContent({ItemOf(EGG), ItemOf(COINS)});
    EXPECT_TRUE(Active(group.views[0]->GetGameObject()));
    EXPECT_TRUE(Active(group.views[1]->GetGameObject()));
    EXPECT_FALSE(Active(group.views[2]->GetGameObject()));
    auto* hint = group.views[0]->GetComponent<HintDisplayMouseDown>();
    // An assertion, because the next two lines read through the pointer.
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->displayPosition, DisplayPosition::Mouse);
    EXPECT_EQ(hint->HintFixPosition, FixPosition::WidthAndHeight);
    EXPECT_EQ(group.views[2]->GetComponent<HintDisplayMouseDown>(), nullptr);

    // Four items for three pictures: the third picture, hidden by the first fill, comes back, and
    // SHELL has no picture to go to.
    group.SetContent({ItemOf(EGG), ItemOf(COINS), ItemOf(EXP), ItemOf(SHELL)});
    EXPECT_TRUE(Active(group.views[2]->GetGameObject())) << "items beyond the pictures are left out";
    // This picture has now been filled twice. Adding a display on each fill would give two of them
    // here.
    EXPECT_EQ(group.views[0]->GetGameObject().GetComponents<HintDisplayMouseDown>().size(), 1u)
        << "a refill reuses the picture's hint display";
}

TEST_F(ContentViewsTest, TheSubjectViewShowsAnItemAnEntityPlaceOrNothing)
{
    auto& root = Node("subject");
    auto& view = root.AddComponent<SubjectCountView>();
    view.txt = &Node("txt", &root).AddComponent<engine::Text>();
    view.icon = &Node("icon", &root).AddComponent<engine::Image>();
    view.entityIconHolder = &engine::RectTransform::Ensure(Node("holder", &root));
    view.countPrefix = "x";
    view.countPostfix = " left";

    // An item without an entity turns the icon on and the holder off. The count 3 becomes "x3":
    // the prefix is used, the postfix is not.
    view.SetSubjectCount(SubjectCount{EGG, std::nullopt, 3, {}});
    EXPECT_EQ(view.txt->GetText(), "x3");
    EXPECT_TRUE(Active(view.icon->GetGameObject()));
    EXPECT_FALSE(Active(view.entityIconHolder->GetGameObject()));

    // An entity without an item swaps the two: the icon shown by the previous call has to go off
    // as the holder comes on.
    view.SetSubjectCount(SubjectCount{std::nullopt, 900, 1, {}});
    EXPECT_FALSE(Active(view.icon->GetGameObject()));
    EXPECT_TRUE(Active(view.entityIconHolder->GetGameObject()));

    // The holder is still on from the entity, so this checks that an empty subject clears the text
    // and both pictures, and the stored subject too.
    view.SetSubjectCount(std::nullopt);
    EXPECT_EQ(view.txt->GetText(), "");
    EXPECT_FALSE(Active(view.icon->GetGameObject()));
    EXPECT_FALSE(Active(view.entityIconHolder->GetGameObject()));
    EXPECT_FALSE(view.GetSubjectCount().has_value());

    // The two flags choose the prefix and the postfix separately: false drops "x", true keeps "
    // left".
    view.SetText("7", false, true);
    EXPECT_EQ(view.txt->GetText(), "7 left");
}

TEST_F(ContentViewsTest, CarouselsShowOnlyThePagesPanel)
{
    auto& root = Node("selector");
    auto& selector = root.AddComponent<MoneyboxPageSelector>();
    selector.dotParent = &Node("dots", &root);
    selector.panelParent = &engine::RectTransform::Ensure(Node("pages", &root));
    // The dots are made from this template, one per page, and the selector's toggles are read from
    // them, so the template has to carry a Toggle.
    selector.dot = engine::Template("dot", [](engine::GameObject& dot) {
        engine::RectTransform::Ensure(dot);
        dot.AddComponent<engine::Toggle>();
    });
    std::vector<engine::GameObject*> pages;
    for (const char* name : {"p0", "p1", "p2"}) {
        pages.push_back(&Node(name, &selector.panelParent->GetGameObject()));
    }
    // Three pages give a count of 3 and three dots, starting at page 0.
    selector.Init(pages);
    EXPECT_EQ(selector.MaxValue(), 3);
    ASSERT_EQ(selector.toggles.size(), 3u);
    EXPECT_TRUE(Active(*pages[0]));
    EXPECT_FALSE(Active(*pages[1]));
    // One step more than there are pages ahead: 0 to 1, 1 to 2, then 2 stays 2. The panel and the
    // dot must both follow to the last page.
    selector.PageUp();
    selector.PageUp();
    selector.PageUp();
    EXPECT_EQ(selector.Current.Value(), 2);
    EXPECT_FALSE(Active(*pages[0]));
    EXPECT_TRUE(Active(*pages[2]));
    EXPECT_TRUE(selector.toggles[2]->IsOn());
    EXPECT_FALSE(selector.toggles[0]->IsOn());

    auto& tutorRoot = Node("tutor");
    auto& tutor = tutorRoot.AddComponent<TutorCarousel>();
    // This carousel is handed its panels directly and told their number by SetMax before Init; one
    // step then goes from panel 0 to panel 1.
    for (const char* name : {"t0", "t1"}) {
        tutor.panels.emplace_back(&Node(name, &tutorRoot));
    }
    tutor.SetMax(2);
    tutor.Init();
    tutor.PageUp();
    EXPECT_FALSE(Active(*tutor.panels[0]));
    EXPECT_TRUE(Active(*tutor.panels[1]));
}

TEST_F(ContentViewsTest, TheTutorCarouselMakesOnePanelAndDotPerPairInOrder)
{
    auto& root = Node("carousel");
    auto& carousel = root.AddComponent<TutorCarouselAuto>();
    carousel.dotParent = &Node("dots", &root);
    carousel.panelParent = &engine::RectTransform::Ensure(Node("pages", &root));
    carousel.dot = engine::Template("dot", [](engine::GameObject& dot) {
        engine::RectTransform::Ensure(dot);
        dot.AddComponent<engine::Toggle>();
    });
    carousel.panel = engine::Template("TutorPanel", [](engine::GameObject& page) {
        engine::RectTransform::Ensure(page);
        auto& panel = page.AddComponent<TutorPanel>();
        panel.label = &Node("label", &page).AddComponent<engine::Text>();
    });
    // Looks the panel up anew on each call, so it stays usable after the second Init has replaced
    // the panels.
    const auto labelOf = [&carousel](std::size_t page) {
        return carousel.Panels()[page]->GetComponent<TutorPanel>()->label->GetText();
    };
    using Pages = std::vector<TutorCarouselAuto::Page>;
    carousel.Init(Pages{{"img/tutor/page_1", "meta1_help_1"}, {"img/tutor/page_2", "meta1_help_2"}});
    ASSERT_EQ(carousel.Panels().size(), 2u);
    EXPECT_EQ(carousel.toggles.size(), 2u);
    EXPECT_EQ(labelOf(0), Utils::Localize("meta1_help_1"));
    EXPECT_EQ(labelOf(1), Utils::Localize("meta1_help_2"));
    EXPECT_TRUE(Active(*carousel.Panels()[0]));
    EXPECT_FALSE(Active(*carousel.Panels()[1]));
    carousel.PageUp();
    EXPECT_TRUE(Active(*carousel.Panels()[1]));
    EXPECT_TRUE(carousel.toggles[1]->IsOn());

    // A second Init starts again at page 0 with only its own pages.
    carousel.Init(Pages{{"img/tutor/page_3", "meta1_help_3"}});
    // A frame passes before the leftovers are checked. The old panels came from the same template,
    // so the search by name below could return one of them if it were still under panelParent.
    Frame();
    EXPECT_EQ(carousel.Current.Value(), 0);
    ASSERT_EQ(carousel.Panels().size(), 1u);
    EXPECT_EQ(labelOf(0), Utils::Localize("meta1_help_3"));
    EXPECT_EQ(carousel.panelParent->GetGameObject().Find("TutorPanel"), carousel.Panels()[0].Get()) << "the old pages are gone";
}

} // namespace
