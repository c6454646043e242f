#pragma once
// The chat button: opens the chat screen, and its mark counts what is new in
// the player's chat ("!" for a mark without a count, "99+" above 99).

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "UI/ControlElements/BasicButtonWithAlarm.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace engine {
class Text;
} // namespace engine

class ChatAlarmController : public BasicButtonWithAlarm {
public:
    static constexpr int MAX_SHOWN = 99;

    engine::Handle<engine::Text> countText;

    void Init();
    // Nothing without a chat.
    void CheckAlarm();
    // The mark's text for a count.
    static std::string CountLabel(int total);

protected:
    void OnDestroy() override;

private:
    void OnWishesUpdated(const GameEvents::UsersWishesUpdated&) { CheckAlarm(); }
    EventController::EventDelegate<GameEvents::UsersWishesUpdated> WishesListener();
    void Detach();

    bool _listensToWishes = false;
    std::vector<engine::Disposable> _subs;
};
