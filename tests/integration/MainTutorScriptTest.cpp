// The built client against the development server's new-player farm, played
// by an input script from the choice of the character and the welcome to the
// hand-over: the house and the silo repaired, the ripe wheat of both fields
// harvested and the fields sown again, the first car order sent from the
// board, the car's reward taken when it is back from the tutorial's stop, the chicken house bought in the shop
// and placed and its first hen bought, the shed repaired, the mill bought and
// placed and its first contract dragged into both its slots, sped up and
// collected; the hen fed, sped up and its egg collected (the player's first
// level-up), the rock and the fir removed, the furnace built. The tutorial's
// logs and commands reach the server in the order the player acted, the
// server stores the tutorial as played, and the HUD is the player's again.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using devserver_wire::Json;

class MainTutorScriptTest : public ::testing::Test {
protected:
    // The new player's farm, as "FARM_TUTORIAL=on scripts/run" starts it, in a sample scenario when one is named.
    void StartServer(const std::string& scenario = "")
    {
        std::vector<std::string> arguments = {"--tutorial", "on"};
        if (!scenario.empty()) {
            arguments.insert(arguments.end(), {"--scenario", scenario});
        }
        _server.Start({arguments, {{"FARM_SIGNING_SALT", ""}}});
    }

    // What the server received, in order: each behaviour log by its "act", every other command by its name.
    std::vector<std::string> Wire() const
    {
        std::vector<std::string> wire;
        const Json answer = devserver_wire::Post(_server.HttpPort(), "/devserver/requests", "{}").First();
        for (const Json& request : answer.value("requests", Json::array())) {
            const Json acts = request.value("acts", Json::array());
            std::size_t act = 0;
            for (const Json& command : request.value("commands", Json::array())) {
                const bool log = command == "fllogs" && act < acts.size();
                wire.push_back(log ? acts[act++].get<std::string>() : command.get<std::string>());
            }
        }
        return wire;
    }

    // The windows the client reported opening ("winOpen" logs' "win") after the log `act`, in order.
    std::vector<std::string> WindowsOpenedAfter(const std::string& act) const
    {
        std::vector<std::string> windows;
        bool after = false;
        const Json answer = devserver_wire::Post(_server.HttpPort(), "/devserver/requests", "{}").First();
        for (const Json& request : answer.value("requests", Json::array())) {
            for (const Json& log : request.value("logs", Json::array())) {
                const std::string name = log.value("act", "");
                if (after && name == "winOpen") {
                    windows.push_back(log.value("data", Json::object()).value("win", ""));
                }
                after = after || name == act;
            }
        }
        return windows;
    }

    // The logs in the order the player acted, the game's commands with the mill's
    // and the hens' speed-up sent as `speedupCommand`, the settings button the
    // player's again, the tutorial stored as played.
    void ExpectPlayedInOrder(const std::string& speedupCommand) const
    {
        const std::vector<std::string> wire = Wire();
        const std::vector<std::string> logs = {"t:1_house_click", "t:2_house_repair", "t:3_storage_click",
            "t:4_storage_repair", "t:5_wheat_click", "t:6_wheat_harvest", "t:5_wheat_click", "t:6_wheat_harvest",
            "t:7_garden_click", "t:8_wheat_plant", "t:7_garden_click", "t:8_wheat_plant", "t:9_board_click",
            "t:10_board_done", "t:11_car_reward", "t:12_shop_click", "t:13_henhouse_click", "t:14_henhouse_built",
            "t:15_hen_bought", "t:16_granary_click", "t:17_granary_repair", "t:18_shop_click", "t:19_mill_click",
            "t:20_mill_built", "t:22_henfood_click", "t:21_mill_action", "t:21_mill_action", "t:23_henfood_energy",
            "t:24_henfood_get", "t:25_hen_feed", "t:26_egg_energy", "t:28_levelup", "t:27_egg_get", "t:29_rock_boom",
            "t:30_elka_boom", "t:31_shop_click", "t:32_oven_click", "t:33_oven_built"};
        EXPECT_EQ(Only(wire, {logs.begin(), logs.end()}), logs);
        EXPECT_EQ(Only(wire, {"objupgr", "contrend", "contrstrt", "carorderend2", "carorderrwrd2", "objadd", "objaddslot",
                                 "contrendforce", "contrspeedup", "objdel"}),
            (std::vector<std::string>{"objupgr", "objupgr", "contrend", "contrend", "contrstrt", "contrstrt", "carorderend2",
                "carorderrwrd2", "objadd", "objaddslot", "objupgr", "objadd", "contrstrt", "contrstrt", speedupCommand,
                "contrend", "contrstrt", speedupCommand, "contrend", "objdel", "objdel", "objadd"}));
        EXPECT_EQ(WindowsOpenedAfter("t:33_oven_built"), std::vector<std::string>{"SettingsWindow"})
            << "the settings button is the player's again and opens its window, and nothing else opens";
        const engine::json::Value saved = FarmScriptRun::SavedRecord(_server);
        EXPECT_EQ(saved["info"].value("tutor", -1), 20) << "the main tutorial is stored as played";
        EXPECT_EQ(saved["info"].value("level", -1), 2) << "the egg's experience completed the first level";
    }

