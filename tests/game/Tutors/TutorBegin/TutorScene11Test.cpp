// Scenes 11 to 13 over the mill and its production panel: the running count
// logged once per change and two running slots completing scene 11 with the
// panel open; one completion for two speed-up clicks in scene 12, also when
// the speed-up's own action closes the panel under the click; scene 13
// completing on a rise of the product count only, and never once freed.
// Each runs in the boost and the diamond variant where it has both.

#include "game/UI/Production/ProductionPanelFixture.h"

#include "Map/MapObjects/MapObjectProduction.h"
#include "Static/Contracts/Contracts.h"
#include "Tutors/TutorBegin/TutorBegin.h"
#include "Tutors/TutorBegin/TutorScene11.h"
#include "Tutors/TutorBegin/TutorScene12.h"
#include "Tutors/TutorBegin/TutorScene13.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/DragItem.h"
#include "UI/Production/DragItemContract.h"
#include "UI/Production/ProductionBuyMoreSlotsButton.h"
#include "UI/Production/ProductionSlotViewActive.h"
#include "UI/Production/ProductionView.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/Production/UserMapObjectSlot.h"

#include "engine/core/Disposable.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Three probes open up hooks of the scenes, so the tests call them directly: Prepare first, then
// the panel or update hook, then the taps, clicks or collecting that should complete the scene.
// The fixture supplies a two-slot mill and wheat. Progress is read from the driver's step, where
// one completion moves -10 to -9, and from the log commands in Queued. Each pass makes a new farm,
// driver and scene, so steps and logs do not carry over.
class MillRunProbe : public TutorScene11 {
public:
    MillRunProbe(TutorBegin& driver, bool diamond) : TutorScene11(driver, diamond) {}
    using TutorScene11::OnOpenPanel;
    using TutorScene11::ProcessTutor;
};

// Opens both panel hooks, because the closing case has to call them from inside a click.
class MillSpeedupProbe : public TutorScene12 {
public:
    MillSpeedupProbe(TutorBegin& driver, bool diamond) : TutorScene12(driver, diamond) {}
    using TutorScene12::OnOpenPanel;
    using TutorScene12::OnClosePanel;
};

// Needs no panel hook: this scene is driven by the product count alone.
class MillCollectProbe : public TutorScene13 {
public:
    using TutorScene13::TutorScene13;
    using TutorScene13::OnUpdateSubscribe;
};

class TutorSceneMillTest : public test::ProductionPanelFixture<ProductionView> {
protected:
    // These two ids are repeated inside the JSON strings of the constructor and NewFarm, so they
    // have to change together.
    static constexpr int MILL_ID = 10;
    static constexpr int FLOUR_CONTRACT = 31;

    TutorSceneMillTest()
    {
        // The mill mills one wheat into three flour in 60 s, in two slots.
        CatalogueFixture::Load({{"items.json", FLOUR_ITEMS}, {"drops.json", FLOUR_DROP},
            {"contr.json", R"({"31": {"id": 31, "time": 60, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 41}})"},
            {"entity.json", R"({"production": {"220": {"id": 220, "#id": "Mill", "contrs": [31],
                "lvls": {"1": {"slots": 2}}}}})"}});
        PlayerAtLevel(1);
        // Has to follow the catalogue load, because the farm's record refers to entity 220 defined
        // there.
        NewFarm();
    }

    // The mill with free slots again.
    void NewFarm()
    {
        Farm().RemoveMapObjects();
        SetFarm(R"({"map":[[10,220,34,60,0]],"objects":{"10":{"c":2}}})");
        Frames(3);
        // Cleared after the frames, so commands queued while the farm was being set up do not
        // reach the counts in Logged.
        Queued.clear();
        // One run uses one wheat, so two are just enough to fill both slots.
        GiveWheat(2);
    }

    static void RunFlour() { ASSERT_TRUE(Model().RunContract(Game::Static->Contracts->Get(FLOUR_CONTRACT), nullptr)); }
    // Looked up anew on each call because NewFarm replaces the mill. The reference cast throws if
    // the object is not a production building.
    static UserMapObjectProduction& Model() { return dynamic_cast<UserMapObjectProduction&>(*Farm()[MILL_ID]); }
    ProductionView& Open() { return OpenPanel(PanelType::Production, MILL_ID); }

    // How often the tutorial log went out.
    int Logged(const std::string& key) const
    {
        // Counts the commands whose act is "t:" plus the key, such as "t:21_mill_action". The
        // empty defaults let commands without these fields pass as no match.
        return static_cast<int>(std::count_if(Queued.begin(), Queued.end(), [&key](const engine::json::Value& command) {
            return command.value("action", "") == "fllogs" && command.value("act", "") == "t:" + key;
        }));
    }
    // Puts the event straight into the button's click stream, with no touch involved, so the
    // subscribers run in the order they were added.
    static void Click(BasicButton* button)
    {
        ASSERT_NE(button, nullptr);
        button->onClick().OnNext(engine::Unit{});
    }
};

