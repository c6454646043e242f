#pragma once
// The game server's rule for "story_beagle" on a stored player record: the
// chest the beagle dug up on a story island ("maps"/<area>/"beagle": "xy" the
// chest cell, "open_time", "open_it" the price of opening at once,
// "open_adp_id" the advert point that opens it, "rits" its items). The chest
// opens once its time has come, for its price, or for its advert; the player
// gets its items and the chest cell is cleared. A refused command changes
// nothing and gets the error answer.
// The farm's beagle offer is a "beagle" entry of the record's "action"
// section: "actionrwrs" with "buy" buys it for its "price" and gives it a
// chest cell ([0, 0]: the client digs 7 or more steps from the dog) that opens
// by itself CHEST_OPEN_SECONDS later; "actionrwrs" without "buy" opens that
// chest like the island's and gives its "rits2" and its entities ("rentity").
// "beagle_free" {"aid"} gives the dog while the offer's "free" is set and it
// is not bought; a store purchase of its "pos" buys it too (OfferPaymentRules).

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace devserver {

class BeagleRules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;

    explicit BeagleRules(Clock clock) : _clock(std::move(clock)) {}

    static constexpr std::int64_t CHEST_OPEN_SECONDS = 4 * 3600;

    Json TakeReward(Json& record, const Json& request) const;
    // Whether the request's "aid" names a beagle offer of the player.
    static bool IsOfferCommand(const Json& record, const Json& request);
    // "actionrwrs" of a beagle offer: the purchase with "buy", else the chest.
    Json OfferPrize(Json& record, const Json& request) const;
    Json TakeFreeBeagle(Json& record, const Json& request) const;
    // The dog is bought: a chest cell ([0, 0]) that opens by itself CHEST_OPEN_SECONDS after `now`.
    static void MarkBought(Json& offer, std::int64_t now);

private:
    Json BuyOffer(Json& record, Json& offer) const;
    Json TakeOfferChest(Json& record, Json& offer, const Json& request) const;
    // The chest's opening by time, price or advert; an error text when refused.
    std::optional<std::string> OpenChest(Json& record, const Json& chest, const Json& request, const char* command) const;

    Clock _clock;
};

} // namespace devserver
