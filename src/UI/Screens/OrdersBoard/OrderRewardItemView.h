#pragma once
// A place on the board's layout that only remembers its order; it draws nothing.

#include "engine/scene/Component.h"

#include <memory>

class UserCarOrder;

class OrderRewardItemView : public engine::Component {
public:
    std::shared_ptr<UserCarOrder> Order;

    void Init(const std::shared_ptr<UserCarOrder>&) {}
    void SetSelected(bool) {}
};
