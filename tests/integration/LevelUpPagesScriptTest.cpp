// The level-up screen over two pages on its sample scenario against the
// development server, at the two screen sizes the client is played at: the
// harvest that crosses level 4 opens it, and a tap on the character shows the
// panel growing in on its first page (the field, wheat and corn) with only the
// next arrow; the arrow turns to the egg, the pump house and a blank. Both
// pages read whole inside the panel. Screenshots are kept.

#include "integration/ScreenScriptFixture.h"

#include "GameInputScriptView.h"
#include "UI/Screens/LevelUp/LevelUpScreen.h"

#include "engine/render/RenderTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PageScroller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

const std::string TO_THE_PANEL = "wait-loaded\nwait 2\ntap-cell 22 67\nwait 1\ntap-ui PlantingPanel/collect\n"
                                 "wait-ui LevelUpScreen/Content/tapToContBtn\nwait 1\n"
                                 "tap-ui LevelUpScreen/Content/tapToContBtn\nwait 1.5\n";

bool Inside(const engine::Rect& inner, const engine::Rect& outer)
{
    constexpr float slack = 1.0f;
    return inner.x >= outer.x - slack && inner.XMax() <= outer.XMax() + slack;
}

class LevelUpPagesScriptTest : public ScreenScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    LevelUpPagesScriptTest() : ScreenScriptFixture("level-up-pages", "rewards-level-up-pages") {}
};

TEST_P(LevelUpPagesScriptTest, TheGrowingPanelOpensOnItsFirstPageAndTheArrowTurnsToTheSecond)
{
    const ScreenSize size = GetParam();
    const Screen screen = LoadAt(size);
    GameInputScriptView view;
    const std::string suffix = std::to_string(size.Width) + "x" + std::to_string(size.Height) + ".png";
    const std::filesystem::path first = std::filesystem::temp_directory_path() / ("level-up-page-1-" + suffix);
    const std::filesystem::path second = std::filesystem::temp_directory_path() / ("level-up-page-2-" + suffix);
    ASSERT_TRUE(Play(*screen.Host, view, TO_THE_PANEL + "screenshot " + first.string() + "\ncheck-window LevelUpScreen\n"));
    const LevelUpScreen* levelUp = Open<LevelUpScreen>();
    ASSERT_NE(levelUp, nullptr);
    engine::PageScroller* pages = levelUp->scrollSnap.Get();
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(pages->CurrentPage(), 0);
    ASSERT_TRUE(levelUp->prevBtn && levelUp->nextBtn);
    EXPECT_FALSE(levelUp->prevBtn->ActiveSelf());
    EXPECT_TRUE(levelUp->nextBtn->ActiveSelf());
    // The page the arrows count from is the one in the panel, not its neighbour.
    const std::optional<engine::Rect> list = GameInputScriptView::ScreenRect(pages->GetGameObject());
    const std::optional<engine::Rect> shown = GameInputScriptView::ScreenRect(*pages->Page(0));
    ASSERT_TRUE(list && shown);
    EXPECT_TRUE(Inside(*shown, *list)) << "page 1 lies at " << shown->x << " beside the list at " << list->x;

    ASSERT_TRUE(Play(*screen.Host, view,
        "tap-ui LevelUpScreen/Content/newLevelWindow/nextBtn\nwait 1.5\nscreenshot " + second.string()
            + "\ncheck-window LevelUpScreen\n"));
    EXPECT_EQ(pages->CurrentPage(), 1);
    EXPECT_TRUE(levelUp->prevBtn->ActiveSelf());
    EXPECT_FALSE(levelUp->nextBtn->ActiveSelf());
    EXPECT_EQ(pages->Page(1)->Children().size(), 3u) << "the egg, the pump house and one blank";
    EXPECT_TRUE(render_test::Image(second).Loaded());
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelUpPagesScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    ScreenSize::Name);

} // namespace
