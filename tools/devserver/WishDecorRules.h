#pragma once
// The game server's rules for the wish decors (the wish tree, the running
// wheel) on a stored player record. A decor lives under "wish_tree"/<area>/<id>
// ("etm" the end of the decor, "tm" the end of the gift cycle, "box" the boxes
// by key with their gift "it", "selected" the picked key as text, "" for none).
// "wish_tree_select" picks a box ("box", -1 takes the pick back; a new pick
// replaces the old one) while the decor and its cycle run; "wish_tree_restart"
// gives the picked gift once the cycle or the decor is over, twice for a box
// with an advert point ("ad") when a watched advert comes with the command,
// and starts the next cycle while the decor runs.
// Each is answered with the player's items and the decor; a refused command
// changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace devserver {

class WishDecorRules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;
    // The length of a new gift cycle; it never runs past the decor's end.
    static constexpr std::int64_t CYCLE_SECONDS = 4 * 60 * 60;

    explicit WishDecorRules(Clock clock) : _clock(std::move(clock)) {}

    Json Select(Json& record, const Json& request) const;
    Json Restart(Json& record, const Json& request) const;

private:
    // The decor the request names ("areaid", "id"); none when the record has none.
    static Json* DecorOf(Json& record, const Json& request);
    // The player's items and the decor, as an answer's changed player.
    static Json Answer(const Json& record, const Json& request, const Json& decor);

    Clock _clock;
};

} // namespace devserver
