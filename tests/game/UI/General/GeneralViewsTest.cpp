// The small general views: the segmented upgrade bar's fades, the label row,
// the group that fills itself from object names and the count view with the
// item's name.

#include "game/UI/WidgetFixture.h"

#include "UI/General/ItemCountViewWithName.h"
#include "UI/General/LabelValueView.h"
#include "UI/General/LoadingTextImage.h"
#include "UI/General/UpgradeBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks four widgets by building each one on the fixture's canvas, driving it through its public
// calls and reading back colours or texts. The bar tests build their hierarchy with MakeBar and
// read the segment colours with Alphas; FadeOrder sits on top of Alphas, plays one change frame by
// frame and turns it into a list of segment indices. The other tests put together their own small
// hierarchies, because the child objects and text fields differ from widget to widget.
class GeneralViewsTest : public WidgetFixture {
protected:
    // A bar with a picture of its own and `segments` pictures below it.
    UpgradeBar& MakeBar(int segments)
    {
        engine::GameObject& bar = engine::GameObject::Create("bar", Canvas);
        bar.AddComponent<engine::Image>();
        for (int i = 0; i < segments; ++i) {
            engine::GameObject::Create("segment" + std::to_string(i), &bar).AddComponent<engine::Image>();
        }
        // The bar is added last, so its own image and the segment images are in place before it
        // exists.
        return bar.AddComponent<UpgradeBar>();
    }

    static std::vector<float> Alphas(const UpgradeBar& bar)
    {
        std::vector<float> alphas;
        for (const auto& segment : bar.Segments()) {
            alphas.push_back(segment->GetColor().a);
        }
        return alphas;
    }

    // The segments in the order their fades finish.
    std::vector<int> FadeOrder(UpgradeBar& bar, int value)
    {
        std::vector<float> before = Alphas(bar);
        std::vector<int> order;
        bool done = false;
        // The promise can resolve before the loop below starts, as it does for an unchanged value;
        // the loop is then skipped and the order stays empty.
        bar.SetProgress(value).Done([&] { done = true; });
        // The cap of 100 frames turns a fade that never ends into a failed expectation instead of
        // a hang.
        for (int frame = 0; frame < 100 && !done; ++frame) {
            Frame();
            const std::vector<float> now = Alphas(bar);
            for (std::size_t i = 0; i < now.size(); ++i) {
                // A segment counts only in the frame where it arrives at 0 or 1, so those already
                // resting there are left out. The comparison is exact: the fade has to land on the
                // end value itself.
                if ((now[i] == 0.0f || now[i] == 1.0f) && now[i] != before[i]) {
                    order.push_back(static_cast<int>(i));
                }
            }
            // Without this step a finished segment would still differ from its starting alpha and
            // be listed again in each later frame.
            before = now;
        }
        EXPECT_TRUE(done);
        return order;
    }
};

TEST_F(GeneralViewsTest, AnUpgradeBarStartsEmptyWithoutItsOwnPicture)
{
    UpgradeBar& bar = MakeBar(6);
    // The hierarchy holds seven images, but the one on the bar itself is not a segment.
    EXPECT_EQ(bar.Segments().size(), 6u);
    EXPECT_EQ(Alphas(bar), std::vector<float>(6, 0.0f));
}

TEST_F(GeneralViewsTest, UpgradeBarFadesSegmentsOneAfterTheOther)
{
    UpgradeBar& bar = MakeBar(6);
    EXPECT_EQ(FadeOrder(bar, 5), (std::vector<int>{0, 1, 2, 3, 4}));
    // Each call continues from the value the last one left: going from 5 to 2 clears segments 4, 3
    // and 2 from the top, and going back lights 2, 3 and 4 from the bottom.
    EXPECT_EQ(FadeOrder(bar, 2), (std::vector<int>{4, 3, 2}));
    EXPECT_EQ(FadeOrder(bar, 5), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(FadeOrder(bar, 5), std::vector<int>{}) << "the same value plays nothing and still resolves";
}

TEST_F(GeneralViewsTest, UpgradeBarHoldsItsValueInsideTheSegments)
{
    struct Case {
        int Value;
        int Expected;
    };
    for (const Case& c : {Case{9, 6}, Case{-3, 0}, Case{4, 4}}) {
        // A new bar per case makes each fade start from empty, so -3, held at 0, has nothing to
        // play.
        UpgradeBar& bar = MakeBar(6);
        FadeOrder(bar, c.Value);
        EXPECT_EQ(bar.Value(), c.Expected) << c.Value;
        const std::vector<float> alphas = Alphas(bar);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(alphas[static_cast<std::size_t>(i)], i < c.Expected ? 1.0f : 0.0f) << c.Value << " segment " << i;
        }
    }
}

TEST_F(GeneralViewsTest, AnUpgradeBarWithoutSegmentsResolvesAtOnce)
{
    UpgradeBar& bar = MakeBar(0);
    bool done = false;
    bar.SetProgress(3).Done([&] { done = true; });
    // No frame has run since SetProgress, so the promise must already be resolved here.
    EXPECT_TRUE(done);
    // Nothing is asserted after this call: it only has to return when there is no segment to
    // choose from.
    bar.SetRandomProgress();
}

TEST_F(GeneralViewsTest, LabelRowWritesTheTextsItHas)
{
    engine::GameObject& row = engine::GameObject::Create("row", Canvas);
    auto& view = row.AddComponent<LabelValueView>();
    // Only the value text is wired, so Init must cope with having no text set for "Level" and
    // still write "12".
    view.textValue = &engine::GameObject::Create("value", &row).AddComponent<engine::Text>();
    view.Init("Level", "12");
    EXPECT_EQ(view.textValue->GetText(), "12");
}

TEST_F(GeneralViewsTest, NamedObjectsFillThemselvesDepthFirst)
{
    for (const bool recursive : {true, false}) {
        engine::GameObject& group = engine::GameObject::Create("group", Canvas);
        engine::GameObject& title = engine::GameObject::Create("text#title_key", &group);
        auto& titleText = title.AddComponent<engine::Text>();
        auto& plain = engine::GameObject::Create("text", &group).AddComponent<engine::Text>();
        plain.SetText("untouched");
        // This text hangs under the title, not directly under the group, so it is reached only by
        // going down a second level.
        auto& nested = engine::GameObject::Create("text#nested_key", &title).AddComponent<engine::Text>();
        auto& other = engine::GameObject::Create("label#key", &group).AddComponent<engine::Text>();
        other.SetText("untouched");

        // With the group inactive, the component can be added and given its Recursive flag before
        // activation makes it fill the texts.
        group.SetActive(false);
        group.AddComponent<LoadingTextImage>().Recursive = recursive;
        group.SetActive(true);
        EXPECT_EQ(titleText.GetText(), "title_key") << "the key's text while no texts are loaded";
        EXPECT_EQ(plain.GetText(), "untouched");
        EXPECT_EQ(other.GetText(), "untouched");
        EXPECT_EQ(nested.GetText(), recursive ? "nested_key" : "") << recursive;
    }
}

TEST_F(GeneralViewsTest, CountViewWithNameWritesTheNameOrNothing)
{
    engine::GameObject& object = engine::GameObject::Create("view", Canvas);
    auto& view = object.AddComponent<ItemCountViewWithName>();
    view.item_name = &engine::GameObject::Create("item_name", &object).AddComponent<engine::Text>();
    // The old text shows that a null item clears the field and does not just leave it alone.
    view.item_name->SetText("old");
    view.SetItem(nullptr);
    EXPECT_EQ(view.ItemName()->GetText(), "");
}

} // namespace

