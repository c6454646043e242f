// The new decoration's reward window: its texts and five reward pictures
// (named in full without their art) with or without a decoration, and the OK
// button running the caller's action, when there is one, before the window
// closes.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Offers/NewDecorRewardWindow.h"
#include "UI/StandInLabel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace {

class NewDecorRewardWindowTest : public test::RewardWindowFixture {};

TEST_F(NewDecorRewardWindowTest, WithoutADecorationItStillShowsTheFiveRewardPictures)
{
    NewDecorRewardWindow* window = NewDecorRewardWindow::Of(*Windows, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    Frames(5);
    EXPECT_EQ(window->Title->GetText(), Game::Localize("new_decor_reward_title"));
    EXPECT_EQ(window->Desc->GetText(), Game::Localize("new_decor_reward_desc"));
    EXPECT_EQ(window->BtnOk->TextField()->GetText(), Game::Localize("ok"));
    ASSERT_TRUE(window->EntityIcon);
    EXPECT_EQ(window->EntityIcon->GetGameObject().ChildCount(), 0u) << "no decoration picture";
    // Without art a tile names the reward in full ("To" and "Ti" would not tell
    // tools from tickets); coins and crystals show their signs, as every counter does.
    const std::string coins = StandInLabel::OfCurrency(Item::MONEY1)->Label;
    const std::array<std::string, 5> labels{Game::Localize("new_decor_reward_icn_tools"),
        StandInLabel::OfCurrency(Item::MONEY2)->Label, coins, coins, Game::Localize("new_decor_reward_icn_tickets")};
    for (std::size_t i = 0; i < window->Items.size(); ++i) {
        ASSERT_TRUE(window->Items[i]) << "each of the five pictures has its image";
        const auto& sprite = window->Items[i]->GetSprite();
        const auto standIn = sprite ? engine::SpriteStandIn::FromPath(sprite->PicturePath) : std::nullopt;
        ASSERT_TRUE(standIn.has_value());
        EXPECT_EQ(standIn->Label, labels[i]) << "picture " << i;
    }
}

TEST_F(NewDecorRewardWindowTest, OkRunsTheActionWhenGivenAndThenCloses)
{
    for (const bool withAction : {true, false}) {
        SCOPED_TRACE(withAction);
        int runs = 0;
        NewDecorRewardWindow* window = nullptr;
        std::function<void()> action;
        if (withAction) {
            action = [&] {
                ++runs;
                EXPECT_FALSE(window->WasClose()) << "the action comes first";
            };
        }
        window = NewDecorRewardWindow::Of(*Windows, nullptr, action);
        ASSERT_NE(window, nullptr);
        Frame();
        Press(*window, "Content/Panel/BtnOk");
        EXPECT_TRUE(window->WasClose());
        EXPECT_EQ(runs, withAction ? 1 : 0);
        Frames(30);
    }
}

} // namespace
