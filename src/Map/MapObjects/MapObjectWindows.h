#pragma once
// The feature windows that service buildings open by the name of their opener
// ("NeedLevelWindow.OfMarket"), and the reward window of a map object's drop. A name that no
// window answers to is logged and refused, and the promise of its close resolves at once, so no
// chain waits on a window that is not there. A test may replace the service.

#include "engine/core/Promise.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class MapObjectSpeedupHouse;
struct ItemCount;

class MapObjectWindows {
public:
    virtual ~MapObjectWindows() = default;

    static MapObjectWindows& Instance();
    // None brings the default back.
    static void SetInstance(std::unique_ptr<MapObjectWindows> windows);

    // Resolved once the window has closed.
    virtual engine::Promise<void> Open(const std::string& window);
    // The reward window listing `items`; resolved once it has closed, at once when nothing counts.
    virtual engine::Promise<void> OpenYouGotItems(const std::vector<ItemCount>& items);
    // The story map at `story` (none: where it was), with or without the pointing hand.
    virtual void ShowStoryMap(const std::optional<std::string>& story, bool pointingHand);
    // The house's upgrade window, every other window closed.
    virtual void OpenBoostUpgradeScreen(MapObjectSpeedupHouse& house);
    // The market over the players of `uids` (the current player's own uid is the current player), opened on `target`.
    virtual void OpenMarketScreen(const std::vector<std::string>& uids, const std::string& target);

private:
    // The workers windows by their opener's name; none for another name.
    static std::optional<engine::Promise<void>> OpenWorkersWindow(const std::string& window);
};
