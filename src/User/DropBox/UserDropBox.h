#pragma once
// The drop boxes the server grants the current player ("dbox": kind -> flag)
// and the opening of one. A kind stays available until a "dbox" part says otherwise.

#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"

#include <array>
#include <map>

class UserDropBox {
public:
    static constexpr int LEVEL_UP = 1;
    static constexpr std::array<int, 3> RATING{2, 3, 4};
    static constexpr int AUCTION_BACK = 5;

    bool IsAvailable(int kind) const;
    // Kinds absent from the part keep their flags; none changes nothing.
    void Update(const engine::json::OrderedMap<int, bool>* part);
    // Sends "dropbox" awaited and applies its answer; rejected, with nothing
    // sent, for a kind that is not available.
    engine::Promise<void> GetDropBox(int kind);

    std::map<int, bool> Available;
    // Raised after every applied part.
    engine::Event<> OnUpdate;
};
