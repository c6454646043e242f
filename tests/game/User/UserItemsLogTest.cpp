// The behaviour log of item changes: one "ch_it" entry a frame, with the count
// each changed item had before the frame's first change and has at its end.

#include "game/Map/MapSceneFixture.h"

#include "Static/Items/Items.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Drives a table of inventory changes through real frames and compares the behaviour-log texts
// they leave in the fixture's queue. Each case sets the server's switch, empties the queue, makes
// its change, checks that nothing has been logged yet, then runs frames and reads the log. The
// cases share one player, so item counts carry over from one case to the next.
class UserItemsLogTest : public test::MapSceneFixture {
protected:
    static const Item& Egg() { return *Game::Static->Items->Get(EGG); }

    // The "ch_it" texts sent since the last call.
    std::vector<std::string> Logged()
    {
        std::vector<std::string> logged;
        for (const engine::json::Value& command : Queued) {
            if (command.value("act", std::string()) == "ch_it") {
                logged.push_back(command["data"]["data"].get<std::string>());
            }
        }
        // The whole queue is dropped, other commands included, so a call also serves as a reset.
        Queued.clear();
        return logged;
    }
};

TEST_F(UserItemsLogTest, AFramesChangesGoAsOneEntryAndAChangeUndoneInTheFrameIsLeftOut)
{
    struct Case {
        std::string Name;
        bool Switch;
        std::function<void()> Change;
        std::vector<std::string> Expected;
    };
    const std::vector<Case> cases = {
        {"two changes of one item", true,
            [] {
                // Adding 3 and removing 1 nets 2, and one entry carries that result instead of one
                // entry per call.
                Items().AddItems(Egg(), 3, 1);
                Items().RemoveItems(Egg(), 1, 1);
            },
            {R"({"it":{"4":{"c":2,"r":2}}})"}},
        {"spent and regained", true,
            [] {
                Items().RemoveItems(Egg(), 2, 1);
                Items().AddItems(Egg(), 2, 1);
            },
            {}},
        {"a flight to the counter", true,
            [] {
                // The start takes one egg out of the shown count and the finish puts it back, so
                // the frame nets zero.
                Items().OnDropStart(ItemCount(EGG, 1), 1);
                Items().OnDropFinish(ItemCount(EGG, 1), 1);
            },
            {}},
        {"the server's switch off", false, [] { Items().AddItems(Egg(), 5, 1); }, {}},
    };
    for (const Case& c : cases) {
        Game::User->NeedLogItemsChanged = c.Switch;
        // Discards what earlier cases queued, so the next check sees this case alone.
        Logged();
        c.Change();
        EXPECT_TRUE(Logged().empty()) << c.Name << ": nothing before the frame ends";
        Frames(2);
        EXPECT_EQ(Logged(), c.Expected) << c.Name;
    }
}

} // namespace
