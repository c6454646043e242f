// The academy's research window on the stock sample against the development
// server, at the two screen sizes the client is played at: a tap on the
// academy and then on the wheat node opens it over the tree. It hides the
// tree's title beneath it, says that level 0 has no bonus yet beside level 1's,
// captions its cost as what the player has against what is needed, and its
// final page reads whole. Screenshots are kept for a person to look at.

#include "integration/ScreenScriptFixture.h"

#include "GameInputScriptView.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Academy/AcademyUpgradeWindow.h"
#include "UI/Screens/Academy/AcademyWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/render/RenderTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

const std::string TO_THE_WHEAT_RESEARCH = "wait-loaded\nwait 2\ndrag 600 300 100 450 0.8\nwait 2\ntap-object academy\n"
                                          "wait-ui AcademyWindow\nwait 1\ntap-ui nodeBtn\nwait-ui AcademyUpgradeWindow\nwait 1\n";

bool Inside(const engine::Rect& inner, const engine::Rect& outer)
{
    return inner.x >= outer.x && inner.XMax() <= outer.XMax() && inner.y >= outer.y && inner.YMax() <= outer.YMax();
}

class AcademyResearchWindowScriptTest : public ScreenScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    AcademyResearchWindowScriptTest() : ScreenScriptFixture("academy-research") {}

    std::filesystem::path Shot(const std::string& what) const
    {
        const ScreenSize size = GetParam();
        return std::filesystem::temp_directory_path()
            / ("academy-research-" + what + "-" + std::to_string(size.Width) + "x" + std::to_string(size.Height) + ".png");
    }
};

TEST_P(AcademyResearchWindowScriptTest, TheWheatResearchReadsWholeOverTheTree)
{
    const Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        TO_THE_WHEAT_RESEARCH + "screenshot " + Shot("first").string() + "\ncheck-window AcademyUpgradeWindow\n"));
    AcademyUpgradeWindow* research = Open<AcademyUpgradeWindow>();
    const AcademyWindow* tree = Open<AcademyWindow>();
    ASSERT_NE(research, nullptr);
    ASSERT_NE(tree, nullptr) << "the tree stays open beneath";

    // The tree's title would otherwise peek out above the node's own name.
    engine::GameObject* panel = WindowLayout::Node(research->GetGameObject(), "Panel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(tree->header);
    const std::optional<engine::Rect> cover = GameInputScriptView::ScreenRect(*panel);
    const std::optional<engine::Rect> title = GameInputScriptView::ScreenRect(tree->header->GetGameObject());
    ASSERT_TRUE(cover && title);
    EXPECT_TRUE(Inside(*title, *cover)) << "the tree's title shows beside the research window";

    // Level 0 of the wheat has no catalogue record: its half says so instead of staying blank.
    EXPECT_EQ(view.UiElementText("AcademyUpgradeSrollPage/leftElement/noBonusText").value_or(""), "No bonus yet");
    EXPECT_FALSE(view.UiElementText("AcademyUpgradeSrollPage/rightElement/noBonusText").has_value());

    // "1500/50" reads as what the player has against the price only under its caption.
    ASSERT_TRUE(research->costText && research->moneyText && research->tokenText);
    const std::optional<engine::Rect> caption = GameInputScriptView::ScreenRect(research->costText->GetGameObject());
    ASSERT_TRUE(caption.has_value());
    EXPECT_EQ(research->costText->GetText(), "Cost: you have / needed");
    for (const engine::Text* count : {research->moneyText.Get(), research->tokenText.Get()}) {
        const std::optional<engine::Rect> shown = GameInputScriptView::ScreenRect(count->GetGameObject());
        ASSERT_TRUE(shown.has_value());
        EXPECT_LE(caption->YMax(), shown->y) << count->GetText() << " stands below the caption";
        EXPECT_TRUE(caption->x <= shown->Center().x && shown->Center().x <= caption->XMax()) << count->GetText();
    }

    // Three steps on, the final page: no blank box where the next level's picture stood.
    ASSERT_TRUE(Play(*screen.Host, view,
        "tap-ui rightBtn\nwait 1\ntap-ui rightBtn\nwait 1\ntap-ui rightBtn\nwait 1.5\nscreenshot " + Shot("final").string()
            + "\ncheck-window AcademyUpgradeWindow\n"));
    EXPECT_EQ(research->CurrentPage(), 3);
    EXPECT_TRUE(render_test::Image(Shot("first")).Loaded());
}

// Two researches spend the three tokens; the third step's two are bought for
// crystals with a double tap, after which the step can be researched.
TEST_P(AcademyResearchWindowScriptTest, MissingTokensAreOfferedForCrystalsAndBought)
{
    const Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    const std::string research = "tap-ui nodeBtn\nwait-ui AcademyUpgradeWindow\nwait 1\ntap-ui researchBtn\nwait 3.5\n";
    ASSERT_TRUE(Play(*screen.Host, view,
        TO_THE_WHEAT_RESEARCH + "tap-ui researchBtn\nwait 3.5\n" + research + "tap-ui nodeBtn\nwait-ui AcademyUpgradeWindow\nwait 1\n"
            + "screenshot " + Shot("tokens-short").string() + "\ncheck-window AcademyUpgradeWindow\n"));
    ASSERT_TRUE(UntilAnswered([this] { return Sent("academyupd").size() == 2; }));
    AcademyUpgradeWindow* window = Open<AcademyUpgradeWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->tokenText && window->buyTokenBtn && window->enothtoken);
    EXPECT_EQ(window->tokenText->GetText(), "0/3");
    EXPECT_TRUE(window->buyTokenBtn->GetGameObject().ActiveSelf()) << "short of tokens, the crystals' price shows";
    EXPECT_FALSE(window->enothtoken->ActiveSelf()) << "no mark says the tokens suffice";

    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui buyTokenBtn\nwait 0.5\ntap-ui buyTokenBtn\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("itembuy").empty(); }));
    EXPECT_EQ(window->tokenText->GetText(), "3/3");
    EXPECT_TRUE(window->enothtoken->ActiveSelf());

    // The third research fills the node: its window shows the full bar, inset alike on both ends.
    ASSERT_TRUE(Play(*screen.Host, view,
        "tap-ui researchBtn\nwait 3.5\ntap-ui nodeBtn\nwait-ui AcademyUpgradeWindow\nwait 1\nscreenshot " + Shot("full").string()
            + "\ncheck-window AcademyUpgradeWindow\n"));
    window = Open<AcademyUpgradeWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->progressBar && window->progressBar->GetGameObject().Parent() != nullptr);
    const std::optional<engine::Rect> bar = GameInputScriptView::ScreenRect(window->progressBar->GetGameObject());
    const std::optional<engine::Rect> back = GameInputScriptView::ScreenRect(*window->progressBar->GetGameObject().Parent());
    ASSERT_TRUE(bar && back);
    EXPECT_NEAR(bar->x - back->x, back->XMax() - bar->XMax(), 1.0f) << "the full bar stops short of one end";
}

INSTANTIATE_TEST_SUITE_P(Screens, AcademyResearchWindowScriptTest,
    ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}), ScreenSize::Name);

} // namespace
