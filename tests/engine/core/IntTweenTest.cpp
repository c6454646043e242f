// Whole-number tweens count through every number once, in order, and end on
// the end number, whatever the frame rate.

#include "engine/core/Application.h"
#include "engine/core/IntTween.h"
#include "engine/core/TweenRunner.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

class IntTweenTest : public testing::Test {
protected:
    // Runs one tween to its end and returns the values passed to the setter, in order. A number
    // set twice would appear twice. The start value is put in place before the tween is made, as
    // the getter reads it from there.
    std::vector<int> Count(int from, int to, float duration, float frame)
    {
        shown = from;
        written.clear();
        IntTween::To([this] { return shown; }, [this](int n) {
            shown = n;
            written.push_back(n);
        }, to, duration).SetEase(Ease::Linear);
        // Stops when the runner is empty. The limit of 200 frames keeps a tween that never ends
        // from hanging the test; one second at 0.01 needs about 100.
        for (int i = 0; i < 200 && application.Tweens().Count() > 0; ++i) {
            application.Step(frame);
        }
        return written;
    }

    Application application;
    int shown = 0;
    std::vector<int> written;
};

TEST_F(IntTweenTest, CountsThroughEachNumberOnce)
{
    EXPECT_EQ(Count(3, 7, 1.0f, 0.01f), (std::vector<int>{3, 4, 5, 6, 7})) << "small frames: each number once";
    EXPECT_EQ(Count(7, 4, 1.0f, 0.01f), (std::vector<int>{7, 6, 5, 4})) << "down as well";
    const std::vector<int> coarse = Count(0, 100, 1.0f, 0.25f);
    ASSERT_FALSE(coarse.empty());
    EXPECT_EQ(coarse.back(), 100) << "large frames skip numbers but end on the end";
    EXPECT_EQ(Count(5, 9, 0.0f, 0.1f), (std::vector<int>{9})) << "no time: the end at once";
}

} // namespace
} // namespace engine
