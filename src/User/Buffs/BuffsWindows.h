#pragma once
// The windows the buffs open: the info window that explains why a buff cannot
// be activated, and the store-full window for a dropped buff. Tests record the
// calls by overriding.

#include "engine/core/Promise.h"

#include <memory>
#include <string_view>

class ItemBuff;

class BuffsWindows {
public:
    virtual ~BuffsWindows() = default;

    // The info window titled "attention" with the text key and one "ok" button.
    virtual void OpenNotAvailable(std::string_view textKey);
    // Resolved once the window has answered (at once when it cannot open).
    virtual engine::Promise<void> OpenStoreFull(const std::shared_ptr<ItemBuff>& buff);
};
