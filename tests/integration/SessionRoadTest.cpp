// The start of a session against the development server: guest registration,
// the start-up answer, the catalogue files with the device's cache, and the
// player's state.

#include "integration/DevServerSessionFixture.h"

#include "Game.h"
#include "Network/Queries/Files/FileLoader.h"
#include "Network/Queries/Operations/Api/Session/BackendServerStep.h"
#include "Network/Queries/Operations/Api/StaticData/StaticDataOperation.h"
#include "Network/Queries/Operations/Api/User/UserInfoOperation.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Walks one client through the opening steps in a single test, because each step builds on what
// the one before left in the shared manager, the static Game state and the cache folder. Promises
// finish only while the fixture pumps them, so every request is waited for before its result is
// read. The catalogue is requested twice, with the file loader torn down in between, to compare
// the two loads.
class SessionRoadTest : public DevServerSessionFixture {
protected:
    SessionRoadTest() : DevServerSessionFixture("session-road") {}

    // The pointer leads into an element of the list, so the list must outlive it. Null means no
    // answer carried the items file.
    static const StaticDataFiles::Entry<StaticDataFiles::Json>* Items(const StaticDataOperation::ResponseList& lines)
    {
        for (const auto& line : lines) {
            if (line->Files.ItemsJson) {
                return &line->Files.ItemsJson;
            }
        }
        return nullptr;
    }
};

TEST_F(SessionRoadTest, RegisterStartUpCatalogueAndPlayer)
{
    Register();

    std::vector<std::string> sockets;
    BackendServerStep::Targets targets;
    targets.StartSockets = [&](const GetServerResponse& answer) {
        for (const auto& [id, server] : answer.Msrv.Servers) {
            sockets.push_back(id + " " + server.Host + ":" + std::to_string(server.Port));
        }
    };
    // Empty while pending, true on success, false on rejection: a failure also ends the wait, and
    // the two asserts tell a timeout from a rejection.
    std::optional<bool> started;
    BackendServerStep::GetBackendServer(Manager(), targets)
        .Then([&] { started = true; }, [&](const std::exception_ptr&) { started = false; });
    ASSERT_TRUE(RunUntil([&] { return started.has_value(); }));
    ASSERT_TRUE(*started);
    EXPECT_EQ(Manager().Server, _server.BaseUrl());
    EXPECT_EQ(Manager().Attempts, 2);
    // Comparing the whole list also catches a second callback, which would append the server
    // again.
    EXPECT_EQ(sockets, std::vector<std::string>{"dev 127.0.0.1:" + std::to_string(_server.TcpPort())});

    auto fresh = RequestCatalogue();
    ASSERT_NE(Items(fresh), nullptr);
    ASSERT_TRUE((*Items(fresh))->Data);
    // A copy, to compare with the data loaded after the restart.
    const auto items = *(*Items(fresh))->Data;
    const std::int64_t itemsCrc = FileLoader::GetCrc("items.json", true);
    EXPECT_NE(itemsCrc, 0);
    EXPECT_NE(FileLoader::GetCrc("sett.json", true), 0);

    // A new start: every cached copy is current, so the data comes from the cache.
    FileLoader::Free();
    FileLoader::Init(_cache);
    auto cached = RequestCatalogue();
    ASSERT_NE(Items(cached), nullptr);
    EXPECT_EQ((*Items(cached))->Data, items);
    EXPECT_EQ(FileLoader::GetCrc("items.json", true), itemsCrc);

    auto info = Await(Manager().RequestPromise(std::make_shared<UserInfoOperation>(true, std::nullopt), true));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->Error.empty()) << info->Error;
    ASSERT_TRUE(info->Users);
    EXPECT_TRUE(info->Users->contains(*Game::User->RegisterData->Uid));
    EXPECT_TRUE(Game::SessionKey.has_value());
    EXPECT_TRUE(Manager().IsValid);
}

} // namespace
