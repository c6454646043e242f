// Scene 15 with the animals panel scene 14 left open: the boost dragged onto
// the hens completes the boost variant, the running production's speed-up
// the diamond one, and neither counts for the other; completing gives the
// panel's drag buttons back and closes it. The diamond speed-up's own action,
// heard ahead of the scene, closes the panel while its click is delivered.

#include "game/Tutors/TutorBegin/HenHouseSceneFixture.h"

#include "Tutors/TutorBegin/TutorBegin.h"
#include "Tutors/TutorBegin/TutorScene15.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Floating/MapProcessPanel.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"

#include "engine/core/Disposable.h"
#include "engine/core/Unit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

class HensSpeedupProbe : public TutorScene15 {
public:
    HensSpeedupProbe(TutorBegin& driver, bool diamond) : TutorScene15(driver, diamond) {}
    using TutorScene15::OnClosePanel;
    using TutorScene15::OnOpenPanel;
};

class TutorScene15Test : public test::HenHouseSceneFixture {};

TEST_F(TutorScene15Test, EachVariantCompletesOnceOnItsOwnSpeedUpOnly)
{
    const auto boost = [](AnimalsPanel& panel) { panel.OnTryBoost.Invoke(); };
    const auto diamondSpeedup = [](AnimalsPanel& panel) {
        ASSERT_NE(panel.processPanel.Get(), nullptr);
        panel.processPanel->button->onClick().OnNext(engine::Unit{});
    };
    struct Case {
        bool Diamond;
        bool Closing;
        std::function<void(AnimalsPanel&)> Completing;
        std::function<void(AnimalsPanel&)> Other;
    };
    for (const Case& c : {Case{false, false, boost, diamondSpeedup}, Case{true, false, diamondSpeedup, boost},
             Case{true, true, diamondSpeedup, boost}}) {
        SCOPED_TRACE(std::string(c.Diamond ? "diamond" : "boost") + (c.Closing ? ", the panel closing" : ""));
        HensFed();
        TutorBegin driver{-10};
        auto scene = std::make_shared<HensSpeedupProbe>(driver, c.Diamond);
        scene->Prepare().Done();
        AnimalsPanel& panel = OpenAnimals();
        engine::Disposable ownAction;
        if (c.Closing) {
            ownAction = panel.processPanel->button->onClick().Subscribe(
                [&scene, &panel](const engine::Unit&) { scene->OnClosePanel(&panel); });
        }
        scene->OnOpenPanel(&panel);
        EXPECT_FALSE(panel.feed->drag->Enabled());
        if (c.Diamond) {
            EXPECT_FALSE(panel.boost->drag->Enabled()) << "the diamond twin keeps the boost";
        }
        c.Other(panel);
        EXPECT_EQ(driver.PlayingStep(), -10);

        c.Completing(panel);
        c.Completing(panel);
        EXPECT_EQ(driver.PlayingStep(), -9);
        EXPECT_EQ(Logged("26_egg_energy"), 1);
        EXPECT_TRUE(panel.feed->drag->Enabled());
        EXPECT_TRUE(panel.IsClosing()) << "freeing the scene closes the panel";
        ownAction.Dispose();
        Frames(2);
    }
}

} // namespace
