// The party's tutorials played by an input script against the development
// server on the sample party island. With nothing of the Hawaii tutorial
// saved, the first visit pans over the island under the letterbox, saves its
// first flag alone ("flash" with "party1_tutor" 1) and brings the host's first
// line on the first guest. Headless screenshots of both.

#include "integration/ScreenScriptFixture.h"

#include "integration/DevServerFixture.h"
#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Tutors/Party/PartyTutor.h"
#include "Tutors/Party/PartyTutorHawaii.h"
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
#include <vector>

namespace {

class PartyTutorScriptTest : public ScreenScriptFixture {
protected:
    static constexpr int ISLAND = 3000;
    static constexpr const char* ICON = "panelLeft/ScrollContent/OfferIconParty/button";

    // The Hawaii party's tutorial not started.
    PartyTutorScriptTest() : ScreenScriptFixture("party-tutor")
    {
        _server.Stop();
        EditDataFile(_server.DataFolder() / "player.json",
            [](devserver_wire::Json& player) { player["flash"]["party1_tutor"] = 0; });
        _server.Start();
        GameConsts::SetServerEntryPoint(_server.BaseUrl());
    }

    static bool OnIsland()
    {
        const MapBase* map = Game::MapLoader != nullptr ? Game::MapLoader->Current() : nullptr;
        return map != nullptr && map->Id() == ISLAND;
    }

    // The values of "party1_tutor" the settings commands carried, in order.
    std::vector<int> SavedHawaiiFlags() const
    {
        std::vector<int> flags;
        for (const auto& command : Sent("flash")) {
            const auto& sett = command["sett"];
            if (sett.contains(std::string(PartyTutorHawaii::KEY))) {
                flags.push_back(sett.value(std::string(PartyTutorHawaii::KEY), -1));
            }
        }
        return flags;
    }
};

TEST_F(PartyTutorScriptTest, TheFirstVisitPansOverTheIslandSavesItAloneAndTheHostMeetsTheFirstGuest)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1920, 1080);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    ASSERT_TRUE(Play(*host, view, std::string("wait 1\nkey Escape\nwait 1\nwait-ui ") + ICON + "\ntap-ui " + ICON + "\nwait 2\n"));
    ASSERT_TRUE(RunUntil([] { return OnIsland(); })) << "the party's icon takes the player to the party island";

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

} // namespace
