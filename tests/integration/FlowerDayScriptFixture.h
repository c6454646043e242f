#pragma once
// A flower event's window on the sample farm, played as a player plays it:
// the reward of a done day is taken, and what that claims on the development
// server is checked.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"

#include "GameInputScriptView.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"

#include "engine/render/EngineHost.h"

#include <gtest/gtest.h>

#include <string>

class FlowerDayScriptFixture : public ScreenScriptFixture {
protected:
    using ScreenScriptFixture::ScreenScriptFixture;

    // Taps the open window's `takeButton` and takes the reward shown; it is
    // claimed only then, with "actionrwrs" naming `event`, week 1 and day 1,
    // and the server marks the day taken.
    void TakeTheFirstDaysReward(engine::EngineHost& host, GameInputScriptView& view, const std::string& takeButton, int event)
    {
        ASSERT_TRUE(Play(host, view, "tap-ui " + takeButton + "\nwait 2\n"));
        ASSERT_NE(Open<YouGotItemsWindow>(), nullptr) << "the day's reward is shown";
        EXPECT_TRUE(Sent("actionrwrs").empty()) << "claimed only as the reward is taken";
        ASSERT_TRUE(Play(host, view, "tap-ui getRwdBtn\nwait 2\n"));
        ASSERT_TRUE(UntilAnswered([this] { return !Sent("actionrwrs").empty(); }));
        const auto claim = Sent("actionrwrs").front();
        EXPECT_EQ(claim.value("aid", 0), event) << claim.dump();
        EXPECT_EQ(claim.value("week", 0), 1) << claim.dump();
        EXPECT_EQ(claim.value("task_num", 0), 1) << claim.dump();
        EXPECT_FALSE(claim.contains("close")) << claim.dump();
        EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["action"][std::to_string(event)]["week"]["1"]["task"]["1"].value("end", 0), 1)
            << "the server marks the day taken";
    }
};
