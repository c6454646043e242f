// The academy tutorial's pages: one page per step with its backdrop and back
// button, the copy of the upgrade window's right scroll, and the research page
// that closes through the upgrade window's research.

#include "game/GameStartFixture.h"

#include "Static/AcademyTreeData/AcademyTreeDataNode.h"
#include "Tutors/TutorAcademy.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Academy/AcademyTreeElement.h"
#include "UI/Screens/Academy/AcademyUpgradeWindow.h"
#include "UI/Screens/Academy/AcademyWindow.h"
#include "UI/Screens/Academy/AcademyWindowTutor.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Academy/UserAcademy.h"
#include "User/Academy/UserAcademyDataNode.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// Runs the tutorial window in a started game and not in the academy fixture, because the tutor is
// looked up in the game's window stack. Tests hand it an upgrade window or tree nodes only where
// the page needs them.
class AcademyWindowTutorTest : public GameStartFixture {
protected:
    AcademyWindowTutorTest()
    {
        BuildMainScene();
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
    }
    ~AcademyWindowTutorTest() override
    {
        // Both are static and outlive the fixture; left as they are, the next test would start on
        // this test's step and with its nodes.
        TutorAcademy::Step = 0;
        AcademyWindow::currentUserAcademyDataNodes.clear();
    }

    // Opens the tutor on one page. Of takes no step, so TutorAcademy::Step has to be set before
    // the call. What Of returns is the promise of the closing, handed out through closed, and the
    // window itself is fetched from the window stack.
    AcademyWindowTutor& Open(int step, engine::Promise<void>& closed, AcademyUpgradeWindow* upgrade = nullptr)
    {
        TutorAcademy::Step = step;
        closed = AcademyWindowTutor::Of(nullptr, upgrade);
        auto* tutor = Windows->GetOpenWindow<AcademyWindowTutor>();
        EXPECT_NE(tutor, nullptr);
        return *tutor;
    }
    // Sends the click straight into the button's stream, with no pointer involved, so it works
    // even if something covers the button. Subscribers have run by the time it returns, which lets
    // tests check the outcome without a frame.
    static void Press(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }
};

