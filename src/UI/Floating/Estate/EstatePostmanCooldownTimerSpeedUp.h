#pragma once
// The postman's rest: its countdown and the crystal button, confirmed by a
// second tap, that calls him back at once.

#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Order.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class ButtonTextIcon;
class EstatePostmanOrderTimer;

class EstatePostmanCooldownTimerSpeedUp : public engine::Component {
public:
    // Set on the template.
    engine::Handle<EstatePostmanOrderTimer> _orderTimer;
    engine::Handle<ButtonTextIcon> _speedUpButton;
    int price = 0;

    // Raised when the player can pay the price; the postman pays.
    engine::Event<> OnSpeedUpAction;
    engine::Event<> OnTimerEndAction;

    void Init(const ServerEstate2Order& order);
    // Without enough crystals the bank opens and nothing is raised.
    void OnGlobalSpeedUpButton();

protected:
    void OnDestroy() override;

private:
    void ShowPrice(const ServerEstate2Order& order);

    engine::Disposable _timerEnd;
};
