// A native advert in the game's own widgets: the wrapper's stand-ins without
// an advert, the view filled only once, and the overlap watch that switches
// the advert's click areas off while other UI covers it.

#include "game/SceneUiFixture.h"

#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/FakeAdvertSdk.h"
#include "Platform/Mobile/Advertising/NativeAdView.h"
#include "Platform/Mobile/Advertising/NativeAdWrapper.h"

#include "engine/scene/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Json = engine::json::Value;

// Builds a small advert tree by hand, with child nodes under the names the view looks for. A
// renamed node in the view has to be renamed here as well.
class NativeAdViewTest : public SceneUiFixture {
protected:
    NativeAdViewTest()
    {
        engine::GameObject& root = uitest::MakeImage("NativeAdView", *Canvas, {200, 200}, {200, 100});
        uitest::MakeImage("adIcon", root, {20, 50}, {32, 32});
        uitest::MakeImage("adChoices", root, {180, 90}, {16, 16});
        for (const char* name : {"adHeadline", "adAdvertiser", "adCallToAction", "adBodyText", "sponsoredText"}) {
            uitest::MakeBox(name, root, {100, 50}, {100, 20}).AddComponent<engine::Text>();
        }
        Collider = &root.AddComponent<engine::BoxCollider2D>();
        // The view is added last, when its child nodes and the collider already exist.
        View = &root.AddComponent<NativeAdView>();
    }
    ~NativeAdViewTest() override { FakeAdvertSdk::Instance().Reset(); }

    std::string TextOf(const char* name) const
    {
        // The found node is used without a check, so the name must be one of the text nodes made
        // in the constructor.
        return View->GetGameObject().Find(name)->GetComponent<engine::Text>()->GetText();
    }
    engine::Vector2 PictureSizeOf(const char* name) const
    {
        return View->GetGameObject().Find(name)->GetComponent<engine::Image>()->GetSprite()->Size;
    }
    // An image over the advert's lower left corner, on a canvas drawn above.
    engine::GameObject& Cover(int layer = 0)
    {
        // With boxes placed by their centres, the advert spans 100 to 300 by 150 to 250 and the
        // cover 80 to 120 by 130 to 170, so they share only a 20 by 20 corner. The canvas is
        // returned, not the image, so that destroying it removes the whole cover.
        engine::GameObject& canvas = uitest::MakeCanvas("Over", 5);
        engine::GameObject& cover = uitest::MakeImage("cover", canvas, {100, 150}, {40, 40});
        cover.SetLayer(layer);
        return canvas;
    }
    static std::size_t Registered() { return FakeAdvertSdk::Instance().CallsOf("admob", "register_native_object").size(); }

    engine::BoxCollider2D* Collider = nullptr;
    NativeAdView* View = nullptr;
};

} // namespace

TEST_F(NativeAdViewTest, WithoutAnAdvertTheViewShowsTheTestTextsAndBlankPicturesAndRegistersNothing)
{
    View->Init(NativeAdWrapper());
    EXPECT_EQ(TextOf("adHeadline"), "Test headline");
    EXPECT_EQ(TextOf("adCallToAction"), "Test action text");
    EXPECT_EQ(TextOf("adAdvertiser"), "Test advertiser text");
    EXPECT_EQ(TextOf("adBodyText"), "Test body text. Test body text. Test body text.");
    // This is the size of the blank sprite, not of the node: the nodes measure 32 and 16, yet both
    // get a 128 by 128 picture.
    EXPECT_EQ(PictureSizeOf("adIcon"), (engine::Vector2{128, 128}));
    EXPECT_EQ(PictureSizeOf("adChoices"), (engine::Vector2{128, 128}));
    EXPECT_EQ(Registered(), 0u);
}

