// The request manager's own work per exchange: preparing, writing and signing a
// batch of 50 commands, and reading a 1 MB answer line into an answer record.

#include "DeviceStore.h"

#include "BuildSettings/SigningSettings.h"
#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/Operations/Api/Cheat/CheatGetItemOperation.h"
#include "Network/Queries/Operations/Api/Cheat/CheatLevelUpOperation.h"
#include "Network/Queries/Operations/MultiRequestOperation.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/json/Mapper.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Both directions of an exchange are timed without a network: a batch operation is turned into a
// signed text body, and a long answer text goes through an operation's ReadResponse. Each
// benchmark first calls SignIn, which replaces the global user and social network with fixed
// values, so neither depends on the other having run. Inputs are built ahead of the timed loops,
// and throughput is reported in bytes.
void SignIn()
{
    bench::UseDeviceStore();
    Game::User = std::make_shared<UserData>();
    Game::User->RegisterData = std::make_shared<UserRegisterData>();
    Game::User->RegisterData->Uid = "1234567890";
    Game::User->RegisterData->AuthKey = "0123456789abcdef0123456789abcdef";
    Game::Social = std::make_shared<SocialNetwork>();
    Game::Social->Network = "gpg";
}

void SignAndWriteBatchOf50(benchmark::State& state)
{
    SignIn();
    std::vector<std::shared_ptr<CheatGetItemOperation>> commands;
    std::vector<std::shared_ptr<BaseRequest>> requests;
    for (int i = 0; i < 50; ++i) {
        commands.push_back(std::make_shared<CheatGetItemOperation>(100 + i, i));
        // Each request pairs a command with that command's own request object; the arguments run
        // from (100, 0) to (149, 49), so no two commands are alike.
        requests.emplace_back(commands.back(), commands.back()->RequestObject());
    }
    MultiRequestOperation batch(requests);
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Preparing precedes writing and is repeated on the same batch object, so its cost is part
        // of every pass.
        batch.RequestObject()->PrepareToSend();
        std::string json = engine::json::ToText(batch.RequestObject()->Write());
        // The hash covers the JSON followed by the salt, but the body holds only the hash and the
        // JSON.
        std::string body = Utils::Hash(json + SigningSettings::Salt()) + json;
        bytes = body.size();
        benchmark::DoNotOptimize(body);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(SignAndWriteBatchOf50);

// A batch answer of about 1 MB: inner answers with drops, player records and windows.
std::string MegabyteAnswer()
{
    std::string inner = R"({"drop":[{"action":"harvest","x":3,"y":4,"obj_id":77,"drop":[{"id":1,"cnt":2},{"id":5,"cnt":1}]}],)"
                        R"("users":{"1234567890":{"info":{"uid":"1234567890","level":12}}},"windows":["LevelUpWindow"],)"
                        R"("events":{"af":{"name":"level","value":12}},"tm":1700000000,"ssk":4})";
    std::string line = R"({"responses":[)";
    // The size is tested before an entry is added, so the line ends slightly above 1,048,576 bytes
    // and no entry is cut short.
    while (line.size() < (1U << 20)) {
        line += inner;
        line += ',';
    }
    // The last entry's trailing comma is overwritten to close the array.
    line.back() = ']';
    return line + R"(,"ssk":4,"tm":1700000000})";
}

void ReadMegabyteAnswerLine(benchmark::State& state)
{
    SignIn();
    const std::string line = MegabyteAnswer();
    CheatLevelUpOperation operation;
    for (auto _ : state) {
        auto record = operation.ReadResponse(line);
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}
BENCHMARK(ReadMegabyteAnswerLine)->Unit(benchmark::kMillisecond);

} // namespace
