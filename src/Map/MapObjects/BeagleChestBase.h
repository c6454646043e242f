#pragma once
// What the farm chest and the island chest share: a chest dug up by the
// beagle that stands on ground, its animations, and the tap that opens it,
// or opens its reward window while it is still locked by time. Whoever waits
// for the player to open the chest chains on the current ClickPromise.

#include "Map/MapObject.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Promise.h"

#include <cstdint>
#include <string>

class BeagleChestBase : public MapObject {
public:
    static constexpr const char* BURIED = "buried";
    static constexpr const char* IDLE = "idle";
    static constexpr const char* IDLE_DOWN = "idle_down";
    static constexpr const char* OPEN = "open";

    // Pending; replaced by a fresh pending promise every time it is resolved.
    engine::Promise<void> ClickPromise;

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void OnClick() override;
    // Plays once the content has loaded; resolved then without an animation controller.
    engine::Promise<void> SetAnim(const std::string& anim, bool loop);

protected:
    // Seconds until the chest opens by itself.
    virtual std::int64_t OpenTimeLeft() const = 0;
    // The player paid or watched an advert in the reward window.
    virtual bool IsOpenedInWindow() const = 0;
    // Resolved when the reward window has closed, or at once when it cannot open.
    virtual engine::Promise<void> OpenRewardWindow() = 0;

private:
    void ResolveClick();

    AliveGuard _alive;
};
