// The built client against the development server in the sample scenario
// "change-position-tutorial", whose settings let the tutorial that buildings
// move start at once: after loading, the character thinks aloud beside the
// nearest building under arrows. Either answer of the player ends it for good
// ("change_position_tutor" 3): holding a building until it lifts for a move
// (the end log's "result" true) or a tap on empty ground (false).

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The "step" of each "tut_pos" log the server received, and the last end's "result".
struct TutorPosLogs {
    std::vector<std::string> Steps;
    bool Result = false;
};

TutorPosLogs TutorPosSent(const DevServerProcess& server)
{
    TutorPosLogs logs;
    for (const engine::json::Value& log : FarmScriptRun::Sent(server, "fllogs")) {
        if (log.value("act", "") != "tut_pos") {
            continue;
        }
        const engine::json::Value data = log.at("data");
        logs.Steps.push_back(data.value("step", ""));
        if (logs.Steps.back() == "end") {
            logs.Result = data.value("result", false);
        }
    }
    return logs;
}

TEST(ChangePositionTutorScriptTest, EitherAnswerOfThePlayerEndsTheTutorialAndTellsWhich)
{
    struct Answer {
        const char* Name;
        // After the camera has come to the character, on the stock farm's first view at 1280x720.
        const char* Play;
        bool Moved;
    };
    const Answer answers[] = {
        {"holds-the-bench", "press 600 485\nwait 1.5\nrelease 600 485\n", true},
        {"taps-empty-ground", "tap 150 250\n", false},
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.Name);
        DevServerProcess server;
        // The player starts the server as the README says, "FARM_SCENARIO=change-position-tutorial scripts/run".
        server.Start({{"--scenario", "change-position-tutorial"}, {}});
        const FarmScriptRun run{"change-position-tutor"};
        std::string output;
        const std::string script = std::string("wait-loaded\nwait 5\n") + answer.Play + "wait 2\nquit\n";
        ASSERT_EQ(run.Play(server, script, 120, output, {"--size", "1280x720"}), 0) << output;

        const TutorPosLogs logs = TutorPosSent(server);
        EXPECT_EQ(logs.Steps, (std::vector<std::string>{"start", "choose_obj", "choose_obj", "end"}));
        EXPECT_EQ(logs.Result, answer.Moved);
        const engine::json::Value flash = FarmScriptRun::SavedRecord(server)["flash"];
        EXPECT_EQ(flash.value("change_position_tutor", 0), 3) << flash.dump();
    }
}

} // namespace