    static std::vector<std::string> Only(const std::vector<std::string>& wire, const std::set<std::string>& kept)
    {
        std::vector<std::string> found;
        for (const std::string& entry : wire) {
            if (kept.contains(entry)) {
                found.push_back(entry);
            }
        }
        return found;
    }

    DevServerProcess _server;
    FarmScriptRun _run{"main-tutor"};
};

// The first session opens with the choice of the character: the female one,
// then "done", and the name window's "choose" keeps the record's name.
const char* const ChooseCharacterScript = "wait-ui femPos\nwait 2\ntap-ui femPos\nwait-ui doneBtn\nwait 1\ntap-ui doneBtn\n"
                                          "wait-ui chooseBtn\nwait 1.5\ntap-ui chooseBtn\nwait 2\n";

// A scene's thought tells the player that scene's task, and shows in the
// frame its tutorial takes the tap: the
// character has walked there, the camera is at rest and the server has
// answered the scene before. The walk's length in game time grows with the
// frame's step, so the script waits for what the player reads, not for a time.
std::string ThoughtScript(const char* thought) { return std::string("wait-text BubbleThoughts/text ") + thought + "\n"; }

// Objects stand on the cells up to their tile, so a tap on the cell beyond
// that tile lands on the block drawn over them: the silo (15..16 x 74..75)
// and the shed (19..20 x 74..75); the house (21..23 x 61..63), a low slab,
// and the fields (18..19 and 20..21 x 66..67), which lie flat, are tapped on
// their own cells. A panel's buttons take a tap once it has
// opened, a second after it shows. A tap on a field centres it below its
// planting panel, whose wheat seed sits at (500, 210) of the 1280 x 720 screen
// and the field's middle at (640, 425).
//
// The repair panel's finger shows its tool carried onto the building; the
// tool takes a tap as well as that drop. The house's panel opens just above
// the house, which the drop zone below the panel covers.
std::string RepairScript(const char* cell)
{
    return std::string("tap-cell ") + cell + "\nwait-ui RepairPanel/repair/icon/TutorFinger\nwait 1\ntap-ui RepairPanel/repair\n";
}
const std::string RepairHouseByDropScript = "tap-cell 22 62\nwait-ui RepairPanel/repair/icon/TutorFinger\nwait 1\n"
                                            "drag 640 187 640 380 1.0\n";
std::string HarvestScript(const char* cell)
{
    return std::string("tap-cell ") + cell + "\nwait-ui PlantingPanel/collect\nwait 1\ntap-ui PlantingPanel/collect\nwait 1.5\n";
}
std::string PlantScript(const char* cell) { return std::string("tap-cell ") + cell + "\nwait-ui PlantingPanel\nwait 1\ndrag 500 210 640 425 1.0\nwait 1.5\n"; }

// The welcome takes input 1.5 s after it shows and hides in a second after its
// tap, then the house takes taps.
const std::string HouseAndSiloScript = "wait-loaded\nwait 4\ntap-ui tapAnywhereButton\nwait 2.5\n"
    + ThoughtScript("My old house needs a repair.") + RepairHouseByDropScript
    + ThoughtScript("The silo is broken too. Let me fix it.") + RepairScript("17 76");
