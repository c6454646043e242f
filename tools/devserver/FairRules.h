#pragma once
// The game server's rules for the airship fair ("fair2init", "fair2goodssend",
// "fair2speedup", "fair2addcpct", "fair2rwrd", "fair2clrstore") on a stored
// player record. The fair windows live in the record's "fair2_times", the
// player's room in "fair2": capacity "c", the next one "nc" at price "np", the
// end "tm", the players by slot under "data"/"users" (the player's own entry
// has its score "scr", sent units by order "g", the airship's return "gtm", the
// threshold "pb_s"/"pb_s_max"/"pb_rwrd" and the prize mark "r") and the orders
// by id ("o" item, "s" score and "rits" prize per unit). The values come from
// the catalogue's "fair2.json". While the player's airship skin ("skins"
// "airship", until its "tm") runs, a send's goods grow by the skin's item
// buffs ("data" entries of type "item", "prc" percent), item by item. A
// refused command changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

class FairRules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;
    // Hands a server answer to the connections listening on a push channel.
    using Publisher = std::function<void(std::string_view channel, const std::string& message)>;

    struct Catalogue {
        const Json& Fair;  // "fair2.json"
        const Json& Items; // "items.json"
    };

    FairRules(Catalogue catalogue, Clock clock);

    // Room changes go out on the room's channel ("ch") once this is set: each accepted send
    // moves a rival of the room by as many points, as the other players of a real room play on.
    void SetPublisher(Publisher publisher) { _publisher = std::move(publisher); }

    // Joins the running window "tid": a new room, or the one already joined for it.
    Json Enter(Json& record, const Json& request) const;
    // Sends "goods" (order id and units) with the airship that is back.
    Json Send(Json& record, const Json& request) const;
    // Brings the flying airship back for a ticket, for crystals ("c") or free ("tp") when it costs nothing.
    Json SpeedUp(Json& record, const Json& request) const;
    // The fair's rewarded advert point, whose watched advert brings the flying airship back.
    static constexpr std::int64_t ADVERT_POINT = 10;
    // Once that advert is watched: the flight ends, and the answer carries the player's room.
    void AdvertSpeedUp(Json& record, Json& answer) const;
    // Buys the next capacity; "k" names it as the capacity above the starting one.
    Json AddCapacity(Json& record, const Json& request) const;
    // The final prize by place, once, after the fair's end.
    Json TakePrize(Json& record, const Json& request) const;
    // Once after the prize; this server's fair store holds nothing, so nothing else changes.
    Json ClearStore(Json& record, const Json& request) const;

private:
    int Setting(const char* key) const;
    // Crystals to bring the airship back now, in proportion to the flight time left.
    std::int64_t SpeedUpPrice(const Json& self) const;
    Json NewRoom(const Json& record, std::int64_t windowId, std::int64_t endTime) const;
    // The prize merged by item, each grown by the running airship skin's percent for it.
    Json WithSkinBonus(const Json& record, const Json& prize) const;
    // The answer: the player's items and the given part of the room.
    static Json Answer(const Json& record, Json room);
    // The first other slot of the room gains `score`; the change is pushed on the room's channel.
    void PushRivalScore(Json& room, const std::string& selfSlot, std::int64_t score) const;

    const Json& _fair;
    const Json& _items;
    std::int64_t _crystals;
    std::int64_t _coins;
    std::int64_t _ticket;
    std::vector<std::int64_t> _products;
    Clock _clock;
    Publisher _publisher;
};

} // namespace devserver
