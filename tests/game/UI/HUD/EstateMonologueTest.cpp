// The speech bubble of map characters: its queue of lines, the corner that
// faces the speaker, the margin it keeps inside its rectangle, and its end on
// a map change.

#include "game/UI/HUD/HudFixture.h"

#include "Map/MapLoader.h"
#include "Map/MapObject.h"
#include "UI/HUD/EstateMonologue.h"
#include "UI/HUD/HudContent.h"

#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A rectangle of 800 x 600 around a bubble of 200 x 100 with its four corners.
engine::Template MonologueTemplate()
{
    return engine::Template("EstateMonologue", [](engine::GameObject& root) {
        engine::RectTransform::Ensure(root).SetSizeDelta({800, 600});
        auto& window = engine::GameObject::Create("monologueWindow", &root);
        engine::RectTransform::Ensure(window).SetSizeDelta({200, 100});
        engine::GameObject::Create("Text", &window).AddComponent<engine::Text>();
        // The corners lie at half the bubble's size from its middle. Placing the bubble at the
        // speaker's point minus a corner's offset puts that corner on the speaker.
        for (auto [name, x, y] : {std::tuple{"LeftBottom", -100.0f, -50.0f}, {"RightBottom", 100.0f, -50.0f},
                 {"LeftTop", -100.0f, 50.0f}, {"RightTop", 100.0f, 50.0f}}) {
            engine::RectTransform::Ensure(engine::GameObject::Create(name, &window)).SetAnchoredPosition({x, y});
        }
    });
}

class EstateMonologueTest : public test::HudFixture {
protected:
    EstateMonologueTest()
    {
        // The bubble ends on the loader's BeforeChange, so a loader is in place before any line is
        // said.
        Game::MapLoader = std::make_shared<MapLoader>();
        HudContent& content = ContentNode->AddComponent<HudContent>();
        // The content carries just the bubble's template, which is all that these tests build from
        // it.
        content.EstateMonologue = MonologueTemplate();
        Hud->Content = &content;
        Speaker = &engine::GameObject::Create("Speaker").AddComponent<MapObject>();
    }
    // `Game` outlives the fixture, so the loader is taken out again for the tests that follow.
    ~EstateMonologueTest() override { Game::MapLoader.reset(); }

    // The speaker's mouth (half a unit above its position) at that point.
    void MoveSpeaker(float x, float y) { Speaker->GetGameObject().GetTransform().SetPosition({x, y - EstateMonologue::TARGET_RAISE, 0}); }
    static EstateMonologue& Monologue() { return *EstateMonologue::Instance(); }
    static std::string Said() { return Label(Monologue().Text); }
    static engine::Vector2 Place() { return Monologue().monologueWindow->AnchoredPosition(); }
    // Gives "none" for a bubble without a corner, so a failed check prints a name instead of
    // reading through null.
    static std::string Corner()
    {
        engine::GameObject* corner = Monologue().CurrentCorner();
        return corner != nullptr ? corner->Name() : "none";
    }
    static std::vector<std::string> ActiveCorners()
    {
        std::vector<std::string> names;
        for (const auto& corner : Monologue().Corners) {
            if (corner->ActiveSelf()) {
                names.push_back(corner->Name());
            }
        }
        return names;
    }

    MapObject* Speaker = nullptr;
};

