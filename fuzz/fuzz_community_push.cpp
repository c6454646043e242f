// Arbitrary bytes pushed to a player who is in a community, a community race,
// a party room and the mini-game events, as on the community's, the race's and
// the rooms' push channels: each input first gives a fresh player the sample
// player's start-up answer (the sample community's record in its game-wide
// part, as the development server sends it), then hands the bytes to the
// player's push channels. So a push meets a chat, a race, a room and a field
// it changes, rather than the empty state of a new player. A crash, a read out
// of bounds or an escaping exception is a fault.

#include "FuzzGame.h"

#include "Network/Queries/BaseApiResponse.h"
#include "User/AllUsers.h"
#include "User/ServerDataUpdater.h"
#include "User/Sockets/UserSockets.h"

#include "engine/json/Mapper.h"
#include "engine/json/Parser.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::string SampleText(std::string_view name)
{
    std::ifstream in(std::filesystem::path(FARM_SOURCE_DIR) / "data" / "sample" / name, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The sample's players are named "{uid}"; the target's player is "me".
    for (std::size_t at = text.find("{uid}"); at != std::string::npos; at = text.find("{uid}", at)) {
        text.replace(at, 5, "me");
    }
    return text;
}

// The start-up answer of the sample player: its record under "users", its
// game-wide sections beside it with the community's record and the mini-game
// events added.
std::optional<BaseApiResponse> SampleStart()
{
    auto record = engine::json::Parse(SampleText("player.json"));
    auto communities = engine::json::Parse(SampleText("communities.json"));
    if (!record || !record->is_object()) {
        return std::nullopt;
    }
    engine::json::Value answer = engine::json::Value::object();
    answer["global"] = record->value("global", engine::json::Value::object());
    auto& community = answer["global"]["cmmnt"];
    if (communities && community.is_object() && communities->contains(community.value("id", ""))) {
        for (const auto& [key, value] : (*communities)[community.value("id", "")].items()) {
            community[key] = value;
        }
    }
    const engine::json::Value games = record->value("mini_games", engine::json::Value::object());
    for (const auto& [event, section] : games.items()) {
        answer["global"][event] = section;
    }
    record->erase("global");
    record->erase("windows");
    answer["users"]["me"] = std::move(*record);
    return engine::json::FromText<BaseApiResponse>(engine::json::ToText(answer));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::optional<BaseApiResponse> start = (FuzzGame::EnsureStarted(), SampleStart());
    // The start chain has named the game server by the time a player's record
    // arrives, and the offers it holds ask for their friends.
    FuzzGame::FreshNetwork();
    // The community's members and the room's players the last input cached go too.
    Game::AllUsers = std::make_shared<AllUsers>();
    UserData& player = FuzzGame::FreshPlayer();
    if (start) {
        Game::ServerDataUpdater->Update(*start);
    }
    UserSockets::SetEnabled();
    player.Sockets->OnDataStringReceive(std::string(reinterpret_cast<const char*>(data), size));
    player.Sockets->Dispose();
    return 0;
}
