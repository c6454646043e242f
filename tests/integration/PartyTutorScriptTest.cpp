// The party's tutorials played by an input script against the development
// server on the sample party island. With nothing of the Hawaii tutorial
// saved, the first visit pans over the island under the letterbox, saves its
// first flag alone ("flash" with "party1_tutor" 1) and brings the host's first
// line on the first guest. The party forest's tutorial, resumed at its tool
// step, holds the forest window with only that step's tool usable. Headless
// screenshots.

#include "integration/ScreenScriptFixture.h"

#include "integration/DevServerFixture.h"
#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Tutors/Party/PartyForestStartTutor.h"
#include "Tutors/Party/PartyTutor.h"
#include "Tutors/TutorController.h"
#include "UI/Screens/MiniGames/ForestGame/ForestBoostOnPanel.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"
#include "UI/Screens/Party/Forest/PartyForestWindowGameView.h"
#include "Tutors/Party/PartyTutorHawaii.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/Screens/LetterboxScreen.h"
#include "Utils/Gestures/PointerInputState.h"
#include "Utils/Utils.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The sample party island with one tutorial key set before the server starts.
class PartyTutorScriptFixture : public ScreenScriptFixture {
protected:
    static constexpr int ISLAND = 3000;
    static constexpr const char* ICON = "panelLeft/ScrollContent/OfferIconParty/button";

    PartyTutorScriptFixture(const std::string& name, const std::string& key, int saved) : ScreenScriptFixture(name)
    {
        _server.Stop();
        EditDataFile(_server.DataFolder() / "player.json", [&key, saved](devserver_wire::Json& player) { player["flash"][key] = saved; });
        _server.Start();
        GameConsts::SetServerEntryPoint(_server.BaseUrl());
    }

    static bool OnIsland()
    {
        const MapBase* map = Game::MapLoader != nullptr ? Game::MapLoader->Current() : nullptr;
        return map != nullptr && map->Id() == ISLAND;
    }

    // The game loaded, then the party's icon tapped: true once the island shows.
    bool GoToIsland(engine::EngineHost& host, GameInputScriptView& view)
    {
        Load();
        return Play(host, view, std::string("wait 1\nkey Escape\nwait 1\nwait-ui ") + ICON + "\ntap-ui " + ICON + "\nwait 2\n")
            && RunUntil([] { return OnIsland(); });
    }

    // The values of the key that the settings commands carried, in order.
    std::vector<int> Saved(std::string_view key) const
    {
        std::vector<int> values;
        for (const auto& command : Sent("flash")) {
            const auto& sett = command["sett"];
            if (sett.contains(std::string(key))) {
                values.push_back(sett.value(std::string(key), -1));
            }
        }
        return values;
    }
};

// The Hawaii party's tutorial not started.
class PartyTutorScriptTest : public PartyTutorScriptFixture {
protected:
    PartyTutorScriptTest() : PartyTutorScriptFixture("party-tutor", std::string(PartyTutorHawaii::KEY), 0) {}
    std::vector<int> SavedHawaiiFlags() const { return Saved(PartyTutorHawaii::KEY); }
};

TEST_F(PartyTutorScriptTest, TheFirstVisitPansOverTheIslandSavesItAloneAndTheHostMeetsTheFirstGuest)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1920, 1080);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    GameInputScriptView view;
    ASSERT_TRUE(GoToIsland(*host, view)) << "the party's icon takes the player to the party island";

    const std::filesystem::path pan = "/tmp/h175t_hawaii_pan.png";
    ASSERT_TRUE(Play(*host, view, "wait 3\nscreenshot " + pan.string() + "\n"));
    EXPECT_TRUE(LetterboxScreen::IsOn()) << "the opening pan runs under the letterbox";
    EXPECT_TRUE(SavedHawaiiFlags().empty()) << "nothing saved during the pan";

    ASSERT_TRUE(RunUntil([] { return PartyTutor::currentDialogue.IsAlive(); })) << "the host speaks after the pan";
    ASSERT_TRUE(UntilAnswered([this] { return !SavedHawaiiFlags().empty(); }));
    EXPECT_EQ(SavedHawaiiFlags(), std::vector<int>{1}) << "the pan's flag, alone";
    EXPECT_FALSE(LetterboxScreen::IsOn());

    const std::filesystem::path line = "/tmp/h175t_hawaii.png";
    ASSERT_TRUE(Play(*host, view, "wait 1\nscreenshot " + line.string() + "\n"));
    const DialogueWindow* dialogue = PartyTutor::currentDialogue.Get();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(dialogue->LeftPers.first, "leya_normal");
    EXPECT_TRUE(render_test::Image(line).Loaded());
    EXPECT_TRUE(render_test::Image(pan).Loaded());
}


// The party forest's first map, opened from the party panel's forest button
// with the tutorial's first step saved (the button shows only then): the run
// resumes at its tool step, with its line, the finger on the third tool and
// the window held.
class PartyForestTutorScriptTest : public PartyTutorScriptFixture {
protected:
    PartyForestTutorScriptTest() : PartyTutorScriptFixture("party-forest-tutor", std::string(PartyForestStartTutor::KEY), 1) {}
    std::vector<int> SavedForestSteps() const { return Saved(PartyForestStartTutor::KEY); }
};

TEST_F(PartyForestTutorScriptTest, TheResumedRunHoldsTheWindowWithOnlyTheStepsToolUsable)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1920, 1080);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    GameInputScriptView view;
    ASSERT_TRUE(GoToIsland(*host, view)) << "the party's icon takes the player to the party island";
    ASSERT_TRUE(Play(*host, view, "wait 2\nwait-ui forestBtn\ntap-ui forestBtn\nwait 4\n"));
    PartyForestWindow* forest = Open<PartyForestWindow>();
    ASSERT_NE(forest, nullptr) << "the forest button opens the party forest";
    ASSERT_TRUE(Game::Tutor() != nullptr && Game::Tutor()->TutorsHasType<PartyForestStartTutor>());
    EXPECT_FALSE(forest->CanClose.Value()) << "the tutorial holds the window";
    EXPECT_TRUE(forest->helpBtn->Locked);

    const std::filesystem::path shot = "/tmp/h175t_forest.png";
    ASSERT_TRUE(Play(*host, view, "wait 1\nscreenshot " + shot.string() + "\nkey Escape\nwait 1\n"));
    EXPECT_EQ(Open<PartyForestWindow>(), forest) << "the back key does not close a held window";
    ASSERT_GT(forest->gameView->BoostsOnPanel.size(), 2u);
    const auto& tools = forest->gameView->BoostsOnPanel;
    EXPECT_TRUE(tools[0]->IsLocked());
    EXPECT_TRUE(tools[1]->IsLocked());
    EXPECT_FALSE(tools[2]->IsLocked()) << "only the step's tool";
    EXPECT_TRUE(SavedForestSteps().empty()) << "the step waits for its tool";
    EXPECT_TRUE(render_test::Image(shot).Loaded());
}

} // namespace