TEST_F(TutorSceneMillTest, EachRunningCountLogsOnceAndTheSecondSlotCompletesSceneElevenWithThePanelOpen)
{
    for (const bool diamond : {false, true}) {
        SCOPED_TRACE(diamond ? "diamond" : "boost");
        NewFarm();
        TutorBegin driver{-10};
        auto scene = std::make_shared<MillRunProbe>(driver, diamond);
        scene->Prepare().Done();
        // Started before the panel exists, so the scene has to cope with the panel arriving later
        // through OnOpenPanel.
        scene->ProcessTutor();
        ProductionView& view = Open();
        scene->OnOpenPanel(&view);
        EXPECT_TRUE(view.boostButton->Locked);
        ASSERT_NE(view.activeSlot.Get(), nullptr);
        if (diamond) {
            EXPECT_TRUE(view.activeSlot->speedupButton->Locked);
        }
        EXPECT_FALSE(view.buyMore->GetGameObject().ActiveSelf());
        Frames(3);
        EXPECT_EQ(Logged("21_mill_action"), 0) << "nothing runs yet";

        // The first tap gives one running slot: one log and the step still at -10. The second
        // gives two: a second log and step -9. The frames after each tap would show a count logged
        // more than once.
        Tap(0);
        Frames(3);
        EXPECT_EQ(Logged("21_mill_action"), 1);
        EXPECT_EQ(driver.PlayingStep(), -10);
        Tap(0);
        Frames(3);
        EXPECT_EQ(Logged("21_mill_action"), 2);
        EXPECT_EQ(driver.PlayingStep(), -9) << "two running slots complete the scene";
        EXPECT_NE(OpenedView(), nullptr) << "with the panel still open";
        // The panel is still open with two slots running, so a scene that went on checking would
        // move the step to -8 here.
        Frames(3);
        EXPECT_EQ(driver.PlayingStep(), -9);
    }
}

// In the closing case the speed-up's own action, ahead of the scene on the
// button, closes and reopens the panel while the click is still being delivered.
TEST_F(TutorSceneMillTest, TwoClicksOnTheSpeedUpTargetGiveOneLogAndOneStep)
{
    for (const bool diamond : {false, true}) {
        for (const bool closing : {false, true}) {
            SCOPED_TRACE(std::string(diamond ? "diamond" : "boost") + (closing ? ", the panel closing" : ""));
            NewFarm();
            // A run must be going before the panel opens, since the speed-up under test belongs to
            // the active slot.
            RunFlour();
            TutorBegin driver{-10};
            auto scene = std::make_shared<MillSpeedupProbe>(driver, diamond);
            scene->Prepare().Done();
            ProductionView& view = Open();
            // The variant decides which button counts: the slot's speed-up for diamond, the boost
            // button otherwise. The remaining one serves as the counter-check.
            BasicButton* target = diamond ? view.activeSlot->speedupButton.Get() : view.boostButton.Get();
            BasicButton* other = diamond ? view.boostButton.Get() : view.activeSlot->speedupButton.Get();
            engine::Disposable ownAction;
            if (closing) {
                // Subscribed before the scene's OnOpenPanel, so it is heard first. By the time the
                // scene's turn comes, its hooks have run close, open, close within the same click.
                ownAction = target->onClick().Subscribe([&scene, &view](const engine::Unit&) {
                    scene->OnClosePanel(&view);
                    scene->OnOpenPanel(&view);
                    scene->OnClosePanel(&view);
                });
            }
            scene->OnOpenPanel(&view);
            DragItemContract& first = *view.dragContracts.front();
            EXPECT_FALSE(first.drag->Enabled()) << "no more of it until the speed-up";
            EXPECT_FALSE(target->Locked);
            Click(other);
            EXPECT_EQ(driver.PlayingStep(), -10) << "the other speed-up does not count";

            // The second click must find the scene already completed: the step goes from -10 to -9
            // and not to -8, with a single log.
            Click(target);
            Click(target);
            Frames(2);
            EXPECT_EQ(driver.PlayingStep(), -9);
            EXPECT_EQ(Logged("23_henfood_energy"), 1);
            // Left out for the closing case, where the last hook the scene saw was a close.
            if (!closing) {
                EXPECT_TRUE(first.drag->Enabled());
            }
            // The handler holds this pass's scene and panel by reference, so it has to be off the
            // button before they go out of scope.
            ownAction.Dispose();
        }
    }
}

TEST_F(TutorSceneMillTest, SceneThirteenCompletesOnARiseOfTheProductOnlyWhileItRuns)
{
    for (const bool freed : {false, true}) {
        SCOPED_TRACE(freed ? "freed by a reload" : "running");
        NewFarm();
        RunFlour();
        // The contract takes 60 s, so 61 s leaves one slot finished but not yet collected.
        Later(61);
        ASSERT_EQ(Model().GetCompletedSlots().size(), 1u);
        TutorBegin driver{-10};
        auto scene = std::make_shared<MillCollectProbe>(driver);
        scene->Prepare().Done();
        // Subscribing after the flour is ready checks that neither the waiting slot nor the first
        // value of the count is taken for a rise.
        scene->OnUpdateSubscribe();
        Frames(2);
        EXPECT_EQ(driver.PlayingStep(), -10) << "the count's present value is no rise";
        if (freed) {
            // Freed after subscribing and before collecting, so the rise that follows would reach
            // a subscription left behind.
            scene->Dispose().Done();
        }
        // Collecting is what raises the product count. The running scene goes to -9 with one log,
        // while the freed one stays at -10 with none.
        ASSERT_TRUE(Model().CollectContract(Model().GetCompletedSlots().front().get()));
        Frames(2);
        EXPECT_EQ(driver.PlayingStep(), freed ? -10 : -9);
        EXPECT_EQ(Logged("24_henfood_get"), freed ? 0 : 1);
    }
}

} // namespace
