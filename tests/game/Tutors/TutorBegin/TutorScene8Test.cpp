// Scene 8 over an empty hen house: once the bought chicken gives the house a
// free slot, the scene closes the animals panel and completes.

#include "game/Tutors/TutorBegin/HenHouseSceneFixture.h"

#include "Tutors/TutorBegin/TutorBegin.h"
#include "Tutors/TutorBegin/TutorScene8.h"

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

} // namespace
