// The paged frame tutor: pages turn within their range only (silently at the
// ends), the shown page's marker is lit, a portrait is loaded once while it
// stays, and swipes turn pages only past the threshold and only on top.

#include "game/Core/Sound/SoundRecorder.h"
#include "game/GameLoopFixture.h"
#include "game/UI/Screens/RewardWindowFixture.h"
#include "game/Localization/FakeLocalizationServices.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Offers/Meta2/Meta2FrameTutor.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Opens the tutor window, turns its pages by direct calls and by synthetic swipes, and reads the
// result from the window's own members, the recorded sounds and the log. Swipes queue mouse
// events, and a hook in the frame's Input phase hands them to the shared pointer state, so nothing
// arrives until a frame runs. Tests that need special pages overwrite the open window's list and
// then turn, because the turn is what draws the new entries.
class Meta2FrameTutorTest : public test::RewardWindowFixture {
protected:
    Meta2FrameTutorTest()
    {
        // The lambda holds this and empties the queue after feeding it, so an event is delivered
        // in one frame and not again in the next.
        _input = _application.AddHook(engine::FramePhase::Input, [this] {
            for (const auto& event : _pending) {
                PointerInputState::Shared().Feed(event);
            }
            _pending.clear();
        });
        Frame();
    }
    ~Meta2FrameTutorTest() override
    {
        // The hook reaches _pending through this, so it goes while the fixture's members still
        // exist and later frames cannot call it.
        _input.Dispose();
        Windows->CloseAllScreens();
        Frames(30);
    }

    Meta2FrameTutor* Open()
    {
        Meta2FrameTutor::Of(*Windows).Done();
        auto* window = dynamic_cast<Meta2FrameTutor*>(Windows->CurrentScreen.Value().Get());
        Frames(20);
        return window;
    }
    int Played(const std::string& name) const { return Sounds.Played(name); }
    // Sends a press at x 300, then a move and a release at 300 + dx, with a frame after each, so
    // the gesture passes through three separate input phases. A dx of -60 goes 300, 240, 240, a
    // swipe to the left.
    void Swipe(float dx)
    {
        for (const auto& [type, x] : {std::pair{engine::InputEventType::MouseDown, 300.0f},
                 std::pair{engine::InputEventType::MouseMove, 300.0f + dx},
                 std::pair{engine::InputEventType::MouseUp, 300.0f + dx}}) {
            engine::InputEvent event;
            event.Type = type;
            event.Position = {x, 300};
            event.Button = 1;
            _pending.push_back(event);
            Frame();
        }
        Frames(15); // past the sound manager's guard against repeats
    }
    static std::vector<bool> Lit(const Meta2FrameTutor& window)
    {
        std::vector<bool> lit;
        for (const auto& page : window.pages) {
            lit.push_back(page.PageMarker && page.PageMarker->GetColor() == window.pageActive);
        }
        return lit;
    }

    test::SoundRecorder Sounds{"prohibited", "book_page_turning"};

private:
    std::vector<engine::InputEvent> _pending;
    engine::Disposable _input;
};

TEST_F(Meta2FrameTutorTest, PagesTurnWithinTheirRangeAndTheEndsStaySilent)
{
    Meta2FrameTutor* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->pages.size(), 3u);
    EXPECT_EQ(Played("prohibited"), 1) << "its own opening sound";
    EXPECT_FALSE(window->pageMarkerTemplate->GetGameObject().ActiveSelf());
    EXPECT_EQ(Lit(*window), (std::vector<bool>{true, false, false}));
    // The template is inactive and serves as the measure: its SizeDelta is compared with each
    // copy's LocalRect, which would differ if the row stretched or squeezed the copies.
    const engine::Vector2 markerSize = engine::RectTransform::Ensure(window->pageMarkerTemplate->GetGameObject()).SizeDelta();
    for (const auto& page : window->pages) {
        ASSERT_TRUE(page.PageMarker);
        const engine::Rect drawn = engine::RectTransform::Ensure(page.PageMarker->GetGameObject()).LocalRect();
        EXPECT_FLOAT_EQ(drawn.width, markerSize.x) << "a marker keeps the template's size in its row";
        EXPECT_FLOAT_EQ(drawn.height, markerSize.y);
    }

    struct Step {
        int Direction;
        int Page;
        int Clicks;
    };
    int clicks = 0;
    // From page 0 the steps lead to 0, 1, 2, 2, 1, while the running total of page sounds goes 0,
    // 1, 2, 2, 3.
    for (const Step& step : {Step{-1, 0, 0}, Step{1, 1, 1}, Step{1, 2, 1}, Step{1, 2, 0}, Step{-1, 1, 1}}) {
        window->ChangePage(step.Direction);
        Frames(15);
        clicks += step.Clicks;
        EXPECT_EQ(window->currentPage, step.Page) << "turning by " << step.Direction;
        EXPECT_EQ(Played("book_page_turning"), clicks) << "turning by " << step.Direction << " to page " << step.Page;
        std::vector<bool> expected(3, false);
        expected[static_cast<std::size_t>(step.Page)] = true;
        EXPECT_EQ(Lit(*window), expected);
    }
    EXPECT_TRUE(window->prevPageButton->Touchable()) << "the buttons are never locked";
    EXPECT_TRUE(window->nextPageButton->Touchable());
}

