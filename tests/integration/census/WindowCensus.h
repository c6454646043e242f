#pragma once
// The census of the client's windows: every window class the window registry
// holds is either opened the way a player opens it on the stock sample farm
// (or on one of the sample's scenarios), or named with the reason no player
// reaches it there. Each feature keeps its windows in a file of its own: an
// `Area` of runs, each played as one session of the client, and the windows
// it names. Every opened window is screenshotted and checked as it is drawn
// (check-window): every text localised, no box of a picture left with nothing
// on it, no text over another; a window that fills a list from the sample is
// waited for by its rows.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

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
    // Where the player stands once the last window is closed: on another map
    // the back key first takes the player home.
    enum class Ends { AtHome, Away };
    Ends End = Ends::AtHome;
};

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

// Plays the run in one session: opens each window, screenshots it (into the
// temporary folder's "farm_window_census/<sessionName>/"), checks it, closes
// it; fails the test on a script error, a missing screenshot, or when the
// run's back presses, meant to close its last window, leave a window open or
// ask to quit.
void Play(const Run& run, const std::string& sessionName);

} // namespace census
