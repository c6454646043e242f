// The first estate's two farm tutorials against the development server, each
// on its sample scenario: the estate's welcome, whose two guests talk by the
// estate building before the camera goes to it, and the helicopter's arrival,
// whose pilot and farmer talk before a hand shows the HUD's helicopter button.
// The lines read in words, and what each tutorial saves reaches the server.

#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Waits for each line as the player reads it, then continues past it.
std::string EstateDialogueLines(const std::vector<std::string>& lines)
{
    std::string script;
    for (const std::string& line : lines) {
        script += "wait-text txtPhrase " + line + "\nwait 1\ntap-ui btnContinue\n";
    }
    return script;
}

FarmScriptRun::Played PlayEstateScenario(const char* scenario, const std::string& script)
{
    FarmScriptRun::Played played = FarmScriptRun::PlayScenario(scenario, "wait-loaded\n" + script + "quit\n", 60);
    EXPECT_EQ(played.Status, 0) << played.Output;
    return played;
}

TEST(EstateTutorsScriptTest, TheEstatesGuestsSayTheirThreeLinesAndTheWelcomeIsSaved)
{
    // The two guests' plates name them apart.
    const FarmScriptRun::Played played = PlayEstateScenario("tutorials-estate",
        "wait-text leftPersNameTxt Young woman\nwait-text rightPersNameTxt Young man\n"
            + EstateDialogueLines({"So this is the old estate. It needs a lot of work.", "Don't worry, we will bring it back to life together!",
            "Then let's start. Come and have a look at it!"})
            + "wait 2\n");
    EXPECT_EQ(played.Flash.value("est_t", 0), 3) << played.Flash.dump();
}

TEST(EstateTutorsScriptTest, ThePilotAndTheFarmerTalkThenTheHelicopterButtonEndsTheTutorial)
{
    const FarmScriptRun::Played played = PlayEstateScenario("tutorials-helicopter",
        EstateDialogueLines({"Hello! I fly the estate's helicopter and bring its orders.",
            "Great! I will look at the orders with the helicopter button."})
            + "wait 1\ntap-ui btnHelicopter\nwait-ui OrdersHelicopterWindow\nwait 1\n");
    EXPECT_NE(played.Output.find("Tutor disposed: HelicopterTutor"), std::string::npos) << played.Output;
    EXPECT_EQ(played.Output.find("No helicopter button on the HUD"), std::string::npos);
    EXPECT_EQ(played.Flash.value("est_ht", 0), 2) << "the orders window raises the arrival's 1: " << played.Flash.dump();
}

} // namespace
