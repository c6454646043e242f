/*
 * Fills the global objects from which request records take their common keys, and clears them
 * after each test. Because every test gets a new fixture, a test body may freely reset parts of
 * Game::User or Game::Social.
 */
#pragma once
// A signed-in player, an adapter and a fixed game clock for building request
// records, with the log recorded; everything is reset afterwards.

#include "game/GameLoopFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/BaseApiRequest.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

class EnvelopeFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t NOW = 1'700'000'000;

    EnvelopeFixture()
    {
        Game::User = std::make_shared<UserData>();
        Game::User->RegisterData = std::make_shared<UserRegisterData>();
        Game::User->RegisterData->Uid = "u42";
        Game::User->RegisterData->AuthKey = "secret-auth";
        Game::Social = std::make_shared<SocialNetwork>();
        Game::Social->Network = "gpg";
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
    }

    ~EnvelopeFixture() override
    {
        Game::User.reset();
        Game::Social.reset();
        // Not set by the constructor, but tests that call OnParsed may leave a key behind.
        Game::SessionKey.reset();
        // A test's lambda may refer to its local variables, so it must not stay installed for
        // later tests.
        BaseApiRequest::GetLastWindow = nullptr;
        GameTime::SetDeviceClock(nullptr);
        GameTime::Reset();
    }

    LogRecord _log;
};
