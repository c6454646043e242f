#pragma once
// Holds back the build animation of an estate object's new level until an
// "unlk_bld" releases it; completes at once.

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class LockBuildSkinAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "lk_bld";
    static constexpr std::string_view NAME = "Вау-эффект лок";
    static constexpr std::string_view DESC = "Действие не дает вау-эффекту проиграться";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;
};