TEST_F(Meta2FrameTutorTest, AnEqualPortraitIsLoadedOnceEvenAcrossAPageWithoutOne)
{
    LogRecord log;
    Meta2FrameTutor* window = Open();
    ASSERT_NE(window, nullptr);
    window->pages = {{"a", "girl", "", {}}, {"b", "girl", "", {}}, {"c", "", "", {}}, {"d", "girl", "", {}},
        {"e", "boy", "", {}}};
    // The window stands on page 0, so the four turns show b, c, d and e; turn 1 is therefore c,
    // the page with no portrait. Page a is not drawn from the new list.
    for (int turn = 0; turn < 4; ++turn) {
        window->ChangePage(1);
        Frames(5);
        if (turn == 1) {
            EXPECT_FALSE(window->pers->GetGameObject().ActiveSelf()) << "a page without a portrait hides it";
        }
    }
    Frames(10);
    // The portraits have no art, so a load leaves a warning, and counting identical warnings
    // counts the loads. The whole line must match.
    const auto loads = [&log](const std::string& name) {
        const auto lines = log.Texts(engine::LogLevel::Warning);
        return std::ranges::count(lines, "No image img/dialog_perses/" + name);
    };
    EXPECT_EQ(loads("girl"), 1) << "kept while it stays, also across a page without a portrait";
    EXPECT_EQ(loads("boy"), 1);
    EXPECT_EQ(window->lastPers, "boy");
}

// A page's picture without art shows a tile in the bubble rather than an empty
// space; a page without a picture hides it.
TEST_F(Meta2FrameTutorTest, ABubblePictureWithoutArtShowsATileAndAPageWithoutOneHidesIt)
{
    Meta2FrameTutor* window = Open();
    ASSERT_NE(window, nullptr);
    window->pages = {{"a", "", "", {}}, {"b", "", "img/story_offers/no_such_picture", {}}, {"c", "", "", {}}};
    window->ChangePage(1);
    Frames(10);
    ASSERT_TRUE(window->bubbleImage->GetGameObject().ActiveSelf());
    const std::optional<engine::Sprite>& shown = window->bubbleImage->GetSprite();
    ASSERT_TRUE(shown.has_value()) << "the bubble is not left empty";
    EXPECT_TRUE(engine::SpriteStandIn::FromPath(shown->PicturePath).has_value()) << shown->PicturePath;
    window->ChangePage(1);
    Frames(5);
    EXPECT_FALSE(window->bubbleImage->GetGameObject().ActiveSelf());
}

TEST_F(Meta2FrameTutorTest, SwipesTurnPastTheThresholdAndOnlyOnTop)
{
    Meta2FrameTutor* window = Open();
    ASSERT_NE(window, nullptr);
    struct Case {
        const char* Name;
        float Dx;
        int Page;
    };
    // A drag of 15 stays under the threshold and one of 60 passes it. Left goes forward, so the
    // pages run 0, 1, 2, 2, 1.
    for (const Case& c : {Case{"too short to the left", -15, 0}, Case{"to the left", -60, 1}, Case{"again", -60, 2},
             Case{"past the last page", -60, 2}, Case{"to the right", 60, 1}}) {
        Swipe(c.Dx);
        EXPECT_EQ(window->currentPage, c.Page) << c.Name;
    }
    Meta2FrameTutor::Of(*Windows).Done();
    auto* above = dynamic_cast<Meta2FrameTutor*>(Windows->CurrentScreen.Value().Get());
    ASSERT_NE(above, nullptr);
    ASSERT_NE(above, window);
    Frames(20);
    // The lower window already stands on page 1 and the new one on page 0. Had both reacted, the
    // lower would now be on 2.
    Swipe(-60);
    EXPECT_EQ(window->currentPage, 1) << "the window below ignores the swipe";
    EXPECT_EQ(above->currentPage, 1);
}

// Without art a portrait carries the character's name, its key made from the
// picture's name up to the mood, without the week's number some pictures carry.
TEST(Meta2FrameTutorStandInTest, APortraitWithoutArtNamesItsCharacter)
{
    FakeLocalizationServices services;
    const GameLocalization::Texts texts{{"pers_cvetochnica", "Flower girl"}, {"pers_missfarm", "Miss Farm"},
        {"pers_mila2", "Mila"}};
    Game::Localization = std::make_shared<GameLocalization>(services);
    Game::Localization->Load(&texts);
    // missfarm3 resolves to pers_missfarm, the only key there is for her, while mila2 keeps its
    // digit because pers_mila2 has a text. stranger has no text at all, so the full picture name
    // becomes the label.
    const struct {
        const char* PersIcon;
        const char* Label;
    } cases[] = {
        {"cvetochnica_norm", "Flower girl"},
        {"missfarm0_normal", "Miss Farm"},
        {"missfarm3_joy", "Miss Farm"},
        {"mila2_normal", "Mila"},
        {"stranger_sad", "stranger_sad"},
    };
    for (const auto& pers : cases) {
        const auto standIn = engine::SpriteStandIn::FromPath(Meta2FrameTutor::PersStandIn(pers.PersIcon).PicturePath);
        ASSERT_TRUE(standIn.has_value()) << pers.PersIcon;
        EXPECT_EQ(standIn->Label, pers.Label) << pers.PersIcon;
    }
    // The localization was built on the local services, so the global pointer lets go of it before
    // they are destroyed.
    Game::Localization.reset();
}

} // namespace
