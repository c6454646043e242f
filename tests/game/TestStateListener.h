#pragma once
// Game state that outlives a test, put back between tests: each test starts on
// the clock of a fresh process, not on the server offset the test before it
// left, and the players the last test left cached are released before the
// process's statics go (released after them, they reached a dead event bus).

#include <gtest/gtest.h>

class TestStateListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestProgramEnd(const ::testing::UnitTest& unitTest) override;
};
