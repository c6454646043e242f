#pragma once
// The game server's rules for the buff commands ("buffputstore",
// "buffactivation", "bufftrash", "buffstoretrash", "buffactivetrash") on a
// stored player record. The player's buffs live in the record's "buff"
// section ("store": buff item ids in place order, "active": {"id", "cnt",
// "tm"} of the running buffs). Each command is checked against the record,
// the items catalogue ("buffs") and the settings ("buff_store_slots",
// "buff_active_slots", "buff_store_price", "buff_active_price"), paid in
// crystals where a place is bought, applied, and answered with the player's
// items and buffs; a refused command changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <cstddef>
#include <string_view>
#include <utility>

namespace devserver {

class BuffRules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;

    struct Catalogue {
        const Json& Items;    // "items.json"
        const Json& Settings; // "sett.json"
    };

    BuffRules(Catalogue catalogue, Clock clock) : _catalogue(catalogue), _clock(std::move(clock)) {}

    // Into the next place, or into place "n" (from 1) in place of the buff there.
    Json PutToStore(Json& record, const Json& request) const;
    Json Activate(Json& record, const Json& request) const;
    Json TrashHeld(Json& record, const Json& request) const;
    Json TrashStored(Json& record, const Json& request) const;
    Json TrashActive(Json& record, const Json& request) const;
    // The request's "id" names a running buff of that catalogue "buff_type".
    bool IsActiveOfType(const Json& record, const Json& request, std::string_view type) const;

private:
    const Json* Buff(std::int64_t itemId) const;
    std::int64_t CrystalsId() const;
    int Setting(std::string_view key) const;
    // The price of place `place` from a table keyed by place number; none when the table has none.
    std::int64_t PlacePrice(std::string_view table, std::size_t place, bool& known) const;
    // Takes the crystals of a bought place; false, with nothing taken, when the player cannot pay.
    bool PayForPlace(Json& record, std::string_view table, std::size_t place) const;
    // The buff section with the running buffs that have ended dropped.
    Json BuffsOf(const Json& record) const;
    static Json Accept(Json& record, Json buffs);

    Catalogue _catalogue;
    Clock _clock;
};

} // namespace devserver
