#pragma once
// The game server's rules for the car-order board ("carorderend2",
// "carorderdel2", "carorderup2", "carorderrwrd2") on a stored player record.
// The board lives in the record's "cordr2" section: "orders" by slot id, and
// "reward" while the car brings back the reward of the last sent order. Every
// order is made here from the catalogue's car-order sources ("carorders.json")
// and the farm's products ("items.json" of type "silos" or "shed"), so a sent
// or deleted order is replaced by the next one after the level's "deltm" wait.
// A refused command changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class CarOrderRules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;

    struct Catalogue {
        const Json& Sources; // "carorders.json"
        const Json& Items;   // "items.json"
        const Json& Levels;  // "levels.json"
    };

    CarOrderRules(Catalogue catalogue, Clock clock);

    // Gives a record without a board its first orders, ready at once.
    void FillBoard(Json& record) const;

    Json Send(Json& record, const Json& request) const;
    Json Remove(Json& record, const Json& request) const;
    Json SpeedUp(Json& record, const Json& request) const;
    Json TakeReward(Json& record, const Json& request) const;

private:
    static constexpr int SLOTS = 3;

    // The order after `previous` in the slot: the next source, its product and prize.
    Json NextOrder(int slotId, const Json& previous, std::int64_t readyAt) const;
    // A copy of the slot the request's "id" names (writing the record moves its
    // members), or none with the error set.
    std::optional<Json> SlotOf(const Json& record, const Json& request, std::string& error) const;
    // The same, refused while the slot waits for its next order.
    std::optional<Json> OfferedSlot(const Json& record, const Json& request, std::string& error) const;
    // The level's "carorderdata" block for the player's level, the first level's when it has none.
    const Json& OrderData(const Json& record) const;
    int SpeedUpPrice(const Json& record, const Json& slot) const;
    // The answer: the player's items whole and the board's changed slot (and reward).
    static Json Answer(const Json& record, int slotId, bool withReward);

    std::vector<std::int64_t> _sources;
    std::vector<std::int64_t> _products;
    const Json& _levels;
    Clock _clock;
};

} // namespace devserver
