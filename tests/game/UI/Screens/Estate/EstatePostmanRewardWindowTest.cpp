// The postman's reward window closes by itself once its present is done; a
// present whose art is missing must not keep the reward's opener waiting.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "UI/Screens/Estate/EstatePostmanRewardWindow.h"

#include <gtest/gtest.h>

namespace {

class EstatePostmanRewardWindowTest : public test::RewardWindowFixture {};

TEST_F(EstatePostmanRewardWindowTest, APresentWithoutArtStillClosesTheWindowAndSettlesItsOpener)
{
    EstatePostmanRewardWindow* window = EstatePostmanRewardWindow::Of(Windows);
    ASSERT_NE(window, nullptr);
    bool closed = false;
    window->ClosePromise().Done([&closed] { closed = true; });
    Frames(60);
    EXPECT_TRUE(closed);
    EXPECT_EQ(Windows->GetOpenWindow<EstatePostmanRewardWindow>(), nullptr);
}

} // namespace
