/*
 * Checks which parts of a tree TreeAnimationController turns on and off for a level and an
 * optional phase. The fixture builds a child object for each part and starts with all of them
 * hidden, so the visible parts come from ShowStage calls. The controller remembers the last
 * request and skips a repeat, which is why the order of calls matters in these tests.
 */
#include "Utils/AnimationController/TreeAnimationController.h"

#include "game/Utils/AnimationController/AnimationTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::GameObject;

namespace {

using Parts = std::vector<std::string>;

class TreeAnimationControllerTest : public animtest::AnimationTest {
protected:
    TreeAnimationControllerTest()
    {
        Tree = &GameObject::Create("tree");
        Controller = &Tree->AddComponent<TreeAnimationController>();
        // Creates each part under its own name and hands it to the matching field. The order of
        // this list becomes the order of the children, and so the order in which Shown() returns
        // names and the expected lists must be written.
        for (auto [part, name] : {std::pair{&Controller->st1, "st1"}, {&Controller->st2, "st2"}, {&Controller->st3, "st3"},
                 {&Controller->leaves1, "leaves1"}, {&Controller->flower1, "flower1"}, {&Controller->fruit1, "fruit1"},
                 {&Controller->leaves2, "leaves2"}, {&Controller->flower2, "flower2"}, {&Controller->fruit2, "fruit2"},
                 {&Controller->leaves3, "leaves3"}, {&Controller->flower3, "flower3"}, {&Controller->fruit3, "fruit3"},
                 {&Controller->leaves4, "leaves4"}}) {
            *part = &GameObject::Create(name, Tree);
        }
        HideAll();
    }

    // The parts shown, in their order under the tree.
    Parts Shown() const
    {
        Parts shown;
        for (GameObject* part : Tree->Children()) {
            if (part->ActiveSelf()) {
                shown.push_back(part->Name());
            }
        }
        return shown;
    }

    // Changes the objects behind the controller's back: its memory of the last level and phase
    // stays as it was.
    void HideAll() const
    {
        for (GameObject* part : Tree->Children()) {
            part->SetActive(false);
        }
    }

    GameObject* Tree = nullptr;
    TreeAnimationController* Controller = nullptr;
};

TEST_F(TreeAnimationControllerTest, LevelAndPhaseShowTheirParts)
{
    struct Case {
        int Level;
        int Phase;
        Parts Expected;
    };
    // Level 5 uses the same parts as level 3. An unknown phase such as 7 still shows the trunk st3
    // but no leaves, and the unknown level 7 shows nothing.
    const std::vector<Case> cases{
        {1, TreeAnimationController::PHASE1, {"st1", "leaves1"}},
        {1, TreeAnimationController::PHASE3, {"st1", "leaves1", "fruit1"}},
        {2, TreeAnimationController::PHASE2, {"st2", "leaves2", "flower2"}},
        {3, TreeAnimationController::PHASE2, {"st3", "leaves3", "flower3"}},
        {5, TreeAnimationController::PHASE3, {"st3", "leaves3", "fruit3"}},
        {3, 7, {"st3"}},
        {7, TreeAnimationController::PHASE1, {}},
    };
    for (const Case& c : cases) {
        // Clears what the previous row left, so that a row is judged by its own call.
        HideAll();
        Controller->ShowStage(c.Level, c.Phase);
        EXPECT_EQ(Shown(), c.Expected) << "level " << c.Level << " phase " << c.Phase;
    }
}

TEST_F(TreeAnimationControllerTest, PhasesSwitchTheFlowersFruitAndDryLeavesOff)
{
    // Nothing is hidden by hand between these calls, so each step also shows that the parts of the
    // step before are switched off.
    Controller->ShowStage(6);
    EXPECT_EQ(Shown(), (Parts{"st3", "leaves4"}));
    Controller->ShowStage(3, TreeAnimationController::PHASE3);
    EXPECT_EQ(Shown(), (Parts{"st3", "leaves3", "fruit3"}));
    Controller->ShowStage(3, TreeAnimationController::PHASE2);
    EXPECT_EQ(Shown(), (Parts{"st3", "leaves3", "flower3"}));
    Controller->ShowStage(3, TreeAnimationController::PHASE1);
    EXPECT_EQ(Shown(), (Parts{"st3", "leaves3"}));
}

TEST_F(TreeAnimationControllerTest, WitheredLevelsShowTheDryLeavesOnly)
{
    Controller->ShowStage(3, TreeAnimationController::PHASE3);
    Controller->ShowStage(4);
    EXPECT_EQ(Shown(), (Parts{"st3", "leaves4"}));
    Controller->ShowStage(2, TreeAnimationController::PHASE1);
    Controller->ShowStage(6);
    // leaves2 is still on: the withered level replaces st2 and adds leaves4, but does not hide the
    // leaves of level 2. In the step above, coming from level 3, leaves3 was hidden.
    EXPECT_EQ(Shown(), (Parts{"st3", "leaves2", "leaves4"}));
}

TEST_F(TreeAnimationControllerTest, ARepeatOfWhatIsShownChangesNothing)
{
    Controller->ShowStage(2, TreeAnimationController::PHASE2);
    // Hiding the parts by hand makes a skipped call visible: had ShowStage done its work again,
    // the parts would be back.
    HideAll();
    Controller->ShowStage(2, TreeAnimationController::PHASE2);
    EXPECT_TRUE(Shown().empty());

    Controller->ShowStage(4);
    HideAll();
    Controller->ShowStage(4);
    EXPECT_TRUE(Shown().empty());

    // Level 4 with a phase shows no part, yet it replaces the remembered request. The next
    // ShowStage(4) is therefore no longer a repeat and shows its parts again.
    Controller->ShowStage(4, TreeAnimationController::PHASE1);
    EXPECT_TRUE(Shown().empty());
    Controller->ShowStage(4);
    EXPECT_EQ(Shown(), (Parts{"st3", "leaves4"}));
}

TEST_F(TreeAnimationControllerTest, OtherLevelsChangeNoPart)
{
    HideAll();
    Controller->ShowStage(7);
    Controller->ShowStage(7, TreeAnimationController::PHASE1);
    EXPECT_TRUE(Shown().empty());
}

} // namespace
