// The animal-food offers as the farm follows them: 2,000 fields, fish slots,
// production buildings and animal houses each keep the offer that sells their
// feed or boost item, and on every animal-food update each one that holds no
// live offer looks the updated offer up in the player's list and asks it
// whether it sells that item, as the map objects do. Timed: one update of the
// last of 20 offers of 5 positions x 3 variants, and each object's look-up by
// item over all 20 offers (its start on a map).

#include "DeviceStore.h"
#include "QuietApplication.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Map/MapObjects/MapObjectProductionAbstract.h"
#include "Static/Items/Item.h"
#include "Static/StaticData.h"
#include "User/Offers/UserOfferBuyAnimalFood.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int OBJECTS = 2000;
constexpr int OFFERS = 20;
constexpr int POSITIONS = 5;
constexpr int VARIANTS = 3;
// Each offer sells one item per position; the objects' items are spread over
// twice as many items, so half of them find no offer at all.
constexpr int FIRST_ITEM = 1000;
constexpr int SOLD_ITEMS = OFFERS * POSITIONS;

int ItemOf(int offer, int position) { return FIRST_ITEM + offer * POSITIONS + position; }

nlohmann::ordered_json OfferRecord(int offer)
{
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    for (int position = 0; position < POSITIONS; ++position) {
        nlohmann::ordered_json variants = nlohmann::ordered_json::array();
        for (int variant = 0; variant < VARIANTS; ++variant) {
            variants.push_back({{"price", {{"id", 2}, {"cnt", variant + 1}}},
                {"item", {{"id", ItemOf(offer, position)}, {"cnt", 5 * (variant + 1)}}}, {"buy_limit", 2}});
        }
        data[std::to_string(position + 1)] = std::move(variants);
    }
    return {{"id", 700 + offer}, {"type", "animal_food"}, {"tm", GameTime::Now() + 86400}, {"data", std::move(data)}};
}

// The map objects' own look-ups, reached without a map.
struct FarmLookups : MapObjectProductionAbstract {
    using MapObjectProductionAbstract::HeldOffer;
    using MapObjectProductionAbstract::IsStillAvailable;
    using MapObjectProductionAbstract::OfferSelling;
};

// A farm object as it follows the offers: its feed item and the offer it keeps.
class FeedWatcher {
public:
    explicit FeedWatcher(int itemId) : _item(std::make_shared<Item>())
    {
        _item->Id = itemId;
        EventController::AddListener(Listener());
    }
    ~FeedWatcher() { EventController::RemoveListener(Listener()); }
    FeedWatcher(const FeedWatcher&) = delete;
    FeedWatcher& operator=(const FeedWatcher&) = delete;

    void Forget() { Offer = nullptr; }
    void LookUp() { Offer = FarmLookups::OfferSelling(*_item); }

    std::shared_ptr<UserOfferBuyAnimalFood> Offer;

private:
    void OnOfferAnimalUpdate(const UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>& event)
    {
        if (FarmLookups::IsStillAvailable(Offer)) {
            return;
        }
        const auto held = FarmLookups::HeldOffer(event.Offer);
        if (held != nullptr && held->HasItem(*_item)) {
            Offer = held;
        }
    }
    EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>> Listener()
    {
        return {this, &FeedWatcher::OnOfferAnimalUpdate};
    }

    std::shared_ptr<Item> _item;
};

// The current player with 20 animal-food offers, and the farm's 2,000 objects.
class Farm {
public:
    Farm()
    {
        bench::UseDeviceStore();
        engine::SceneManager::Reset();
        Game::Create();
        EventController::Create();
        Game::Static = std::make_shared<StaticData>();
        Game::User = std::make_shared<UserData>();
        Game::User->Offers = std::make_shared<UserOffers>();
        for (int offer = 0; offer < OFFERS; ++offer) {
            Game::User->Offers->All.push_back(UserOffers::CreateOffer(700 + offer, OfferRecord(offer)));
        }
        Watchers.reserve(OBJECTS);
        for (int object = 0; object < OBJECTS; ++object) {
            Watchers.push_back(std::make_unique<FeedWatcher>(FIRST_ITEM + object % (2 * SOLD_ITEMS)));
        }
    }
    ~Farm()
    {
        Watchers.clear();
        Game::User.reset();
    }

    int Holding() const
    {
        int holding = 0;
        for (const auto& watcher : Watchers) {
            holding += watcher->Offer != nullptr ? 1 : 0;
        }
        return holding;
    }

    std::vector<std::unique_ptr<FeedWatcher>> Watchers;
};

void OneAnimalFoodUpdate(benchmark::State& state)
{
    bench::QuietApplication();
    Farm farm;
    UserOffer& last = *Game::User->Offers->All.back();
    const nlohmann::ordered_json record = OfferRecord(OFFERS - 1);
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& watcher : farm.Watchers) {
            watcher->Forget();
        }
        state.ResumeTiming();
        last.Update(record);
    }
    // The last offer sells 5 of the 200 items the objects are spread over.
    if (farm.Holding() != OBJECTS * POSITIONS / (2 * SOLD_ITEMS)) {
        state.SkipWithError("the objects took the wrong offers");
    }
}

void EveryObjectLooksItsOfferUp(benchmark::State& state)
{
    bench::QuietApplication();
    Farm farm;
    for (auto _ : state) {
        for (const auto& watcher : farm.Watchers) {
            watcher->LookUp();
        }
    }
    if (farm.Holding() != OBJECTS / 2) {
        state.SkipWithError("half of the objects' items are on sale");
    }
}

} // namespace

BENCHMARK(OneAnimalFoodUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(EveryObjectLooksItsOfferUp)->Unit(benchmark::kMicrosecond);
