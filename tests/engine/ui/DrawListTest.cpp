/*
 * Builds small canvases and checks the flat list of draw items collected from them: which graphics
 * are in it, in what order, and with what rectangle, tint, clip and font size. Screen rectangles
 * are given as x, y, width and height, while the helpers place an element by its centre, measured
 * from its parent's lower left corner. The last test fills one list again and again and compares
 * it with a fresh one.
 */
#include "UiTestSupport.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiDriver.h"

#include <functional>
#include <string>
#include <vector>

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::UiDrawItem;
using engine::Vector2;

namespace {

class DrawListTest : public uitest::UiTest {
protected:
    // Reduces the items to their order: a picture becomes its path and a text gets the prefix
    // "text:", so the two kinds can't be confused.
    static std::vector<std::string> Pictures(const std::vector<UiDrawItem>& items)
    {
        std::vector<std::string> pictures;
        for (const UiDrawItem& item : items) {
            pictures.push_back(item.Type == UiDrawItem::Kind::Text ? "text:" + item.Text : item.PicturePath);
        }
        return pictures;
    }

    // The path serves as the name by which Pictures recognises the image. The object must already
    // have an Image, since the result of GetComponent is dereferenced unchecked.
    static engine::Image& Picture(GameObject& object, const std::string& path)
    {
        auto& image = *object.GetComponent<engine::Image>();
        image.SetSprite(engine::Sprite{path, {10, 10}});
        return image;
    }
};

TEST_F(DrawListTest, CanvasesDrawInSortingOrderAndChildrenOverParents)
{
    // The canvas with the higher order is created first, yet its badge must come last in the list,
    // which means drawn on top.
    GameObject& top = uitest::MakeCanvas("Top", 10);
    Picture(uitest::MakeImage("Badge", top, {100, 100}, {10, 10}), "badge");
    GameObject& bottom = uitest::MakeCanvas("Bottom", 0);
    GameObject& panel = uitest::MakeImage("Panel", bottom, {400, 300}, {400, 300});
    Picture(panel, "panel");
    Picture(uitest::MakeImage("Button", panel, {100, 50}, {120, 40}), "button");
    Picture(uitest::MakeImage("Icon", panel, {300, 50}, {40, 40}), "icon");

    EXPECT_EQ(Pictures(engine::UiDrawList::Collect()), (std::vector<std::string>{"panel", "button", "icon", "badge"}));
}

TEST_F(DrawListTest, ItemsCarryScreenGeometryTintAndFontSize)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    GameObject& window = OpenTestWindow(canvas);
    auto& group = window.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.5f);
    auto& ok = engine::UiDriver::Find<engine::Image>(window, "Panel/btnOk");
    ok.SetColor(Color(1, 0, 0, 0.8f));
    ok.GetRectTransform().SetLocalRotation(90);

    std::vector<UiDrawItem> items = engine::UiDrawList::Collect();
    // The panel, two buttons and a text. The indexes below rely on this order, and the assertion
    // stops the test before a shorter list is read out of range.
    ASSERT_EQ(items.size(), 4u);
    uitest::ExpectRect(items[0].ScreenRect, {200, 150, 400, 300});
    EXPECT_EQ(items[0].PicturePath, "");
    uitest::ExpectRect(items[1].ScreenRect, {240, 180, 120, 40});
    // The rotation travels beside the rectangle, which keeps its unrotated size of 120 by 40.
    EXPECT_NEAR(items[1].Rotation, 90, 1e-3f);
    // The group's alpha multiplies the image's own: 0.8 times 0.5 gives 0.4, and the colour itself
    // is untouched.
    EXPECT_EQ(items[1].Tint, Color(1, 0, 0, 0.4f));
    EXPECT_EQ(items[3].Type, UiDrawItem::Kind::Text);
    EXPECT_EQ(items[3].Text, "Level up!");
    EXPECT_EQ(items[3].FontSize, 24);
    EXPECT_EQ(items[3].Alignment, engine::TextAnchor::MiddleCenter);

    // Scaling an ancestor scales the text too: 24 times 2 gives 48.
    engine::RectTransform::Ensure(window).SetLocalScale({2, 2, 1});
    EXPECT_EQ(engine::UiDrawList::Collect()[3].FontSize, 48);
}

