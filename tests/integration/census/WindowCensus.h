#pragma once
// The census of the client's windows: every window class the window registry
// holds is either opened the way a player opens it on the stock sample farm
// (or on one of the sample's scenarios), or named with the reason no player
// reaches it there. Each feature keeps its windows in a file of its own: an
// `Area` of runs, each played as one session of the client, and the windows
// it names. Every opened window is screenshotted and checked as it is drawn
// (check-window): every text localised, no box of a picture left with nothing
// on it, no text over another; a window that fills a list from the sample is
// waited for by its rows. Every run is played on each of `SCREENS`, a session
// a screen.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace census {

struct Window {
    // Names the screenshot.
    std::string Shot;
    std::string Class;
    // From where the window before left the player: the taps that open it and
    // the waits for its content.
    std::string Open;
    // The back-key presses that close it and whatever it opened on the way;
    // none for a run's last window leaves it open at the run's end.
    int Closes = 1;
    // The taps a player leaves it by without the back key (its close button, a
    // tap outside), played instead of the first press: a way out that does
    // nothing leaves the window open and fails the run's last check.
    std::string Leave = "";
};

// A window no player opens in the census, and why.
struct Unplayed {
    std::string Class;
    std::string Why;
};

// One session of the client: the sample scenario the server starts with
// (none for the stock sample) and the windows played in it, in order.
struct Run {
    std::string Scenario;
    std::vector<Window> Windows;
    // Where the player stands once the last window is closed: on another map,
    // or another player's farm, the back key first takes the player home.
    enum class Ends { AtHome, Away };
    Ends End = Ends::AtHome;
};

// The home farm dragged east: its west side, beyond the edge of a 4:3 screen,
// comes into sight at every screen size.
inline const std::string WEST_IN_SIGHT = "drag-cells 21 70 24 67 0.5\nwait 1\n";

inline constexpr const char* DEVELOPER_WINDOW = "a developer's window: no player opens it";
inline constexpr const char* NOT_PLAYED_YET = "opens from a feature the census does not play yet";

// A feature's windows. Made as a static object, it joins the census, whose
// registry check reads every area.
class Area {
public:
    Area(std::vector<Run> runs, std::vector<Unplayed> unplayed);

    const std::vector<Run>& Runs() const { return _runs; }
    const std::vector<Unplayed>& Unplayeds() const { return _unplayed; }

    static const std::vector<const Area*>& All();

private:
    std::vector<Run> _runs;
    std::vector<Unplayed> _unplayed;
};

// The client's screen sizes ("WIDTHxHEIGHT"): the wide one the layout is made
// for and a 4:3 one, where anchored parts come closer together.
inline const std::vector<std::string> SCREENS{"1280x720", "1024x768"};

// A feature's census tests, each played on every screen: a file names its
// suite after this fixture and instantiates it with `SCREENS`.
class ScreenTest : public ::testing::TestWithParam<std::string> {
public:
    // Names a test's instance after its screen.
    static std::string ScreenName(const ::testing::TestParamInfo<std::string>& info) { return "at" + info.param; }
};

// Plays the run in one session on a screen of the given size: opens each
// window, screenshots it (into the temporary folder's
// "farm_window_census/<sessionName>-<screen>/"), checks it, closes it; fails
// the test on a script error, a missing screenshot, or when the run's back
// presses, meant to close its last window, leave a window open or ask to quit.
void Play(const Run& run, const std::string& sessionName, const std::string& screen);

} // namespace census