const std::string FieldsScript = ThoughtScript("The wheat is ripe. Time to harvest!") + HarvestScript("19 67")
    + HarvestScript("21 67") + ThoughtScript("Let me sow the fields again.") + PlantScript("19 67") + PlantScript("21 67");
// Scene 5: the character walks back to the house and the camera moves to the
// board (25..26 x 66..67); the board's first card, then its send button.
const std::string FirstOrderScript = ThoughtScript("A customer wants some of my goods.")
    + "tap-cell 26 67\nwait-ui card0/selectButton\nwait 1\ntap-ui card0/selectButton\n"
      "wait-ui sendOrdersFill/sendOrderButton\nwait 1\ntap-ui sendOrdersFill/sendOrderButton\n";
// Scene 6: the car drives the tutorial farm's roads to its stop (12, 73) and
// back with the reward, some 8 s, which no element marks; a tap on the cell of
// the car (23..24 x 66..67) the character does not stand on takes it.
const std::string CarRewardScript = ThoughtScript("The car will bring my reward.") + "wait 10\ntap-cell 23 66\n";
// Scene 7: the shop opens on the chicken house, whose card alone takes a tap
// (the shop's cards stand 204 px apart from x = 160, the mill's first, the
// chicken house's second; they are named by their art's path, which a UI path
// cannot spell); the placement menu holds the building on its tile until
// confirmed.
std::string BuildFromShopScript(const char* thought, const char* cardX)
{
    return ThoughtScript(thought) + "tap-ui shopButton\nwait 1.5\ntap " + cardX
        + " 600\nwait 1.5\nwait-ui buildingPanel/panelWithButtons/confirm\ntap-ui buildingPanel/panelWithButtons/confirm\n";
}
// Scene 8: a tap on the chicken house (16..18 x 60..62) opens its animals
// panel, whose buy button buys the first hen; the panel closes.
// Scene 9: the character walks to the shed and the camera follows. Scene 10
// builds the mill as scene 7 did, its card now the shop's first.
const std::string HenAndShedScript = ThoughtScript("The coop is ready. Let me buy a hen.")
    + "tap-cell 17 61\nwait-ui AnimalsPanel/dragBuy\nwait 1\ntap-ui AnimalsPanel/dragBuy\n"
    + ThoughtScript("The barn is broken. Let me fix it.") + RepairScript("21 76");
// Scene 11: a tap on the mill (built on 16..18 x 68..70) opens its production
// panel; its first contract (406, 213) is dragged twice into the drop zone over
// its slots, at the panel's top (a drag between two UI elements has no form by
// name). Scene 11 shows no thought: the script waits out the character's
// short walk to the mill, with room for a coarser step.
const char* const MillContractsScript = "wait 4\ntap-cell 17 69\nwait 2\ndrag 405 212 560 50 1.0\nwait 2\n"
                                        "drag 405 212 560 50 1.0\n";
// Scene 12 takes up the panel left open and has its speed-up clicked: the
// running slot's own with crystals, or the panel's boost where the diamond
// speed-up is hidden; scene 13 has the mill tapped for its finished product.
std::string MillSpeedupScript(const char* speedup)
{
    return ThoughtScript("Let me speed up the mill.") + "tap-ui " + speedup + "\nwait 3\ntap-cell 17 69\n";
}
// Scene 14: the hen house's panel, whose feed (490, 285) dragged anywhere
// feeds the one hen; scene 15 has the speed-up used in the same panel, which
// closes: the running production's crystals, or the boost, which takes a tap
// as well as a drop on the hens; scene 16 has the panel opened again and its
// collect tool (590, 285) dragged, and the egg's experience completes the
// first level. The panel stands 30 px higher or lower as the camera comes
// to rest on the hen house: the drags start at the middle of its tools' row.
const std::string FeedHensScript = ThoughtScript("Let me feed the hens.")
    + "tap-cell 17 61\nwait-ui AnimalsPanel/feed\nwait 1\ndrag 490 285 699 470 1.0\n";
const std::string HensHurryThought = ThoughtScript("Let me make the hens hurry.");
std::string SpeedUpHensScript(const char* speedup)
{
    return std::string("wait-ui ") + speedup + "\nwait 1\ntap-ui " + speedup + "\n";
}
const std::string EggsScript = ThoughtScript("The eggs are ready!")
    + "tap-cell 17 61\nwait-ui AnimalsPanel/collect\nwait 1\ndrag 590 285 519 440 1.0\n";