TEST_F(DrawListTest, InvisibleAndMaskedOutGraphicsAreLeftOutUnlessUnmaskable)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    GameObject& view = uitest::MakeBox("View", canvas, {400, 300}, {200, 100});
    // The mask spans 300 to 500 in x and 250 to 350 in y. Partly is centred on its right edge,
    // from 475 to 525, and stays in the list; Outside is centred at 700 and drops out.
    view.AddComponent<engine::RectMask2D>();
    Picture(uitest::MakeImage("Inside", view, {100, 50}, {50, 50}), "inside");
    Picture(uitest::MakeImage("Partly", view, {200, 50}, {50, 50}), "partly");
    Picture(uitest::MakeImage("Outside", view, {400, 50}, {50, 50}), "outside");
    auto& unmasked = Picture(uitest::MakeImage("Unmasked", view, {400, 50}, {50, 50}), "unmasked");
    unmasked.SetMaskable(false);
    Picture(uitest::MakeImage("Clear", canvas, {100, 100}, {50, 50}, Color::Clear()), "clear");
    GameObject& hidden = uitest::MakeImage("Hidden", canvas, {100, 100}, {50, 50});
    Picture(hidden, "hidden");
    // The image itself is opaque here; only the group's zero alpha hides it.
    hidden.AddComponent<engine::CanvasGroup>().SetAlpha(0);
    uitest::MakeImage("Off", canvas, {100, 100}, {50, 50}).SetActive(false);

    std::vector<UiDrawItem> items = engine::UiDrawList::Collect();
    EXPECT_EQ(Pictures(items), (std::vector<std::string>{"inside", "partly", "unmasked"}));
    ASSERT_TRUE(items[1].Clip.has_value());
    uitest::ExpectRect(*items[1].Clip, {300, 250, 200, 100});
    EXPECT_FALSE(items[2].Clip.has_value());
}

TEST_F(DrawListTest, PreservedAspectKeepsTheSpriteProportionsAtThePivot)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    auto& image = *uitest::MakeImage("Avatar", canvas, {400, 300}, {200, 100}).GetComponent<engine::Image>();
    image.SetSprite(engine::Sprite{"avatar", {50, 50}});
    image.SetPreserveAspect(true);
    // A square sprite in a box of 200 by 100 shrinks to 100 by 100. With the pivot in the middle
    // it is centred on x 400 and so starts at 350.
    uitest::ExpectRect(engine::UiDrawList::Collect()[0].ScreenRect, {350, 250, 100, 100});
    // With the pivot on the left edge, the picture starts at 400 instead.
    image.GetRectTransform().SetPivot({0, 0.5f});
    uitest::ExpectRect(engine::UiDrawList::Collect()[0].ScreenRect, {400, 250, 100, 100});
}

// A list refilled frame after frame keeps its entries' storage; what a changed
// screen draws must still match a list built afresh, with nothing left over
// from the entry that stood at the same place before.
TEST_F(DrawListTest, ARefilledListMatchesAFreshOneAfterTheScreenChanges)
{
    // Writes the fields that could be left over from an earlier entry into one string per item, so
    // a stale text, clip or picture shows up as a difference.
    const auto describe = [](const std::vector<UiDrawItem>& items) {
        std::vector<std::string> described;
        for (const UiDrawItem& item : items) {
            described.push_back(std::string(item.Type == UiDrawItem::Kind::Text ? "text " : "image ") + item.PicturePath
                + "|" + item.Text + "|" + std::to_string(item.FontSize) + (item.Clip ? "|clipped" : "|whole")
                + (item.Image ? "|pixels" : "") + "|" + std::to_string(item.Tint.a) + "|" + item.Source->GetGameObject().Name());
        }
        return described;
    };
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    GameObject& window = OpenTestWindow(canvas);
    GameObject& view = uitest::MakeBox("View", canvas, {400, 300}, {200, 100});
    view.AddComponent<engine::RectMask2D>();
    for (const char* name : {"first", "second", "third", "fourth"}) {
        Picture(uitest::MakeImage(name, view, {100, 50}, {50, 50}), name);
    }
    GameObject& faded = uitest::MakeImage("Faded", canvas, {100, 100}, {50, 50});
    faded.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    // Takes the place of a clipped picture once the window closes.
    faded.GetComponent<engine::Image>()->SetMaskable(false);
    // Lives across all steps on purpose: each refill meets the entries of the step before.
    std::vector<UiDrawItem> reused;

    // The steps build on each other: the list goes from nine items to five, then to one, and back
    // to nine, so it both shrinks and grows. When the window closes, index 3 changes from text to
    // a clipped picture, and index 4 from a clipped picture to the unclipped Faded.
    const std::vector<std::function<void()>> changes{
        [] {},
        // The window's text stood where a masked picture now does.
        [&window] { window.SetActive(false); },
        [&view] { view.SetActive(false); },
        [&window, &view] {
            window.SetActive(true);
            view.SetActive(true);
        },
    };
    for (std::size_t step = 0; step < changes.size(); ++step) {
        changes[step]();
        engine::UiDrawList::CollectInto(reused);
        EXPECT_EQ(describe(reused), describe(engine::UiDrawList::Collect())) << "after change " << step;
    }
}

} // namespace
