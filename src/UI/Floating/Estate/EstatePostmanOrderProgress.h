#pragma once
// The row of the postman series' orders: served ones green, the rest red once
// the series' time has run out, hidden while they wait.

#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Order.h"
#include "UI/Floating/Estate/EstatePostmanOrderProgressIndicator.h"

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstddef>
#include <optional>
#include <vector>

class EstatePostmanOrderProgress : public engine::Component {
public:
    using State = EstatePostmanOrderProgressIndicator::State;

    // Set on the template: one per order of the series.
    std::vector<engine::Handle<EstatePostmanOrderProgressIndicator>> _indicators;
    // The postman record shown.
    std::optional<ServerEstate2Order> order;

    // Shows one indicator per order of the record; indicators beyond the
    // series are hidden, orders beyond the indicators are logged.
    void Init(const ServerEstate2Order& record);
    // Moves the row to the top of the panel, then shows the record.
    void MoveUnderAndInit(engine::GameObject& panel, const ServerEstate2Order& record);
    State GetState(std::size_t indicator) const;
    int CurrentIndicatorId() const { return order ? order->OrderNumber - 1 : -1; }
    // Mark the current order with its sound and animation.
    engine::Promise<void> SetCurrentAsSuccess();
    engine::Promise<void> SetCurrentAsFail();

private:
    engine::Promise<void> SetCurrent(State state);
    EstatePostmanOrderProgressIndicator* Indicator(int index) const;
};
