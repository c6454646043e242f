#include "game/TestStateListener.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "User/AllUsers.h"
#include "User/UserData.h"

void TestStateListener::OnTestStart(const ::testing::TestInfo&) { GameTime::Reset(); }

void TestStateListener::OnTestProgramEnd(const ::testing::UnitTest&)
{
    Game::AllUsers.reset();
    Game::User.reset();
}

namespace {

// Every test of the program, whatever its fixture, runs between the listener's calls.
const bool testStateListenerAppended = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestStateListener);
    return true;
}();

} // namespace
