#pragma once
// The game server's rules for the party offer's guests, storage and end:
// "story_action_subtask_end" {"aid", "task", "subtask"} takes an open task's
// price ("in_items"), adds its stars to the stage progress and the pass and
// marks it "end", and the main guest's last wish in his stage starts star
// collecting again; "story_action_upd_store" {"aid"} takes the next level's
// items ("party_store_levels.json") and raises "store_level";
// "story_action_clear_store" {"aid", "items"} removes held party goods and
// pays for them what the client adds: each item's clear price
// ("store_clear_price") while the main timer runs, its coin price
// ("store_money1") after it; "story_action_end" {"id"} disables the party once
// both its timers ("tm", "ctm") are over. A refusal changes nothing.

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
    };

    PartyTaskRules(Catalogue catalogue, Clock clock);

    Json EndSubtask(Json& record, const Json& request) const;
    Json UpgradeStorage(Json& record, const Json& request) const;
    Json ClearStorage(Json& record, const Json& request) const;
    // Whether the end request's "id" names a party offer of the player.
    static bool ServesEnd(const Json& record, const Json& request);
    Json End(Json& record, const Json& request) const;
    // Moves the timers of the player's first party offer; the change as a push
    // the client applies, and the party room's channel to push it on (empty
    // without a room). None without a party.
    static std::optional<Json> MoveTimes(Json& record, std::int64_t mainEnd, std::int64_t extraEnd, std::string& channel);

private:
    const Json& _items;
    const Json& _storageLevels;
    Clock _clock;
};

} // namespace devserver
