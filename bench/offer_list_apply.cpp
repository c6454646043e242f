// The player's offer list: an "action" section of 500 offers across the
// ordinary rows of the type table applied to an empty list, and a second
// section that changes every tenth of them applied to the full list.

#include "DeviceStore.h"
#include "QuietApplication.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Static/StaticData.h"
#include "User/Offers/UserOfferType.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOffer.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserRegisterData.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int OFFERS = 500;
constexpr std::int64_t END = 2000000000;

nlohmann::ordered_json Record(int id, const UserOfferType& row, std::int64_t end)
{
    return {{"id", id}, {"type", std::string(row.TypeString)}, {"tm", end}, {"icon_id", "icon" + std::to_string(id % 7)}};
}

// The rows whose offers come under "action" and are on offer with no content
// of their own (a story decor offer waits for the shop entries it sells).
std::vector<const UserOfferType*> OrdinaryRows()
{
    std::vector<const UserOfferType*> rows;
    for (const UserOfferType* row : UserOfferType::ENABLED) {
        auto probe = row->ClassType(0);
        if (probe->IsStoryOffer()) {
            continue;
        }
        probe->Update(Record(0, *row, END));
        if (probe->IsAvailable()) {
            rows.push_back(row);
        }
    }
    return rows;
}

nlohmann::ordered_json Section(int changedEvery)
{
    const auto rows = OrdinaryRows();
    nlohmann::ordered_json section = nlohmann::ordered_json::object();
    for (int id = 1; id <= OFFERS; ++id) {
        if (changedEvery > 0 && id % changedEvery != 0) {
            continue;
        }
        const UserOfferType& row = *rows[static_cast<std::size_t>(id) % rows.size()];
        section[std::to_string(id)] = Record(id, row, END - (changedEvery > 0 ? 60 : 0));
    }
    return section;
}

// The current player, with the game and its event bus, as while the game runs.
class Player {
public:
    Player()
    {
        bench::UseDeviceStore();
        engine::SceneManager::Reset();
        Game::Create();
        EventController::Create();
        Game::Static = std::make_shared<StaticData>();
        Game::User = std::make_shared<UserData>();
        Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), "me");
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
    }
    ~Player() { Game::User.reset(); }
};

void ApplyToEmptyList(benchmark::State& state)
{
    bench::QuietApplication();
    Player player;
    const nlohmann::ordered_json section = Section(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto offers = std::make_unique<UserOffers>();
        nlohmann::ordered_json copy = section;
        state.ResumeTiming();
        offers->Update(&copy, false);
        benchmark::DoNotOptimize(offers->All.data());
        state.PauseTiming();
        if (offers->All.size() != static_cast<std::size_t>(OFFERS)) {
            state.SkipWithError("the section did not make an offer of every entry");
            break;
        }
        offers.reset();
        state.ResumeTiming();
    }
}

void ApplyEveryTenthChanged(benchmark::State& state)
{
    bench::QuietApplication();
    Player player;
    UserOffers offers;
    nlohmann::ordered_json first = Section(0);
    offers.Update(&first, false);
    const nlohmann::ordered_json changes = Section(10);
    for (auto _ : state) {
        state.PauseTiming();
        nlohmann::ordered_json copy = changes;
        state.ResumeTiming();
        offers.Update(&copy, false);
    }
    if (offers.All.size() != static_cast<std::size_t>(OFFERS)) {
        state.SkipWithError("the changes added or dropped offers");
    }
}

} // namespace

BENCHMARK(ApplyToEmptyList);
BENCHMARK(ApplyEveryTenthChanged);
