/*
 * Reads the teletype offer, draws its place in the feed and hands over the bought item. Update
 * fills the fields that GetReward later uses. PositionFor takes its random source as an argument,
 * so the draw can be run on chosen numbers.
 */
#include "User/Offers/UserOfferTeletype.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferTeletype.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

namespace {

double UniformDraw()
{
    // One engine serves all the offers; it is seeded once, on the first draw.
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

} // namespace

UserOfferTeletype::UserOfferTeletype(int id) : UserOffer(id), Random(UniformDraw) {}

int UserOfferTeletype::PositionFor(const RandomSource& random)
{
    const double r = random();
    // The bounds are cumulative: 70% of draws give place 0, the next 15% place 1, the next 10%
    // place 4 and the last 5% fall through.
    if (r < 0.7) {
        return 0;
    }
    if (r < 0.85) {
        return 1;
    }
    if (r < 0.95) {
        return 4;
    }
    // The rest spreads evenly over 6 to 11; the second draw picks the place.
    const int step = static_cast<int>(std::floor(random() * 6));
    // A second draw of 0.5 gives step 3 and place 9. The clamp keeps a source that returns 1.0 at
    // place 11 instead of 12.
    return 6 + std::clamp(step, 0, 5);
}

void UserOfferTeletype::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerOfferTeletype>(data);
    // Values missing from the record keep what they had; only the position below is handled
    // otherwise.
    price = record.Its.value_or(price);
    oldPrice = record.Oits.value_or(oldPrice);
    resultItem = record.Rits.value_or(resultItem);
    animal = record.Animal.value_or(animal);
    sale = record.Sale.value_or(sale);
    position = record.Position ? *record.Position : PositionFor(Random);
}

engine::Promise<ItemCount> UserOfferTeletype::GetReward()
{
    UserData* user = Game::User.get();
    if (user != nullptr && user->Items != nullptr) {
        user->Items->AddItems({resultItem});
    }
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::make_shared<OfferGetPrizeOperation>(Id)).Done();
    }
    TimeEnd = 0;
    // Already resolved on return: it does not wait for the server's answer to the prize command.
    return engine::Promise<ItemCount>::Resolved(resultItem);
}
