#pragma once
// The walking bomber's window: his information, or the clearing of a bought
// expansion's objects. The pictures come with the window's art; this form
// carries the state it was opened in.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"

#include <memory>
#include <vector>

class MapObjectPresetRemovable;
class UserOfferBomber2;

class OfferBomber2Window : public AbstractWindow {
public:
    enum class State { Info, Clear };

    // Each resolves when the window closes, or at once when it cannot open.
    static engine::Promise<void> OfInfoState(std::shared_ptr<UserOfferBomber2> offer);
    static engine::Promise<void> OfClearState(std::shared_ptr<UserOfferBomber2> offer, std::vector<MapObjectPresetRemovable*> removables);

    State WindowState() const { return _state; }
    const std::shared_ptr<UserOfferBomber2>& Offer() const { return _offer; }
    std::size_t RemovablesCount() const { return _removablesCount; }

private:
    static engine::Promise<void> Open(std::shared_ptr<UserOfferBomber2> offer, State state, std::size_t removablesCount);

    std::shared_ptr<UserOfferBomber2> _offer;
    State _state = State::Info;
    std::size_t _removablesCount = 0;
};