// Each line lasts 2 s, the first one including the 1.2 s of scaling in. The checks fall just after
// each change: 2.1 s for line_b, 4.1 s for line_c, 6.1 s for the empty queue, and 7.4 s for the
// end of the scaling out.
TEST_F(EstateMonologueTest, LinesShowOneAfterAnotherAndTheBubbleScalesOutAfterTheLast)
{
    MoveSpeaker(-200, -100);
    for (const char* line : {"line_a", "line_b", "line_c"}) {
        EstateMonologue::Of(Speaker, line, 2.0f);
    }
    EXPECT_EQ(Said(), "line_a");
    // The line on show stays at the head of the queue until its time is over, so three lines said
    // make three entries.
    EXPECT_EQ(Monologue().Queue.size(), 3u);
    Seconds(1.3f);
    EXPECT_TRUE(Monologue().IsActive()) << "scaled in after 1.2 s";
    Seconds(0.8f);
    EXPECT_EQ(Said(), "line_b");
    Seconds(2.0f);
    EXPECT_EQ(Said(), "line_c");
    Seconds(2.0f);
    EXPECT_TRUE(Monologue().Queue.empty());
    EXPECT_TRUE(Monologue().IsActive()) << "still scaling out";
    Seconds(1.3f);
    EXPECT_FALSE(Monologue().IsActive());
    EXPECT_EQ(Monologue().monologueWindow->GetTransform().LocalScale().x, 0.0f);

    EstateMonologue::Of(Speaker, "line_d", 2.0f);
    EXPECT_EQ(Said(), "line_d") << "the same bubble takes later lines";
}

