#pragma once
// The game server's rules for the party offer's guests, storage and end:
// "story_action_subtask_end" {"aid", "task", "subtask"} takes an open task's
// price ("in_items"), adds its stars to the stage progress and the pass and
// marks it "end"; stars that reach "need_stars" (less those drained since
// "last_calc") bring the main guest for his "time" with his tasks open again,
// and his last task ends his stage; "story_action_upd_store" {"aid"} takes the next level's
// items ("party_store_levels.json") and raises "store_level";
// "story_action_clear_store" {"aid", "items"} removes held party goods and
// pays for them what the client adds: each item's clear price
// ("store_clear_price") while the main timer runs, its coin price
// ("store_money1") after it; "story_action_end" {"id"} disables the party once
// both its timers ("tm", "ctm") are over. A refusal changes nothing.
// A dish bought ("itembuy" of party goods) while the player holds the premium
// production of its kind ("premium_items" of "party.json") brings a star to the
// stage and the pass, as the client counts it when the dish is taken.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace devserver {

class PartyTaskRules {
public:
    using Clock = std::function<std::int64_t()>;

    struct Catalogue {
        const Json& Items;         // "items.json"
        const Json& StorageLevels; // "party_store_levels.json"
        const Json& Party;         // "party.json"
    };

    PartyTaskRules(Catalogue catalogue, Clock clock);

    Json EndSubtask(Json& record, const Json& request) const;
    Json UpgradeStorage(Json& record, const Json& request) const;
    Json ClearStorage(Json& record, const Json& request) const;
    // Whether the end request's "id" names a party offer of the player.
    static bool ServesEnd(const Json& record, const Json& request);
    Json End(Json& record, const Json& request) const;
    // The stars of the premium dishes an accepted "itembuy" bought; the party's
    // offer id when they came, for the room to hear of them.
    std::optional<std::int64_t> AddPremiumDishStars(Json& record, const Json& request) const;
    // Moves the timers of the player's first party offer; the change as a push
    // the client applies, and the party room's channel to push it on (empty
    // without a room). None without a party.
    static std::optional<Json> MoveTimes(Json& record, std::int64_t mainEnd, std::int64_t extraEnd, std::string& channel);

private:
    const Json& _items;
    const Json& _storageLevels;
    const Json& _party;
    Clock _clock;
};

} // namespace devserver