std::string HensScript(const char* speedup) { return FeedHensScript + HensHurryThought + SpeedUpHensScript(speedup) + EggsScript; }
// The level-up window opens over the farm and takes its first tap once its
// rewards have flown in: its character's button shows the panel, whose thanks
// button closes it.
const char* const LevelUpScript = "wait-ui LevelUpScreen/Content/tapToContBtn\nwait 5\n"
                                  "tap-ui LevelUpScreen/Content/tapToContBtn\n"
                                  "wait-ui LevelUpScreen/Content/newLevelWindow/thankBtn\nwait 1\n"
                                  "tap-ui LevelUpScreen/Content/newLevelWindow/thankBtn\n";
// Scenes 17 and 18: the rock's (15..16 x 65..66) and then the fir's (13, 64)
// removal panel, opened by a tap on the obstacle beside the character's
// thought, which brings the obstacle below the panel; its tool (the panel's
// first) dragged onto it.
const std::string ClearingScript = ThoughtScript("This rock is in the way.") + "tap-cell 16 65\nwait-ui MapRemoveObjectPanel\nwait 2\ndrag 550 211 640 400 1.0\n"
    + ThoughtScript("This fir is in the way too.") + "tap-cell 13 64\nwait-ui MapRemoveObjectPanel\nwait 2\ndrag 550 216 640 383 1.0\n";
// Scene 19 builds the furnace as scene 7 did, its card the shop's first; the
// closing thought stays 3 s, then the HUD's settings button is the player's.
const std::string HandOverScript = ThoughtScript("Building takes a while. Come back soon!") + "wait 4\ntap-ui btnSettings\nwait 1.5\n";

// From the choice of the character to the mill's two running contracts.
std::string UpToTheMillSpeedUpScript()
{
    return ChooseCharacterScript + HouseAndSiloScript + FieldsScript + FirstOrderScript + CarRewardScript
        + BuildFromShopScript("The hens need a home. Let me build a coop.", "364") + HenAndShedScript
        + BuildFromShopScript("The mill makes chicken feed from wheat.", "160") + MillContractsScript;
}
// From the first level-up to the hand-over.
std::string LevelUpToHandOverScript()
{
    return LevelUpScript + ClearingScript + BuildFromShopScript("Let me build a furnace.", "160") + HandOverScript;
}

// The whole tutorial played, with the scripts that speed the mill and the
// hens up as the farm offers it.
void PlayWholeTutorial(const DevServerProcess& server, const FarmScriptRun& run, const std::string& millSpeedup,
    const std::string& hens, const std::filesystem::path& shot)
{
    std::filesystem::create_directories(shot.parent_path());
    std::filesystem::remove(shot);
    std::string output;
    // The script waits on what the player sees before each step, and the
    // server times nothing the tutorial does (its crops are ripe, its
    // productions are sped up): the client runs on a fixed step, unpaced, far
    // faster than the two minutes the game's clocks take in real time. Each
    // frame leaves the network one step of real time, so a busy machine
    // slows the run down rather than outrunning the server's answers; the
    // run's game time is twice what the tutorial takes, for a server that
    // answers late on a loaded machine.
    const int status = run.Play(server,
        UpToTheMillSpeedUpScript() + millSpeedup + hens + LevelUpToHandOverScript() + "screenshot " + shot.string() + "\nquit\n",
        600, output, {"--fixed-step", "66"});
    ASSERT_EQ(status, 0) << output;
}

const std::filesystem::path ShotsFolder = std::filesystem::temp_directory_path() / "farm_main_tutor";

