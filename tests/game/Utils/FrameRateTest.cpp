/*
 * Runs a frame-rate meter on simulated frames and checks what it reports at the end of each time
 * window. The fixture subscribes to added operations before it creates the meter, so Sent holds
 * the reported rates in order from the first one. The tests move game time on with Frames and then
 * compare Sent, and in one case the log lines.
 */
#include "game/Network/Queries/QueryManagerFixture.h"

#include "Network/Queries/Operations/IOperation.h"
#include "Utils/FrameRate.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A player who may send behaviour logs; the "fps" logs queued and the "[FPS]"
// lines are recorded.
class FrameRateTest : public QueryManagerFixture {
protected:
    static constexpr float THIRTY_FPS = 1.0f / 30.0f;

    FrameRateTest()
    {
        _added = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            auto command = operation->RequestObject()->Write();
            // A command with no "act" falls back to "" and is passed over.
            if (command.value("act", "") == "fps") {
                Sent.push_back(command.at("data").at("val").get<int>());
            }
        });
        Meter = &engine::GameObject::Create("FrameRate").AddComponent<FrameRate>();
    }

    std::vector<std::string> FpsLines() const
    {
        std::vector<std::string> lines;
        for (const auto& text : _log.Texts(engine::LogLevel::Info)) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (text.rfind("[FPS] ", 0) == 0) {
                lines.push_back(text);
            }
        }
        return lines;
    }

    FrameRate* Meter = nullptr;
    std::vector<int> Sent;

private:
    LogRecord _log;
    // Declared last and so destroyed first, while Sent, which its callback fills, still exists.
    engine::Disposable _added;
};

TEST_F(FrameRateTest, ThirtyFramesASecondGiveOneRateOfAboutThirtyPerMinute)
{
    // A minute at this rate is 1800 frames; the five extra carry the run past the window's end.
    Frames(30 * 60 + 5, THIRTY_FPS);
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_NEAR(Sent[0], 30, 1);
    EXPECT_EQ(FpsLines(), std::vector<std::string>{"[FPS] " + std::to_string(Sent[0])});

    Frames(30 * 60, THIRTY_FPS);
    EXPECT_EQ(Sent.size(), 2u) << "the counters start again after each window";
}

TEST_F(FrameRateTest, TheRateIsFramesOverTheWindowsGameTime)
{
    Meter->SetRefreshTime(1.0f);
    Frames(5, 0.25f);
    EXPECT_EQ(Sent, std::vector<int>{4}) << "four frames of a quarter second, then the reporting frame";
    engine::Time::SetTimeScale(0.5f);
    // Each frame now adds 0.125 s, so 8 x 0.125 s makes the second and the ninth frame reports.
    Frames(9, 0.25f);
    EXPECT_EQ(Sent, (std::vector<int>{4, 8})) << "scaled time: eight frames fill the one-second window";
}

TEST_F(FrameRateTest, AWindowOfNoTimeIsRefused)
{
    // NaN fails every ordered comparison, so a guard of seconds <= 0 alone would let it through.
    for (float seconds : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_THROW(Meter->SetRefreshTime(seconds), std::invalid_argument) << seconds;
    }
}

} // namespace
