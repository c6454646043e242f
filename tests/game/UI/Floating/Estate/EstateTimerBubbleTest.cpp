// The work timer over an estate object: its time of day as hh:mm:ss, the
// bubble made from its resource at the object's place, in a canvas of its own, and its tap.

#include "game/UI/HUD/HudFixture.h"

#include "Map/MapObject.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Floating/Estate/EstateTimerBubble.h"

#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

TEST(EstateTimerBubbleFormatTest, ShowsHoursOfTheDayMinutesAndSeconds)
{
    // Whole days drop out: 90000 - 86400 = 3600 seconds, shown as 01:00:00. A negative time is
    // shown as zero.
    const std::pair<std::int64_t, const char*> cases[] = {{3725, "01:02:05"}, {59, "00:00:59"},
        {90000, "01:00:00"}, {0, "00:00:00"}, {86399, "23:59:59"}, {-5, "00:00:00"}};
    for (auto [seconds, shown] : cases) {
        EXPECT_EQ(EstateTimerBubble::FormatTimeLeft(seconds), shown) << seconds << " s";
    }
}

class EstateTimerBubbleTest : public test::HudFixture {
protected:
    EstateTimerBubbleTest()
    {
        // The child names matter, as the tests reach the label and the button through the bubble's
        // textTimer and button members.
        engine::Resources::Register(EstateTimerBubble::ASSET, [](engine::GameObject& root) {
            auto& button = engine::GameObject::Create("button", &root);
            engine::GameObject::Create("textTimer", &button).AddComponent<engine::Text>();
        });
        Holder = &engine::GameObject::Create("ObjectsContainer");
        Owner = &engine::GameObject::Create("Hut", Holder).AddComponent<MapObject>();
        Owner->GetGameObject().GetTransform().SetPosition({3, 4, 0});
        // A second child gives the bubble a sibling to be drawn above.
        engine::GameObject::Create("Neighbour", Holder);
    }

    EstateTimerBubble* Make(std::function<void()> onClick)
    {
        EstateTimerBubble* made = nullptr;
        // The callback writes to a local variable by reference, so it has to run within the frames
        // below; if it has not, Make returns null and the test's ASSERT stops there.
        EstateTimerBubble::Of(*Owner, std::move(onClick)).Then([&made](EstateTimerBubble* bubble) { made = bubble; });
        Frames(3);
        return made;
    }

    engine::GameObject* Holder = nullptr;
    MapObject* Owner = nullptr;
};

TEST_F(EstateTimerBubbleTest, IsMadeBesideItsObjectAndShowsTheTimeAboveItsSiblings)
{
    int taps = 0;
    EstateTimerBubble* bubble = Make([&taps] { ++taps; });
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->GetGameObject().Parent(), Holder);
    EXPECT_EQ(bubble->GetGameObject().GetTransform().Position().x, 3.0f);
    EXPECT_EQ(bubble->GetGameObject().GetTransform().Position().y, 4.0f);
    EXPECT_NE(bubble->GetGameObject().GetComponentInParent<engine::Canvas>(true), nullptr)
        << "outside every canvas a bubble is neither drawn nor tapped";

    // Pushed to the back on purpose, so that the check below passes only if SetTimeLeft brings the
    // bubble to the front again.
    bubble->GetGameObject().SetAsFirstSibling();
    bubble->SetTimeLeft(3725);
    EXPECT_EQ(Label(bubble->textTimer), "01:02:05");
    EXPECT_EQ(Holder->Children().back(), &bubble->GetGameObject()) << "drawn above its siblings";

    ASSERT_TRUE(bubble->button);
    bubble->button->onClick().OnNext(engine::Unit{});
    EXPECT_EQ(taps, 1);

    bubble->Close();
    Frame();
    // Only the hut and its neighbour remain.
    EXPECT_EQ(Holder->Children().size(), 2u);
}

TEST_F(EstateTimerBubbleTest, ATapWithoutAnActionDoesNothing)
{
    // Null becomes an empty std::function, and calling one throws, so the tap has to check for it
    // first.
    EstateTimerBubble* bubble = Make(nullptr);
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->button);
    bubble->button->onClick().OnNext(engine::Unit{});
    EXPECT_TRUE(bubble->GetGameObject().ActiveSelf());
}

} // namespace
