#pragma once
// Holds the chain until its location object is shown.

#include "Static/Story/Actions/Base/WaitShowedStateAction.h"

#include <string_view>

class WaitShowObjectAction : public WaitShowedStateAction {
public:
    static constexpr std::string_view TYPE = "show";
    static constexpr std::string_view NAME = "Ждать показа объекта";
    static constexpr std::string_view DESC = "Ждем, когда объект появится";

    const ActionType& Type() const override;
    void Check(bool isShowed) override;
};
