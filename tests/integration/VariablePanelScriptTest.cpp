// The built client against the development server, played by an input script:
// the panel over a tapped map object is drawn over the bubbles around it and
// keeps the presses that fall on it; it goes when a window opens over the
// farm, even one that no press opened, and does not come back when the window closes.

#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t found = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) {
        ++found;
    }
    return found;
}

// Field 7 of the stock farm (21..22 x 62..63) is free: a tap opens its
// planting panel. The back key, with no window open, asks whether to leave
// the farm; a second press of it closes that question again. Neither is a
// press on the screen, so the panel's own watch on presses elsewhere never
// runs: only the window's opening closes it.
TEST(VariablePanelScriptTest, AWindowOpenedByTheBackKeyClosesThePlantingPanelForGood)
{
    const FarmScriptRun::Played run = FarmScriptRun::PlayScenario("",
        "wait-loaded\nwait 1\ntap-cell 22 63\nwait-ui PlantingPanel\nwait 0.5\n"
        "key Escape\nwait 1\ncheck-window ExitWindow\nkey Escape\nwait 1.5\nquit\n",
        90);
    ASSERT_EQ(run.Status, 0) << run.Output;
    const std::string& log = run.Output;
    const std::size_t opened = log.find("[winOpen] win : ExitWindow");
    const std::size_t closed = log.find("[winClose] win : ExitWindow");
    const std::size_t panelClosed = log.find("[panelClose] panel : PlantingPanel");
    ASSERT_NE(opened, std::string::npos) << log;
    ASSERT_NE(closed, std::string::npos) << log;
    ASSERT_NE(panelClosed, std::string::npos) << "the panel stayed open under the window: " << log;
    EXPECT_LT(opened, panelClosed);
    EXPECT_LT(panelClosed, closed) << "the panel closed only after the window";
    EXPECT_EQ(Count(log, "[panelOpen] panel : PlantingPanel"), 1u) << "nothing opened it again";
    EXPECT_EQ(Count(log, "[panelClose] panel : PlantingPanel"), 1u) << log;
}

// The planting panel of field 7 opens above the field, at (640, 200) on the
// screen, and the postman's bubble (the estate postman stands behind the
// field) lies under its title, at (640, 155). A press there is a press on the
// panel: the panel stays and the postman's order does not open.
TEST(VariablePanelScriptTest, APressOnThePanelWhereABubbleLiesBehindItStaysWithThePanel)
{
    const FarmScriptRun::Played run = FarmScriptRun::PlayScenario("",
        "wait-loaded\nwait 1\ntap-cell 22 63\nwait-ui PlantingPanel\nwait 1\ntap 640 155\nwait 1\n"
        "wait-ui PlantingPanel/topPanel/fieldName\nquit\n",
        90);
    ASSERT_EQ(run.Status, 0) << run.Output;
    EXPECT_EQ(run.Output.find("[panelOpen] panel : EstatePostmanOrderPanel"), std::string::npos) << run.Output;
    EXPECT_EQ(run.Output.find("[panelClose] panel : PlantingPanel"), std::string::npos) << run.Output;
}

} // namespace
