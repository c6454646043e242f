// The story input lock: one key however often it is taken.

#include "game/Static/Story/Actions/Base/StoryActionFixture.h"

#include "Core/Locker.h"
#include "Static/Story/Actions/Base/TouchLockAction.h"

#include <gtest/gtest.h>

namespace {

// Takes and releases the story's input lock and asks the InputLocker about its key. The lock is
// not counted: a second take under the same key adds nothing, so a single unlock frees the input.
class TouchLockActionTest : public test::StoryActionFixture {};

TEST_F(TouchLockActionTest, TwoLocksAndOneUnlockLeaveInputUnlocked)
{
    EXPECT_TRUE(Scene(R"({"type": "touch_lock"})")->Run().IsResolved());
    Scene(R"({"type": "touch_lock"})")->Run();
    EXPECT_TRUE(InputLocker->IsLockedByKey(TouchLockAction::LOCKER_KEY));
    EXPECT_TRUE(Scene(R"({"type": "touch_unlock"})")->Run().IsResolved());
    EXPECT_FALSE(InputLocker->IsLockedByKey(TouchLockAction::LOCKER_KEY));
}

} // namespace