TEST_F(MainTutorScriptTest, TheWholeTutorialFromTheWelcomeToTheHandOverReachesTheServerInOrder)
{
    StartServer();
    const std::filesystem::path shot = ShotsFolder / "handed_over.png";
    PlayWholeTutorial(_server, _run, MillSpeedupScript("activeSlot/speedupButton"), HensScript("processPanel/button"), shot);
    if (HasFatalFailure()) {
        return;
    }
    ExpectPlayedInOrder("contrendforce");
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// Where the diamond speed-up is hidden, the mill and the hens are sped up by
// the panels' boosts, free during the tutorial, which the farm's pump house offers.
TEST_F(MainTutorScriptTest, WithTheDiamondSpeedUpHiddenTheBoostsSpeedTheMillAndTheHensUp)
{
    StartServer("main-tutorial-boosts");
    const std::filesystem::path shot = ShotsFolder / "handed_over_boosts.png";
    PlayWholeTutorial(_server, _run, MillSpeedupScript("boostButton"), HensScript("AnimalsPanel/boost"), shot);
    if (HasFatalFailure()) {
        return;
    }
    ExpectPlayedInOrder("contrspeedup");
    for (const engine::json::Value& speedup : FarmScriptRun::Sent(_server, "contrspeedup")) {
        EXPECT_EQ(speedup.value("tutor", 0), 1) << "the tutorial's boost is not paid for";
    }
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// A player who leaves while the hens are to be sped up finds, back on the
// farm, the hand on the hen house, whose tap opens the panel with the speed-up.
TEST_F(MainTutorScriptTest, BackOnTheFarmWhileTheHensAreToBeSpedUpTheHenHouseOpensTheirPanel)
{
    StartServer();
    std::string output;
    ASSERT_EQ(_run.Play(_server,
                  UpToTheMillSpeedUpScript() + MillSpeedupScript("activeSlot/speedupButton") + FeedHensScript + HensHurryThought
                      + "quit\n",
                  600, output, {"--fixed-step", "66"}),
        0)
        << output;
    ASSERT_EQ(FarmScriptRun::SavedRecord(_server)["info"].value("tutor", -1), 15) << "the hens are fed, not yet sped up";

    ASSERT_EQ(_run.Play(_server,
                  "wait-loaded\n" + HensHurryThought + "wait-ui TutorHand\ntap-cell 17 61\n" + SpeedUpHensScript("processPanel/button")
                      + EggsScript + LevelUpToHandOverScript() + "quit\n",
                  600, output, {"--fixed-step", "66"}),
        0)
        << output;
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["info"].value("tutor", -1), 20) << "the main tutorial is stored as played";
}

// The board the first order is sent from reads whole while its tutorial
// panel asks for a card: the first order's 1000 coins stand on one line,
// clear of its experience.
TEST_F(MainTutorScriptTest, TheFirstOrdersBoardReadsWholeWhileTheTutorialAsksForACard)
{
    StartServer();
    std::string output;
    const int status = _run.Play(_server,
        ChooseCharacterScript + HouseAndSiloScript + FieldsScript + ThoughtScript("A customer wants some of my goods.")
            + "tap-cell 26 67\nwait-ui card0/selectButton\nwait 1\ncheck-window OrdersBoardWindow\nquit\n",
        300, output, {"--fixed-step", "66"});
    EXPECT_EQ(status, 0) << output;
}

// The hen scene's finger shows the hen carried from the panel's buy item
// (790, 262 of the 1280 x 720 screen, the house centred below the panel) onto
// the house: that drag buys it as the tap does.
TEST_F(MainTutorScriptTest, TheFirstHenIsBoughtByDraggingItFromThePanelOntoTheHouse)
{
    StartServer();
    std::string output;
    const int status = _run.Play(_server,
        ChooseCharacterScript + HouseAndSiloScript + FieldsScript + FirstOrderScript + CarRewardScript
            + BuildFromShopScript("The hens need a home. Let me build a coop.", "364")
            + ThoughtScript("The coop is ready. Let me buy a hen.")
            + "tap-cell 17 61\nwait-ui AnimalsPanel/dragBuy/animalIcon/TutorFinger\nwait 1\ndrag 790 262 640 430 1.0\n"
            + ThoughtScript("The barn is broken. Let me fix it.") + "quit\n",
        300, output, {"--fixed-step", "66"});
    ASSERT_EQ(status, 0) << output;
    const std::vector<std::string> wire = Wire();
    EXPECT_EQ(Only(wire, {"objaddslot", "t:15_hen_bought"}), (std::vector<std::string>{"objaddslot", "t:15_hen_bought"}))
        << output;
}

} // namespace
