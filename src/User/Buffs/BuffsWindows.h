#pragma once
// The windows the buffs open: the info window that explains why a buff cannot
// be activated, and the store-full window for a dropped buff. The buff windows
// are not built yet, so the store-full window is only logged and counts as
// closed at once; tests record the calls by overriding.

#include "engine/core/Promise.h"

#include <memory>
#include <string_view>

class ItemBuff;

class BuffsWindows {
public:
    virtual ~BuffsWindows() = default;

    // The info window titled "attention" with the text key and one "ok" button.
    virtual void OpenNotAvailable(std::string_view textKey);
    // Resolved once the window has closed.
    virtual engine::Promise<void> OpenStoreFull(const std::shared_ptr<ItemBuff>& buff);
};
