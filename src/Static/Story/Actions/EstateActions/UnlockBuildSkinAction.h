#pragma once
// Releases the build animations held back by an "lk_bld"; completes at once.

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class UnlockBuildSkinAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "unlk_bld";
    static constexpr std::string_view NAME = "Вау-эффект анлок";
    static constexpr std::string_view DESC = "Действие дает вау-эффекту проиграться";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;
};
