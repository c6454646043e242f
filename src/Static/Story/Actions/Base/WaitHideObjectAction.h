#pragma once
// Holds the chain until its location object is hidden.

#include "Static/Story/Actions/Base/WaitShowedStateAction.h"

#include <string_view>

class WaitHideObjectAction : public WaitShowedStateAction {
public:
    static constexpr std::string_view TYPE = "hide";
    static constexpr std::string_view NAME = "Ждать скрытия объекта";
    static constexpr std::string_view DESC = "Ждем, когда объект скроется";

    const ActionType& Type() const override;
    void Check(bool isShowed) override;
};
