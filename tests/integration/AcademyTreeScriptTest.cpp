// The academy's branching tree on its sample scenario against the development
// server, at the two screen sizes the client is played at. Wheat opens corn on
// its left and sunflower on its right, and both open oats; wheat and sunflower
// are researched, corn is not. The lines show what is met; researching corn
// sends "academyupd" and replays its lines, oats' line into it included, now
// that oats is open. The Trees and Animals tabs each show their node and read
// whole once tapped. Screenshots are kept for a person to look at.

#include "integration/ScreenScriptFixture.h"

#include "GameInputScriptView.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Academy/AcademyTreeElement.h"
#include "UI/Screens/Academy/AcademyTreeLine.h"
#include "UI/Screens/Academy/AcademyUpgradeWindow.h"
#include "UI/Screens/Academy/AcademyWindow.h"
#include "User/Academy/UserAcademyDataNode.h"

#include "engine/render/RenderTestSupport.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int WHEAT = 1630;
constexpr int CORN = 1631;
constexpr int SUNFLOWER = 1632;
constexpr int OATS = 1633;

const std::string TO_THE_TREE = "wait-loaded\nwait 2\ndrag 600 300 100 450 0.8\nwait 2\ntap-object academy\n"
                                "wait-ui AcademyWindow\nwait 1.5\n";

AcademyTreeElement* ElementOf(int nodeId)
{
    for (const auto& element : AcademyWindow::currentElements) {
        if (element && element->UserNode() != nullptr && element->UserNode()->Id == nodeId) {
            return element.Get();
        }
    }
    return nullptr;
}

bool AllFilled(const std::vector<engine::Handle<AcademyTreeLine>>& lines)
{
    for (const auto& line : lines) {
        if (!line || !line->IsFilled()) {
            return false;
        }
    }
    return !lines.empty();
}

class AcademyTreeScriptTest : public ScreenScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    AcademyTreeScriptTest() : ScreenScriptFixture("academy-tree", "buildings-academy-tree") {}

    std::filesystem::path Shot(const std::string& what) const
    {
        const ScreenSize size = GetParam();
        return std::filesystem::temp_directory_path()
            / ("academy-tree-" + what + "-" + std::to_string(size.Width) + "x" + std::to_string(size.Height) + ".png");
    }
};

TEST_P(AcademyTreeScriptTest, BranchesFillAsTheyAreResearchedAndEveryTabReadsWhole)
{
    const Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, TO_THE_TREE + "screenshot " + Shot("crops").string() + "\ncheck-window AcademyWindow\n"));
    AcademyTreeElement* wheat = ElementOf(WHEAT);
    AcademyTreeElement* corn = ElementOf(CORN);
    AcademyTreeElement* sunflower = ElementOf(SUNFLOWER);
    ASSERT_TRUE(wheat && corn && sunflower && ElementOf(OATS));

    // Wheat's two children: one line runs left to corn, one right to sunflower, both met.
    ASSERT_EQ(wheat->linesMid.size(), 2u);
    std::vector<float> pivots;
    for (const auto& line : wheat->linesMid) {
        pivots.push_back(line->pivot.x);
    }
    EXPECT_EQ(pivots, (std::vector<float>{1.0f, 0.0f})) << "corn's line grows leftwards, sunflower's rightwards";
    EXPECT_TRUE(AllFilled(wheat->linesTop) && AllFilled(wheat->linesMid) && AllFilled(wheat->linesBot));
    // Oats waits for corn: its one arriving line, listed by both parents, is still empty.
    ASSERT_EQ(corn->linesBot.size(), 1u);
    ASSERT_EQ(sunflower->linesBot.size(), 1u);
    EXPECT_EQ(corn->linesBot.front().Get(), sunflower->linesBot.front().Get());
    EXPECT_FALSE(corn->linesBot.front()->IsFilled());
    EXPECT_FALSE(AllFilled(corn->linesMid));
    EXPECT_TRUE(AllFilled(sunflower->linesTop));

    ASSERT_TRUE(corn->nodeBtn);
    const std::optional<engine::Rect> cornButton = GameInputScriptView::ScreenRect(corn->nodeBtn->GetGameObject());
    ASSERT_TRUE(cornButton.has_value());
    const engine::Vector2 tap = cornButton->Center();
    ASSERT_TRUE(Play(*screen.Host, view,
        "tap " + std::to_string(tap.x) + " " + std::to_string(tap.y) + "\nwait-ui AcademyUpgradeWindow\nwait 1\n"
            "tap-ui researchBtn\nwait 4.5\nscreenshot " + Shot("corn-researched").string() + "\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("academyupd").empty(); }));
    EXPECT_EQ(Sent("academyupd").front().value("id", 0), CORN) << Sent("academyupd").front().dump();
    EXPECT_EQ(Open<AcademyUpgradeWindow>(), nullptr);
    EXPECT_TRUE(AllFilled(corn->linesTop) && AllFilled(corn->linesMid)) << "corn's own lines replay filled";
    EXPECT_TRUE(corn->linesBot.front()->IsFilled()) << "oats is open now: its line fills too";

    ASSERT_TRUE(Play(*screen.Host, view,
        "tap-ui treesBtn\nwait 1\nscreenshot " + Shot("trees").string() + "\ncheck-window AcademyWindow\n"
        "tap-ui animalsBtn\nwait 1\nscreenshot " + Shot("animals").string() + "\ncheck-window AcademyWindow\n"));
    EXPECT_EQ(AcademyWindow::currentElements.size(), 1u) << "the chicken coop's node";
    EXPECT_TRUE(render_test::Image(Shot("crops")).Loaded());
}

INSTANTIATE_TEST_SUITE_P(Screens, AcademyTreeScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    ScreenSize::Name);

} // namespace
