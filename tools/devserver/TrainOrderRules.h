#pragma once
// The game server's rules for the train ("infotrainorders", "trainorderend",
// "trainorderup", "trainorderhelp", "trainorderrwrd", "trainorderdel", a
// friend's "frndtrainhelp" and the train-fill buff's "buffuse") on stored player records. The train lives in the
// record's "tordr" section as the client reads it: wagons of boxes under
// "rail", the per-wagon rewards under "rwrd", the arrival "tm" and the end of
// the stay "etm"; help requests live in "wish"/"train". Every train is made
// here from the farm's products ("items.json" of type "silos" or "shed"); the
// next one arrives after the level's "trainorderdata" "idle_tm" wait, priced
// for an early arrival by its "in_it" crystals. A refused command changes
// nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class TrainOrderRules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;

    struct Catalogue {
        const Json& Items;    // "items.json"
        const Json& Levels;   // "levels.json"
        const Json& Settings; // "sett.json"
    };

    TrainOrderRules(Catalogue catalogue, Clock clock);

    // Gives a record without a train its first one, at the station now.
    void FillTrain(Json& record) const;

    Json Info(Json& record, const Json& request) const;
    Json FillBox(Json& record, const Json& request) const;
    Json SpeedUp(Json& record, const Json& request) const;
    Json AskHelp(Json& record, const Json& request) const;
    Json TakeReward(Json& record, const Json& request) const;
    Json Remove(Json& record, const Json& request) const;
    // A train-fill buff fills the first open box of the train at the station,
    // once per stay: the train is marked as having used its buff.
    Json FillByBuff(Json& record) const;
    // The helper fills a box of the owner's train that the owner asked help for.
    Json HelpFriend(Json& helper, Json& owner, const Json& request) const;

    static constexpr int WAGONS = 3;
    static constexpr int BOXES_PER_WAGON = 3;
    static constexpr std::int64_t STAY_SECONDS = 8 * 3600;

private:
    // A train of fresh boxes with the same wagon and box ids, arriving at `arriveAt`.
    Json NewTrain(std::int64_t arriveAt) const;
    // The box the request's "id" names (a copy), or none with the error set.
    static std::optional<Json> BoxOf(const Json& record, const Json& request, std::string& error);
    static Json& BoxAt(Json& record, std::int64_t boxId);
    // Completed wagons of the train, in wagon order.
    static int CompletedWagons(const Json& train);
    bool AtStation(const Json& train) const;
    // Pays for a box from `payer`: a ticket, an advert, or the box's items.
    std::optional<std::string> PayForBox(Json& payer, const Json& box, const Json& request, bool advertAllowed) const;
    // The level's "trainorderdata" block for the player's level, the first level's when it has none.
    const Json& OrderData(const Json& record) const;
    int SpeedUpPrice(const Json& record) const;
    // The next train after the wait, whose help requests start again.
    void BringNextTrain(Json& record) const;
    static Json Answer(const Json& record, bool withTrain, bool withWishes);

    std::vector<std::int64_t> _products;
    // 0 when the catalogue has no train ticket.
    std::int64_t _ticketId;
    const Json& _levels;
    int _helpMax;
    Clock _clock;
};

} // namespace devserver
