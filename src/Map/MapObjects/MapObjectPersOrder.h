#pragma once
// A visiting character who brings one order to the own farm. A tap opens the
// order panel; handing the items over or sending the character away goes
// through the player's orders, after which the character leaves. Walking in
// and out is the character controller's; here the state only records it.

#include "Map/MapObject.h"

#include <memory>

class AdOptions;
class UserPersOrder;

class MapObjectPersOrder : public MapObject {
public:
    enum class State { IN = 1, STAY = 2, OUT = 3 };

    std::shared_ptr<UserPersOrder> Order;
    State CurrentState = State::IN;

    // The order's reward, the advert's too when one was watched; false when the orders refuse it.
    bool GetReward(const AdOptions* adOptions);
    // Sends the character away without the items; false for an order already gone.
    bool Remove();
    // The character has no alarm bubble of its own yet.
    void RemoveAlarm() {}
    void OnClick() override;
};
