// The game's plain fetches against a content server that accepts the
// connection and never answers: each settles by its own limit, so that the
// loading chain and the support poll go on instead of waiting for good.

#include "game/Network/Queries/ScriptedHttpServer.h"
#include "support/RunUntil.h"

#include "User/Support/UserSupport.h"
#include "Utils/Utils.h"

#include "engine/io/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace {

TEST(SilentServerTest, TheHashFetchAndTheSupportPollEachSettleByTheirLimit)
{
    test::ScriptedHttpServer server;
    test::HttpReply silence;
    silence.Hang = true;
    server.SetDefault(silence);
    engine::Http http;

    auto hash = Utils::GetFileWWW(http, server.BaseUrl() + "catalog.hash");
    auto poll = UserSupport::Over(http)(server.BaseUrl() + "new_answers");
    // Both limits are ten seconds and run at the same time.
    ASSERT_TRUE(test::RunUntil([&] { return !hash.IsPending() && !poll.IsPending(); }, [&] { http.Poll(); },
        std::chrono::seconds(20), "both fetches to settle",
        [&] { return std::to_string(http.PendingCount()) + " transfers pending"; }));

    EXPECT_EQ(server.Count(), 2U) << "both reached the server";
    ASSERT_TRUE(hash.IsResolved());
    EXPECT_EQ(hash.Result(), std::nullopt) << "no text lets the catalogue load go on";
    ASSERT_TRUE(poll.IsResolved());
    EXPECT_EQ(poll.Result().Result, engine::HttpResult::ConnectionError);
}

} // namespace
