#pragma once
// The game server's rule for the board skin offer ("board_skin"): the payment
// of its bank position (its "data"."pos") puts on its main item ("main_it"),
// a skin of the catalogue's "skins", for the skin's time ("tm", seconds): the
// player's "skins" of the skin's kind ("skin_type") name the skin and its end,
// answered in a "users" section. The position's own items come as for any
// payment.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace devserver {

class BoardSkinOfferRules {
public:
    static constexpr const char* Type = "board_skin";
    using Clock = std::function<std::int64_t()>;

    // `items` is the catalogue's "items.json".
    BoardSkinOfferRules(const Json& items, Clock clock) : _items(items), _clock(std::move(clock)) {}

    // Nothing for a position no board skin offer sells, or a main item that is no skin.
    void Credit(Json& record, std::int64_t position, Json& answer) const;

private:
    const Json& _items;
    Clock _clock;
};

} // namespace devserver
