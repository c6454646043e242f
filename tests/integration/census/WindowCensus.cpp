#include "integration/census/WindowCensus.h"

#include "UI/WindowsSystem/Components/WindowsHolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace census {

namespace {

std::vector<const Area*>& Registry()
{
    static std::vector<const Area*> areas;
    return areas;
}

// A window's root is named after its template, which for a few classes differs from the class.
std::string RootName(const std::string& className)
{
    const std::string* path = WindowsHolder::PathOf(className);
    return path != nullptr ? path->substr(path->rfind('/') + 1) : className;
}

DevServerProcess::Options ServerOptions(const Run& run)
{
    DevServerProcess::Options options;
    if (!run.Scenario.empty()) {
        options.Arguments = {"--scenario", run.Scenario};
    }
    return options;
}

} // namespace

Area::Area(std::vector<Run> runs, std::vector<Unplayed> unplayed)
    : _runs(std::move(runs)), _unplayed(std::move(unplayed))
{
    Registry().push_back(this);
}

const std::vector<const Area*>& Area::All()
{
    return Registry();
}

void Play(const Run& run, const std::string& sessionName, const std::string& screen)
{
    DevServerProcess server;
    server.Start(ServerOptions(run));
    const std::string session = sessionName + "-" + screen;
    const FarmScriptRun farm("window-census-" + session);

    // A folder a session: two areas' runs, played side by side, may name a shot alike.
    const std::filesystem::path shots = std::filesystem::temp_directory_path() / "farm_window_census" / session;
    std::filesystem::create_directories(shots);
    std::string script = "wait-loaded\nwait 2\n";
    for (const Window& window : run.Windows) {
        const std::filesystem::path shot = shots / (window.Shot + ".png");
        std::filesystem::remove(shot);
        script += "# " + window.Shot + "\n" + window.Open + "wait-ui " + RootName(window.Class);
        script += "\nwait 1\nscreenshot " + shot.string() + "\ncheck-window " + window.Class + "\n";
        for (int i = 0; i < window.Closes; ++i) {
            script += (i == 0 && !window.Leave.empty() ? window.Leave : "key Escape\n") + "wait 1\n";
        }
    }
    // A run whose last window is closed means to end on the map: one back
    // press more asks to quit there, and a window left open, or the question
    // asked already by a press too many, fails the check.
    if (!run.Windows.empty() && run.Windows.back().Closes > 0) {
        script += "# every window closed\nwait 3\n";
        if (run.End == Run::Ends::Away) {
            // The shop button shows on the player's own farm only.
            script += "key Escape\nwait-ui shopButton\nwait 3\n";
        }
        script += "key Escape\nwait 2\ncheck-window ExitWindow\n";
    }
    script += "quit\n";

    std::string output;
    ASSERT_EQ(farm.Play(server, script, 600, output, {"--fixed-step", "33", "--size", screen}), 0) << output;
    for (const Window& window : run.Windows) {
        EXPECT_TRUE(std::filesystem::exists(shots / (window.Shot + ".png"))) << window.Shot;
    }
}

} // namespace census
