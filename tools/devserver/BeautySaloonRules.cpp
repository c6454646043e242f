/*
 * Runs the rounds of a board game kept inside a party offer. Save stores the board after a move
 * and can be repeated while no wait runs; End pays for the stored board, deals a new one and
 * starts the wait; SpeedUp ends the wait early for a price. The three share the offer's section,
 * where "tm" later than the clock blocks Save and End and is what SpeedUp requires. Tile kinds,
 * board size and the move item come from the catalogue, which is held by reference and must
 * outlive the rules object.
 */
#include "tools/devserver/BeautySaloonRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/PartyRules.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <string>

namespace devserver {

namespace {

// The salon commands name the party under "id" while PartyRules looks for "aid", so the id is
// passed on in a small request of its own.
Json* SaloonParty(Json& record, const Json& request)
{
    const auto id = IntegerField(request, "id");
    return id ? PartyRules::PartyOffer(record, Json{{"aid", *id}}) : nullptr;
}

Json& SaloonSection(Json& offer)
{
    Json& section = offer["beauty_saloon"];
    if (!section.is_object()) {
        section = Json::object();
    }
    return section;
}

Json SaloonAnswer(const Json& record, const Json& offer)
{
    return PartyRules::PartyAnswer(record, Json{{"aid", IntegerField(offer, "id").value_or(0)}}, offer);
}

// A missing "tm" counts as 0, so no wait runs; the wait is also over in the very second that "tm"
// names.
bool IsSaloonWaiting(const Json& section, std::int64_t now) { return IntegerField(section, "tm").value_or(0) > now; }

} // namespace

Json BeautySaloonRules::Save(Json& record, const Json& request) const
{
    Json* offer = SaloonParty(record, request);
    if (offer == nullptr) {
        return ErrorAnswer("party_beauty_saloon: no party offer");
    }
    Json& section = SaloonSection(*offer);
    const std::int64_t now = _clock();
    if (IsSaloonWaiting(section, now) || HeldItems::Count(record, MoveItem()) < 1) {
        return ErrorAnswer("party_beauty_saloon: the next game is not due, or no move is held");
    }
    const auto found = request.find("field");
    if (found == request.end() || !found->is_array() || static_cast<std::int64_t>(found->size()) != Squares()) {
        return ErrorAnswer("party_beauty_saloon: \"field\" is not a list of the board's squares");
    }
    for (const Json& tile : *found) {
        // 0 is an empty square and has to be let through separately, since Kind returns null for
        // it as for an unknown tile.
        if (!tile.is_number_integer() || (tile.get<std::int64_t>() != 0 && Kind(tile.get<std::int64_t>()) == nullptr)) {
            return ErrorAnswer("party_beauty_saloon: \"field\" holds a tile of no kind");
        }
    }
    // Has to be counted before the stored board is overwritten below. If the stored board has 1
    // max tile and the new one 3, the gain is 2 and a "reward" of 0 to 2 passes. If the count
    // falls from 3 to 1, the gain is -2 and the limit is held at 0, so a move that reports no
    // reward is still accepted.
    const std::int64_t gained = MaxTiles(*found) - MaxTiles(ArrayField(section, "field"));
    const std::int64_t reward = IntegerField(request, "reward").value_or(0);
    if (reward < 0 || reward > std::max<std::int64_t>(0, gained)) {
        return ErrorAnswer("party_beauty_saloon: \"reward\" counts more new max tiles than the board gained");
    }
    // All checks are done by now; from here on the record changes.
    HeldItems::Add(record, MoveItem(), -1);
    section["field"] = *found;
    // A wait that has run out is no longer news to the client.
    section.erase("tm");
    Json& rewards = section["rwrds"];
    if (!rewards.is_array()) {
        rewards = Json::array();
    }
    // Each entry is a copy of the whole "rwrd" list, so "rwrds" is a list of reward lists, which
    // End pays out by position.
    for (std::int64_t k = 0; k < reward; ++k) {
        rewards.push_back(ArrayField(section, "rwrd"));
    }
    return SaloonAnswer(record, *offer);
}

Json BeautySaloonRules::End(Json& record, const Json& request) const
{
    Json* offer = SaloonParty(record, request);
    if (offer == nullptr) {
        return ErrorAnswer("party_beauty_saloon_end: no party offer");
    }
    Json& section = SaloonSection(*offer);
    const std::int64_t now = _clock();
    if (IsSaloonWaiting(section, now)) {
        return ErrorAnswer("party_beauty_saloon_end: the next game is not due");
    }
    const Json& rewards = ArrayField(section, "rwrds");
    std::size_t maxTile = 0;
    for (const Json& tile : ArrayField(section, "field")) {
        const Json* kind = tile.is_number_integer() ? Kind(tile.get<std::int64_t>()) : nullptr;
        if (kind == nullptr) {
            continue;
        }
        HeldItems::AddAll(record, ArrayField(*kind, "reward"), 1);
        // A max tile pays an extra on top of its kind's reward. The first takes "rwrds" entry 0,
        // the second entry 1, and tiles beyond the list take "rwrd": with one entry and two max
        // tiles, the second gets "rwrd".
        if (tile.get<std::int64_t>() == MaxKind()) {
            HeldItems::AddAll(record, maxTile < rewards.size() ? rewards[maxTile] : ArrayField(section, "rwrd"), 1);
            ++maxTile;
        }
    }
    HeldItems::Add(record, MoveItem(), IntegerField(_catalogue, "start_moves").value_or(0));
    // Set only after the old board is paid, together with a new board and an empty reward list, so
    // the same board cannot be paid twice. With the clock at 1000 the next game is due at 15400.
    section["tm"] = now + WAIT;
    section["field"] = NewField();
    section["rwrds"] = Json::array();
    // The client credits the board's rewards and the starting steps itself, the
    // rewards only once they have flown to its counters, after this answer has
    // come: counts sent here would be added to twice.
    Json answer = SaloonAnswer(record, *offer);
    RecordLookups::ChangedUser(answer, record).erase("items");
    return answer;
}

Json BeautySaloonRules::SpeedUp(Json& record, const Json& request) const
{
    Json* offer = SaloonParty(record, request);
    if (offer == nullptr) {
        return ErrorAnswer("party_beauty_saloon_speedup: no party offer");
    }
    Json& section = SaloonSection(*offer);
    const Json* price = ObjectField(section, "speed_up");
    const Json prices = price != nullptr ? Json::array({*price}) : Json::array();
    // Without a "speed_up" price the wait cannot be shortened at all, so a missing price refuses
    // instead of counting as free.
    if (!IsSaloonWaiting(section, _clock()) || price == nullptr || !HeldItems::HoldsAll(record, prices)) {
        return ErrorAnswer("party_beauty_saloon_speedup: no wait runs, or the price is short");
    }
    HeldItems::AddAll(record, prices, -1);
    section.erase("tm");
    return SaloonAnswer(record, *offer);
}

std::int64_t BeautySaloonRules::MoveItem() const
{
    const Json* move = ObjectField(_catalogue, "move");
    return move != nullptr ? IntegerField(*move, "item").value_or(0) : 0;
}

// The highest tile kind is the largest key of "cells". The keys are compared as numbers because
// text order would put "10" before "2". They must be numeric, as std::stoll throws on other text.
std::int64_t BeautySaloonRules::MaxKind() const
{
    std::int64_t max = 0;
    if (const Json* cells = ObjectField(_catalogue, "cells")) {
        for (const auto& [key, kind] : cells->items()) {
            max = std::max<std::int64_t>(max, std::stoll(key));
        }
    }
    return max;
}

const Json* BeautySaloonRules::Kind(std::int64_t id) const
{
    const Json* cells = ObjectField(_catalogue, "cells");
    return cells != nullptr && id > 0 ? ObjectField(*cells, std::to_string(id)) : nullptr;
}

std::int64_t BeautySaloonRules::Squares() const
{
    return IntegerField(_catalogue, "sizex").value_or(0) * IntegerField(_catalogue, "sizey").value_or(0);
}

int BeautySaloonRules::MaxTiles(const Json& field) const
{
    int count = 0;
    for (const Json& tile : field) {
        count += tile.is_number_integer() && tile.get<std::int64_t>() == MaxKind() ? 1 : 0;
    }
    return count;
}

// The choice is not random: the kind with the highest "probability" goes on the first and the last
// square and the rest stay 0. On a board of 4 by 5 these are squares 0 and 19. On a tie the kind
// met first stays, and if no kind has a probability above 0 the board is dealt empty.
Json BeautySaloonRules::NewField() const
{
    std::int64_t likeliest = 0;
    double best = 0;
    if (const Json* cells = ObjectField(_catalogue, "cells")) {
        for (const auto& [key, kind] : cells->items()) {
            const auto chance = kind.find("probability");
            if (chance != kind.end() && chance->is_number() && chance->get<double>() > best) {
                best = chance->get<double>();
                likeliest = std::stoll(key);
            }
        }
    }
    Json field = Json::array();
    for (std::int64_t square = 0; square < Squares(); ++square) {
        field.push_back(square == 0 || square == Squares() - 1 ? likeliest : 0);
    }
    return field;
}

} // namespace devserver