TEST_F(NativeAdViewTest, OnlyTheFirstAdvertFillsTheViewAndItsSixPartsAreRegistered)
{
    View->Init(NativeAdWrapper(Json{{"headline", "Grow more"}, {"body", "A farm"}}));
    EXPECT_EQ(Registered(), 6u);
    // The second advert is ignored as a whole: the texts stay, and the count stays at 6 instead of
    // rising to 12.
    View->Init(NativeAdWrapper(Json{{"headline", "Other"}}));
    EXPECT_EQ(TextOf("adHeadline"), "Grow more");
    EXPECT_EQ(TextOf("adBodyText"), "A farm");
    EXPECT_EQ(TextOf("adCallToAction"), "Test action text") << "a part the advert lacks";
    EXPECT_EQ(Registered(), 6u);
}

TEST_F(NativeAdViewTest, AWindowOverTheAdvertSwitchesItsClickAreasOffOnceAndOnAgainWhenItGoes)
{
    // An empty wrapper is enough to start the overlap watch, so no advert data is needed here.
    View->Init(NativeAdWrapper());
    Frames(2);
    EXPECT_TRUE(Collider->Enabled()) << "only the advert itself under its points";

    engine::GameObject& cover = Cover();
    Frames(1);
    EXPECT_FALSE(Collider->Enabled());
    EXPECT_TRUE(View->IsCovered());
    // The collider is switched on behind the view's back while the cover remains. It stays on for
    // three frames, which shows that the view acts on a change of cover and not on each frame.
    Collider->SetEnabled(true);
    Frames(3);
    EXPECT_TRUE(Collider->Enabled()) << "switched once, not every frame";

    // Switched off again by hand, because otherwise the collider would already be on and the check
    // below would prove nothing.
    Collider->SetEnabled(false);
    engine::Object::Destroy(&cover);
    Frames(2);
    EXPECT_TRUE(Collider->Enabled());
    EXPECT_FALSE(View->IsCovered());
}

TEST_F(NativeAdViewTest, HitsOnThePassOverLayerNeverCoverTheAdvert)
{
    View->Init(NativeAdWrapper());
    // The cover sits exactly where it does in the test above. Only its layer differs, so the layer
    // alone makes the watch ignore it.
    Cover(NativeAdView::PASS_OVER_LAYER);
    Frames(3);
    EXPECT_TRUE(Collider->Enabled());
    EXPECT_FALSE(View->IsCovered());
}

TEST_F(NativeAdViewTest, BeforeInitNothingIsWatched)
{
    // The same cover switches the collider off within one frame once the view has been filled.
    // Here Init was never called, so it stays on.
    Cover();
    Frames(3);
    EXPECT_TRUE(Collider->Enabled());
}

TEST_F(NativeAdViewTest, AViewFilledWhileItsWindowIsHiddenShowsTheAdvertAndIsWatchedOnceShown)
{
    engine::GameObject& window = uitest::MakeBox("HiddenWindow", *Canvas, {200, 200}, {200, 100});
    // The window is hidden before the view is created and filled, so Init has to work on an
    // inactive node.
    window.SetActive(false);
    engine::GameObject& place = uitest::MakeImage("advert", window, {100, 50}, {200, 100});
    // The place has a headline but no pictures or other texts, so Init must also cope with missing
    // nodes.
    uitest::MakeBox("adHeadline", place, {100, 50}, {100, 20}).AddComponent<engine::Text>();
    engine::BoxCollider2D& collider = place.AddComponent<engine::BoxCollider2D>();
    NativeAdView& view = NativeAdView::Of(place);
    view.Init(NativeAdWrapper(Json{{"headline", "Grow more"}}));

    window.SetActive(true);
    EXPECT_EQ(place.Find("adHeadline")->GetComponent<engine::Text>()->GetText(), "Grow more");
    // The place fills a window with the same position and size as the fixture's advert, so the
    // cover overlaps its corner as well.
    Cover();
    Frames(2);
    EXPECT_FALSE(collider.Enabled()) << "the overlap watch runs once the window shows";
    // Of is called a second time on the same node and must return the existing view, with its
    // advert, instead of adding another.
    EXPECT_EQ(&NativeAdView::Of(place), &view) << "the node keeps its one view";
}
