// Scene 8 over an empty hen house: once the bought chicken gives the house a
// free slot, the scene closes the animals panel and completes.

#include "game/Tutors/TutorBegin/HenHouseSceneFixture.h"

#include "Tutors/TutorBegin/TutorBegin.h"
#include "Tutors/TutorBegin/TutorScene8.h"
#include "Tutors/TutorFinger.h"

#include "engine/scene/Handle.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ChickenSceneProbe : public TutorScene8 {
public:
    using TutorScene8::TutorScene8;
    using TutorScene8::OnOpenPanel;
};

class TutorScene8Test : public test::HenHouseSceneFixture {};

TEST_F(TutorScene8Test, TheBoughtChickensSlotClosesThePanelAndCompletesTheScene)
{
    Farm().RemoveMapObjects();
    SetFarm(R"({"map":[[10,310,30,60,0]],"objects":{"10":{"c":0}}})");
    Frames(3);
    Queued.clear();
    TutorBegin driver{-10};
    auto scene = std::make_shared<ChickenSceneProbe>(driver);
    scene->Prepare().Done();
    AnimalsPanel& panel = OpenAnimals();
    scene->OnOpenPanel(&panel);
    const engine::Handle<AnimalsPanel> shown(&panel);
    Frames(3);
    EXPECT_EQ(driver.PlayingStep(), -10) << "no chicken yet";

    SetFarm(R"({"map":[[10,310,30,60,0]],"objects":{"10":{"c":1}}})");
    Frame();
    EXPECT_EQ(driver.PlayingStep(), -9);
    EXPECT_EQ(Logged("15_hen_bought"), 1);
    EXPECT_TRUE(!shown || shown->IsClosing()) << "the panel closes";
    Frames(3);
    EXPECT_EQ(Logged("15_hen_bought"), 1);
}

// The finger shows the drag the scene asks for: from the buy item on the
// panel down onto the house below it, where a drop buys the chicken; also
// when the panel was still growing in from nothing as the scene met it.
TEST_F(TutorScene8Test, TheFingerLeadsTheBuyItemFromThePanelOntoTheHouse)
{
    for (const bool growing : {false, true}) {
        Farm().RemoveMapObjects();
        SetFarm(R"({"map":[[10,310,30,60,0]],"objects":{"10":{"c":0}}})");
        Frames(3);
        TutorBegin driver{-10};
        auto scene = std::make_shared<ChickenSceneProbe>(driver);
        scene->Prepare().Done();
        AnimalsPanel& panel = OpenAnimals();
        const engine::Vector3 fullSize = panel.GetTransform().LocalScale();
        if (growing) {
            panel.GetTransform().SetLocalScale({});
        }
        scene->OnOpenPanel(&panel);
        Frames(2);
        panel.GetTransform().SetLocalScale(fullSize);
        Frames(10, 0.1f);
        const TutorFinger* finger = scene->Finger();
        ASSERT_NE(finger, nullptr) << growing;
        const float foot = panel.GetTransform().Position().y;
        EXPECT_LT(finger->Destination().y, foot) << growing << ": below the panel's foot, over the house";
        EXPECT_GT(finger->DefaultPosition().y, foot) << growing << ": from the buy item on the panel";
        panel.Close();
        Frames(2);
    }
}

} // namespace
