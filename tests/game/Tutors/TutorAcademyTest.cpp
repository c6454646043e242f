// The academy tutorial: its six pages in order over the map, the academy
// window (minimised and restored around the upgrade window) and the upgrade
// window; "academy_tut" after the fourth page; the cut scene "academy" ends
// with the last page also when the event offer started it unregistered.

#include "game/Tutors/FeatureTutorFixture.h"

#include "Map/Components/MapDeferredsComponent.h"
#include "Tutors/TutorAcademy.h"
#include "UI/Screens/Academy/AcademyUpgradeWindow.h"
#include "UI/Screens/Academy/AcademyWindow.h"
#include "UI/Screens/Academy/AcademyWindowTutor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class TutorAcademyTest : public FeatureTutorFixture {
protected:
    ~TutorAcademyTest() override { TutorAcademy::Step = 0; }

    bool InCutScene() const
    {
        const auto* scenes = Home()->GetMapComponent<MapDeferredsComponent>();
        return scenes != nullptr && scenes->HasCutSceneKey(TutorAcademy::CUT_SCENE_NAME);
    }
    // Each page as it shows: its step, what it is over and whether the academy window was minimised; then it closes.
    std::vector<std::string> PlayPages()
    {
        std::vector<std::string> pages;
        for (int page = 0; page < 8; ++page) {
            Frames(10);
            auto* tutor = Windows->GetOpenWindow<AcademyWindowTutor>();
            if (tutor == nullptr) {
                break;
            }
            const AcademyWindow* academy = tutor->academyWindow.Get();
            pages.push_back(std::to_string(TutorAcademy::Step) + (academy != nullptr ? " academy" : "")
                + (academy != nullptr && academy->IsMinimized() ? " minimised" : "")
                + (tutor->academyUpgradeWindow ? " upgrade" : "") + " key " + std::to_string(Flag("academy_tut")));
            tutor->Close();
        }
        return pages;
    }
};

TEST_F(TutorAcademyTest, SixPagesInOrderAndTheOfferStartedOneEndsItsCutScene)
{
    ShowFarm();
    auto tutor = std::make_shared<TutorAcademy>();
    tutor->Start();
    Frames(2);
    EXPECT_TRUE(InCutScene());

    EXPECT_EQ(PlayPages(), (std::vector<std::string>{"0 key 0", "1 academy key 0", "2 academy upgrade key 0",
                               "3 academy upgrade key 0", "4 academy key 1", "5 academy key 1"}));
    Frames(30);
    EXPECT_EQ(Windows->GetOpenWindow<AcademyWindow>(), nullptr) << "the academy window closes at the end";
    EXPECT_FALSE(InCutScene()) << "no controller ends it: the tutorial does";
}

TEST_F(TutorAcademyTest, TheRegisteredOneEndsItsCutSceneWhenTheControllerDropsIt)
{
    ShowFarm();
    Tutor->AddTutorAndStart(std::make_shared<TutorAcademy>());
    Frames(12);
    EXPECT_TRUE(InCutScene());
    Tutor->StopTutorIfItExist<TutorAcademy>();
    Frames(3);
    EXPECT_FALSE(InCutScene());
}

} // namespace
