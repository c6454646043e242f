// The swiping finger: where it starts, its 1 s drag with the pictures fading
// out, the 1 s pause, and the next drag from the start again.

#include "game/SceneUiFixture.h"

#include "Tutors/TutorFinger.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace {

class TutorFingerTest : public SceneUiFixture {
protected:
    static TutorFinger* Made(const engine::Promise<engine::Handle<TutorFinger>>& promise)
    {
        TutorFinger* made = nullptr;
        promise.Done([&made](const engine::Handle<TutorFinger>& finger) { made = finger.Get(); });
        return made;
    }
};

TEST_F(TutorFingerTest, TheFingerDragsToItsDestinationThenPausesAndStartsOver)
{
    auto& parent = engine::GameObject::Create("seed");
    parent.GetTransform().SetPosition({10, 20, 0});
    TutorFinger* finger = Made(TutorFinger::CreateTutorFinger(parent, {110, 20, 0}, nullptr, {}, false));
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->GetTransform().Position(), (engine::Vector3{10, 20, 0})) << "a zero start keeps its place";
    EXPECT_EQ(finger->DefaultPosition(), (engine::Vector3{10, 20, 0}));

    Frames(10, 0.1f);
    EXPECT_NEAR(finger->movableRectTransform->Position().x, 110.0f, 0.5f) << "at the destination after 1 s";
    EXPECT_NEAR(finger->itemIcon->GetColor().a, 0.0f, 0.01f);
    EXPECT_NEAR(finger->fingerIcon->GetColor().a, 0.0f, 0.01f);
    Frames(10, 0.1f);
    Frame(0.01f);
    EXPECT_LT(finger->movableRectTransform->Position().x, 20.0f) << "after the 1 s pause it starts over";
    EXPECT_GT(finger->itemIcon->GetColor().a, 0.9f);

    auto& other = engine::GameObject::Create("tool");
    TutorFinger* placed = Made(TutorFinger::CreateTutorFinger(other, {0, 0, 0}, nullptr, {50, 60, 0}, true));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetTransform().Position(), (engine::Vector3{50, 60, 0}));
    placed->Close();
    Frame();
    EXPECT_EQ(other.Find(TutorFinger::FINGER_NAME), nullptr);
}

} // namespace
