// The completed region's window names the region, waits for the player to
// close it (its opener's story waits on that close), and its celebration
// stops quietly when the window goes before the sequence has ended.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "Game.h"
#include "Static/Areas/Area.h"
#include "UI/Screens/Estate/EstateCompleteWindow.h"
#include "User/Estate/UserMapEstate.h"
#include "User/Estate/UserMapEstateRegionComponent.h"
#include "User/Map/UserMapObjectEstate.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Opens the window for region 1 of an estate assembled by hand, without loading a map. The fixture
// links an area, an estate, a map object and its region component, and Region() hands that
// component to the window. The cases then advance frames to follow the celebration, measure the
// layout once it has settled, or destroy the window halfway through.
class EstateCompleteWindowTest : public test::RewardWindowFixture {
protected:
    static constexpr int ESTATE_AREA = 2000;

    EstateCompleteWindowTest()
    {
        auto area = std::make_shared<Area>();
        area->Id = ESTATE_AREA;
        area->Type = 2;
        // The estate takes over the area here, so the area's id must be set beforehand; it ends up
        // in the expected name key.
        _estate = std::make_unique<UserMapEstate>("me", std::move(area));
        _point = std::make_shared<UserMapObjectEstate>(901, nullptr, _estate.get());
        _point->AddUserMapComponent<UserMapEstateRegionComponent>().SetRegion(1);
    }

    const UserMapEstateRegionComponent& Region() const { return *_point->GetUserMapComponent<UserMapEstateRegionComponent>(); }

    // An empty handle yields "(none)", so a missing text fails the comparison instead of being
    // dereferenced.
    static std::string TextOf(const engine::Handle<engine::Text>& text) { return text ? text->GetText() : "(none)"; }

    // The map object holds a raw pointer to the estate. Members are destroyed in reverse order, so
    // declaring the estate first keeps it alive until the object is gone.
    std::unique_ptr<UserMapEstate> _estate;
    std::shared_ptr<UserMapObjectEstate> _point;
};

TEST_F(EstateCompleteWindowTest, NamesTheRegionCelebratesAndClosesOnlyWhenThePlayerCloses)
{
    EstateCompleteWindow* window = EstateCompleteWindow::Of(Windows, Region());
    ASSERT_NE(window, nullptr);
    bool closed = false;
    window->ClosePromise().Done([&closed] { closed = true; });
    // The key joins the area id and the region number: 2000 and 1 give "estate_region_2000_1".
    EXPECT_EQ(TextOf(window->locationNameText), "estate_region_2000_1");
    EXPECT_EQ(TextOf(window->titleText), "est_region_complete");
    EXPECT_EQ(TextOf(window->buttonText), "est_lc_wnd_ok");
    // Read before any frame has run, so this catches the state in which the window starts.
    EXPECT_FALSE(window->confeti->GetGameObject().ActiveSelf()) << "the confetti waits for the ribbon";

    Frames(120);
    ASSERT_EQ(Windows->GetOpenWindow<EstateCompleteWindow>(), window) << "the window stays after its celebration";
    EXPECT_TRUE(window->confeti->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window->confeti->IsPlaying());
    EXPECT_FALSE(closed);

    // The promise was still open after the whole celebration, so only this call can account for
    // the flag checked after the next frames.
    window->Close();
    Frames(30);
    EXPECT_TRUE(closed);
}

// The room's picture stands centred under its name and button, clear of the
// character beside it.
TEST_F(EstateCompleteWindowTest, TheRoomsPictureIsCentredAndClearOfTheCharacter)
{
    EstateCompleteWindow* window = EstateCompleteWindow::Of(Windows, Region());
    ASSERT_NE(window, nullptr);
    Frames(120);
    // Corners 0 and 2 are diagonally opposite, so the mean of their x values is the middle
    // whatever the node's pivot is.
    const auto centreX = [](engine::GameObject& node) {
        const auto corners = engine::RectTransform::Ensure(node).WorldCorners();
        return (corners[0].x + corners[2].x) / 2;
    };
    const auto picture = engine::RectTransform::Ensure(window->image->GetGameObject()).WorldCorners();
    const auto character = engine::RectTransform::Ensure(window->pers->GetGameObject()).WorldCorners();
    EXPECT_NEAR(centreX(window->image->GetGameObject()), centreX(window->locationNameText->GetGameObject()), 1.0f);
    EXPECT_NEAR(centreX(window->image->GetGameObject()), centreX(window->buttonText->GetGameObject()), 1.0f);
    // The picture's left edge may touch the character's right edge but not cross it.
    EXPECT_GE(picture[0].x, character[2].x);
}

TEST_F(EstateCompleteWindowTest, AWindowGoneMidSequenceEndsItsCelebration)
{
    EstateCompleteWindow* window = EstateCompleteWindow::Of(Windows, Region());
    ASSERT_NE(window, nullptr);
    Frames(2);
    // Destroys the object directly instead of calling Close(), two frames into the sequence. The
    // following 120 frames cover the time in which the remaining steps would have run on it. The
    // pointer dangles from here on, so the last check looks the window up by type.
    engine::Object::DestroyImmediate(&window->GetGameObject());
    Frames(120);
    EXPECT_EQ(Windows->GetOpenWindow<EstateCompleteWindow>(), nullptr);
}

} // namespace
