// The mill's star window on the sample farm, opened from its production view's
// stars: a star row held down tells what its star gives, and the hint stays a
// while after the finger lifts, long enough to be read, then goes.

#include "integration/ScreenScriptFixture.h"

#include "UI/Screens/EntityStars/EntityStarsWindow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class EntityStarsScriptTest : public ScreenScriptFixture {
protected:
    EntityStarsScriptTest() : ScreenScriptFixture("entity-stars") {}

    static std::string At(const engine::Vector2& point)
    {
        return std::to_string(static_cast<int>(point.x)) + " " + std::to_string(static_cast<int>(point.y));
    }
};

TEST_F(EntityStarsScriptTest, AHeldStarRowsHintStaysTwoSecondsAfterTheRelease)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, "wait 1\ntap-cell 27 73\nwait 1\ntap-ui StarsView\nwait-ui Panel/ButtonUpgrade\nwait 1\n"));
    ASSERT_NE(Open<EntityStarsWindow>(), nullptr);
    const std::optional<engine::Vector2> row = view.UiElementTapPoint("BottomPanels/panel0");
    ASSERT_TRUE(row.has_value());

    ASSERT_TRUE(Play(*screen.Host, view, "press " + At(*row) + "\nwait 0.6\nrelease " + At(*row) + "\nwait 1\n"));
    EXPECT_TRUE(view.UiElementTapPoint("HeaderTextHint").has_value()) << "a second after the release the hint still shows";
    ASSERT_TRUE(Play(*screen.Host, view, "wait 1.5\n"));
    EXPECT_FALSE(view.UiElementTapPoint("HeaderTextHint").has_value()) << "two seconds after the release it has gone";
}

} // namespace