TEST_F(EstateMonologueTest, AnEleventhWaitingLineIsDroppedWithAnError)
{
    std::vector<std::string> errors;
    // The sink keeps errors only, so other log lines cannot disturb the count below. It captures
    // the local list by reference and must be removed before the test ends.
    const int sink = engine::Log::AddSink([&errors](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    for (int line = 0; line < 11; ++line) {
        EstateMonologue::Of(Speaker, "line_" + std::to_string(line), 1.0f);
    }
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(Monologue().Queue.size(), EstateMonologue::QUEUE_MAX_COUNT);
    EXPECT_EQ(Monologue().Queue.back().message, "line_9");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(EstateMonologue::QUEUE_FULL_ERROR), std::string::npos);
}

TEST_F(EstateMonologueTest, TheNearestCornerSitsOnTheSpeakerWithinTheMargin)
{
    struct Case {
        const char* name;
        float x, y;
        const char* corner;
        engine::Vector2 place;
    };
    // The bubble keeps between -250 and 250 across and -200 and 200 up.
    const Case cases[] = {{"lower left", -200, -100, "LeftBottom", {-100, -50}},
        {"upper right", 150, 120, "RightTop", {50, 70}}, {"lower right", 150, -120, "RightBottom", {50, -70}},
        {"near the left edge", -390, -250, "LeftBottom", {-250, -200}},
        {"near the top edge", 380, 290, "RightTop", {250, 200}}, {"on the centre: the first corner", 0, 0, "LeftBottom", {100, 50}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveSpeaker(c.x, c.y);
        EstateMonologue::Of(Speaker, "line", 1.0f);
        EXPECT_EQ(Corner(), c.corner);
        EXPECT_EQ(ActiveCorners(), std::vector<std::string>{c.corner});
        EXPECT_EQ(Place(), c.place);
        // Lets the line run out and the bubble scale away. A bubble still on show would glide to
        // the next case's corner, and its place would not be final at once.
        Seconds(1.1f);
        Seconds(1.3f);
    }
}

TEST_F(EstateMonologueTest, ASpeakerWalkingToTheOtherHalfMakesTheBubbleGlideToTheNewCorner)
{
    MoveSpeaker(-200, -100);
    EstateMonologue::Of(Speaker, "line", 10.0f);
    Seconds(1.3f);
    ASSERT_TRUE(Monologue().IsActive());
    ASSERT_EQ(Corner(), "LeftBottom");
    // The place on the left is -200 + 100 = -100; on the right it becomes 200 - 100 = 100, with
    // the height unchanged. The glide runs between these two.
    const engine::Vector2 start = Place();
    ASSERT_EQ(start, engine::Vector2(-100, -50));

    MoveSpeaker(200, -100);
    Frame();
    EXPECT_EQ(Corner(), "RightBottom");
    EXPECT_EQ(ActiveCorners(), std::vector<std::string>{"RightBottom"});
    EXPECT_TRUE(Monologue().IsMoving());
    // About half of the glide's 0.25 s. The next 0.16 s brings the sum to 0.28 s, just past its
    // end.
    Seconds(0.12f);
    const engine::Vector2 halfway = Place();
    EXPECT_GT(halfway.x, start.x) << "on its way";
    EXPECT_LT(halfway.x, 100.0f) << "not there yet";
    EXPECT_TRUE(Monologue().IsMoving());
    Seconds(0.16f);
    EXPECT_FALSE(Monologue().IsMoving()) << "the glide lasts 0.25 s";
    EXPECT_EQ(Place(), engine::Vector2(100, -50));

    // Still in the right lower quarter, so the corner stays. The place is simply 220 - 100 = 120
    // and -110 + 50 = -60, with no glide.
    MoveSpeaker(220, -110);
    Frame();
    EXPECT_FALSE(Monologue().IsMoving()) << "the same corner follows the speaker at once";
    EXPECT_EQ(Place(), engine::Vector2(120, -60));
}

// The speaker's position is the map's, the bubble's the HUD's: a pan or a zoom
// of the map's camera moves the speaker on the screen and the bubble with it.
TEST_F(EstateMonologueTest, TheBubbleFindsTheSpeakerWhereTheMapsCameraShowsIt)
{
    engine::GameObject& eye = engine::GameObject::Create("MapCamera");
    // The tag makes this the scene's main camera.
    eye.SetTag(engine::Camera::MainCameraTag);
    auto& camera = eye.AddComponent<engine::Camera>();
    eye.GetTransform().SetPosition({10, 0, -10});
    // The mouth is 2 units right of the camera and level with it. At 60 px a unit that is 120 px
    // from the middle, the 120 taken off below to find `centre`.
    MoveSpeaker(12, 0);
    EstateMonologue::Of(Speaker, "line_a", 5.0f);
    const engine::Vector2 seen = Monologue().TargetPosition();

    eye.GetTransform().SetPosition({11, 0, -10});
    EXPECT_FLOAT_EQ(Monologue().TargetPosition().x, seen.x - 60) << "a 600 px high view of 10 units: 60 px a unit";
    EXPECT_FLOAT_EQ(Monologue().TargetPosition().y, seen.y);

    // The camera goes back first, so that the zoom is measured from the same view as `seen`. Half
    // the size shows 5 units in 600 px, so the 2 units become 240 px.
    eye.GetTransform().SetPosition({10, 0, -10});
    camera.SetOrthographicSize(2.5f);
    const engine::Vector2 centre = seen - engine::Vector2(120, 0);
    EXPECT_FLOAT_EQ(Monologue().TargetPosition().x, centre.x + 240) << "zoomed in twice: the speaker twice as far from the middle";
}

TEST_F(EstateMonologueTest, AMapChangeEndsTheBubbleAndTheNextLineMakesANewOne)
{
    EstateMonologue::Of(Speaker, "line_a", 5.0f);
    EstateMonologue::Of(Speaker, "line_b", 5.0f);
    // A handle, because the bubble is about to be destroyed and the test must still be able to ask
    // whether it lives.
    const engine::Handle<EstateMonologue> first(&Monologue());
    Seconds(1.0f);
    // The queue empties within the call, but the object lives until the next frame; that is why it
    // can still be read in between.
    Game::MapLoader->BeforeChange(nullptr);
    EXPECT_TRUE(first->Queue.empty());
    Frame();
    EXPECT_FALSE(first.IsAlive());
    // Runs past the 5 s of the old lines, so a timer left over from the first bubble would fire
    // here, before the next line is said.
    Seconds(5.0f);

    EstateMonologue::Of(Speaker, "line_c", 1.0f);
    EXPECT_NE(&Monologue(), first.Get());
    EXPECT_EQ(Said(), "line_c");
}

} // namespace