TEST_F(AcademyWindowTutorTest, EachStepShowsItsPageAloneOverItsBackdropAndItsBackButtonClosesAllButResearch)
{
    // This is 153/255, so step 1's 154/255 differs by only about 0.004. EXPECT_FLOAT_EQ allows
    // just a few units in the last place and still tells the two apart.
    constexpr float LAYOUT_ALPHA = 0.6f;
    struct Case {
        int step;
        float backAlpha;
        bool backCloses;
    };
    // No academy stands on the map: step 0 keeps the layout's backdrop.
    const Case cases[] = {{0, LAYOUT_ALPHA, true}, {1, 154 / 255.0f, true}, {2, LAYOUT_ALPHA, true},
        {3, LAYOUT_ALPHA, false}, {4, LAYOUT_ALPHA, true}, {5, LAYOUT_ALPHA, true}, {6, LAYOUT_ALPHA, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        engine::Promise<void> closed;
        AcademyWindowTutor& tutor = Open(c.step, closed);
        ASSERT_EQ(tutor.steps.size(), 6u);
        for (std::size_t page = 0; page < tutor.steps.size(); ++page) {
            // A step outside 0 to 5 leaves the layout as it is, every page shown.
            EXPECT_EQ(tutor.steps[page]->ActiveSelf(), c.step > 5 || static_cast<int>(page) == c.step) << page;
        }
        EXPECT_FLOAT_EQ(tutor.backImage->GetColor().a, c.backAlpha);
        EXPECT_EQ(tutor.backImage->GetColor().r, 0);
        Press(*tutor.backBtn);
        // Read before any frame runs: where the back button works, the promise is settled by the
        // press itself. Step 3, the research page, and step 6, outside the range, leave it
        // pending.
        EXPECT_EQ(!closed.IsPending(), c.backCloses);
        // A tutor that ignored its back button is closed by hand, so that the next step's lookup
        // by type cannot find this one still open.
        if (closed.IsPending()) {
            tutor.Close();
        }
        Frames(30);
    }
}

// The two pages that only speak close on a tap anywhere, and say so.
TEST_F(AcademyWindowTutorTest, TheSpeakingPagesSayATapGoesOn)
{
    for (const int step : {0, 5}) {
        SCOPED_TRACE(step);
        engine::Promise<void> closed;
        AcademyWindowTutor& tutor = Open(step, closed);
        const engine::Handle<engine::Text> line = WindowLayout::TextAt(*tutor.steps[static_cast<std::size_t>(step)], "tapLine");
        ASSERT_TRUE(line);
        // Asks for the whole hierarchy, so the line counts only if the page around it is active
        // too.
        EXPECT_TRUE(line->GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(line->GetText(), Game::Localize("tutor_tap_to_continue"));
        tutor.Close();
        Frames(30);
    }
}

TEST_F(AcademyWindowTutorTest, TheUpgradeScrollIsCopiedOnTheNextFrameWithoutItsFirstTwoChildren)
{
    auto tree = std::make_shared<AcademyTreeDataNode>();
    tree->MaxUpgradeLevel = 2;
    UserAcademy academy(nullptr);
    AcademyUpgradeWindow* upgrade = AcademyUpgradeWindow::Of(std::make_shared<UserAcademyDataNode>(1, tree, academy));
    ASSERT_NE(upgrade, nullptr);
    // The upgrade window gets time to settle before its scroll is taken as the model for the copy.
    Frames(60);
    ASSERT_NE(upgrade->RightScrollElement(), nullptr);
    engine::RectTransform& scroll = *upgrade->RightScrollElement();
    engine::Promise<void> closed;
    AcademyWindowTutor& tutor = Open(2, closed, upgrade);
    engine::GameObject& page = *tutor.steps[2];
    const std::string name = scroll.GetGameObject().Name();
    // The copy carries the name of its source, so a search by that name under the page tells
    // whether it has been made. No frame has run since the tutor opened, so nothing may be found
    // yet.
    EXPECT_EQ(WindowLayout::Node(page, name), nullptr) << "not before the next frame";
    Frames(2);
    engine::GameObject* copy = WindowLayout::Node(page, name);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->ChildCount(), scroll.GetGameObject().ChildCount());
    // Children 0 and 1 are hidden in the copy alone. That the source keeps all of its children
    // active shows that the scroll was duplicated and not moved or altered.
    for (std::size_t child = 0; child < copy->ChildCount(); ++child) {
        EXPECT_EQ(copy->GetChild(child).ActiveSelf(), child >= 2) << child;
        EXPECT_TRUE(scroll.GetGameObject().GetChild(child).ActiveSelf()) << "the upgrade window keeps its own scroll";
    }
    // World position and scale are compared because the two hang under different parents, where
    // equal local values would not put them in the same place on the screen.
    const engine::Vector3 shown = copy->GetTransform().Position();
    const engine::Vector3 original = scroll.GetGameObject().GetTransform().Position();
    EXPECT_NEAR(shown.x, original.x, 0.01f);
    EXPECT_NEAR(shown.y, original.y, 0.01f);
    EXPECT_NEAR(copy->GetTransform().LossyScale().x, scroll.GetGameObject().GetTransform().LossyScale().x, 1e-4f);
}

TEST_F(AcademyWindowTutorTest, TheResearchPageClosesThroughTheUpgradeWindowsResearchNotItsBackButton)
{
    // With no node there is nothing to research, which gives the short path: pressing research
    // settles at once, without waiting for an upgrade to play.
    AcademyUpgradeWindow* upgrade = AcademyUpgradeWindow::Of(nullptr);
    ASSERT_NE(upgrade, nullptr);
    engine::Promise<void> closed;
    AcademyWindowTutor& tutor = Open(AcademyWindowTutor::RESEARCH_STEP, closed, upgrade);
    BasicButton* research = tutor.steps[AcademyWindowTutor::RESEARCH_STEP]->GetComponentInChildren<BasicButton>();
    ASSERT_NE(research, nullptr);
    Press(*tutor.backBtn);
    EXPECT_TRUE(closed.IsPending());
    // Taken before the press, since the press closes the upgrade window.
    const engine::Promise<void> upgradeClosed = upgrade->ClosePromise();
    // A node that cannot be researched resolves the research at once and closes the upgrade window.
    Press(*research);
    EXPECT_FALSE(upgradeClosed.IsPending());
    EXPECT_FALSE(closed.IsPending());
    // No frame has run since the press, so the button and the hand must disappear at once and the
    // back button's image must turn transparent in the same call.
    EXPECT_FALSE(research->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tutor.tutorHand->ActiveSelf());
    EXPECT_EQ(tutor.backBtn->GetGameObject().GetComponent<engine::Image>()->GetColor().a, 0);
}

// Steps 1 and 4 draw the tree's current node as the academy draws it (its
// picture, name and research progress), and a tap on that drawing reaches the page.
TEST_F(AcademyWindowTutorTest, TheTreePagesDrawTheCurrentNodeWholeAndItTakesNoTap)
{
    auto tree = std::make_shared<AcademyTreeDataNode>();
    tree->MaxUpgradeLevel = 3;
    UserAcademy academy(nullptr);
    // The pages read the tree's nodes from this static list, so filling it stands in for opening
    // the academy window. A node at level 0 with a maximum of 3 is then drawn as "0/3".
    AcademyWindow::currentUserAcademyDataNodes = {std::make_shared<UserAcademyDataNode>(1, tree, academy)};
    for (int step : {1, 4}) {
        SCOPED_TRACE(step);
        engine::Promise<void> closed;
        AcademyWindowTutor& tutor = Open(step, closed);
        auto* element = tutor.steps[static_cast<std::size_t>(step)]->GetComponentInChildren<AcademyTreeElement>(true);
        ASSERT_NE(element, nullptr);
        EXPECT_NE(element->itemIconName.Get(), nullptr) << "the page draws a whole tree element";
        EXPECT_NE(element->itemNameText.Get(), nullptr);
        ASSERT_NE(element->progressText.Get(), nullptr);
        EXPECT_EQ(element->progressText->GetText(), "0/3");
        // Every graphic of the drawing is checked, as a single raycast target left on would catch
        // the tap before it reached the page.
        for (const engine::Graphic* graphic : element->GetGameObject().GetComponentsInChildren<engine::Graphic>(true)) {
            EXPECT_FALSE(graphic->RaycastTarget()) << graphic->GetGameObject().Name();
        }
        tutor.Close();
        Frames(30);
    }
}

// The hand stands on what each page is about: the tree's node on pages 1 and
// 4, the research button on page 3; the pages about nothing in particular
// have none, and neither has page 0 without an academy on the map.
TEST_F(AcademyWindowTutorTest, TheHandStandsOnThePagesSubjectOrIsHidden)
{
    auto tree = std::make_shared<AcademyTreeDataNode>();
    tree->MaxUpgradeLevel = 3;
    UserAcademy academy(nullptr);
    AcademyWindow::currentUserAcademyDataNodes = {std::make_shared<UserAcademyDataNode>(1, tree, academy)};
    struct Case {
        int step;
        // Name of the layout node the hand points at; null means the hand must be hidden.
        const char* subject;
    };
    const Case cases[] = {{0, nullptr}, {1, "treeElement"}, {2, nullptr}, {3, "research"}, {4, "treeElement"}, {5, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        engine::Promise<void> closed;
        AcademyWindowTutor& tutor = Open(c.step, closed);
        Frames(2);
        ASSERT_TRUE(tutor.tutorHand);
        EXPECT_EQ(tutor.tutorHand->ActiveSelf(), c.subject != nullptr);
        if (c.subject != nullptr) {
            engine::GameObject* place = WindowLayout::Node(*tutor.steps[static_cast<std::size_t>(c.step)], c.subject);
            ASSERT_NE(place, nullptr);
            auto* element = place->GetComponentInChildren<AcademyTreeElement>(true);
            // On the tree pages the named node is a place that holds a tree element, and the hand
            // aims at that element. The research button holds none, so there the named node is the
            // subject itself.
            auto* subject = (element != nullptr ? element->GetGameObject() : *place).GetComponent<engine::RectTransform>();
            auto* hand = tutor.tutorHand->GetComponent<engine::RectTransform>();
            ASSERT_NE(subject, nullptr);
            ASSERT_NE(hand, nullptr);
            // Corners run from bottom left through top left and top right to bottom right.
            // Averaging 0 and 3 gives the middle of the hand's lower edge, and 1 and 2 the middle
            // of the subject's upper edge: the hand must stand centred on top of its subject.
            const auto aim = subject->WorldCorners();
            const auto foot = hand->WorldCorners();
            EXPECT_NEAR((foot[0].x + foot[3].x) / 2, (aim[1].x + aim[2].x) / 2, 0.5f);
            // The research button pulses to 1.3 times its size, its top moving by up to 15 units.
            EXPECT_NEAR(foot[0].y, aim[1].y, 15.0f);
        }
        tutor.Close();
        Frames(30);
    }
}

} // namespace
