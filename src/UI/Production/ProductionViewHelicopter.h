#pragma once
// The production panel of the estate helicopter: a production view that,
// when a contract without a hint of its own lacks input items, sends the
// player to the postman for telegrams instead of the resources alert.

#include "UI/Production/ProductionView.h"

#include <memory>
#include <string_view>

class ProductionViewHelicopter : public ProductionView {
public:
    static constexpr std::string_view NEED_TELEGRAM_WINDOW = "EstatePostmanNeedTelegramWindow";

    void TryRunContract(std::shared_ptr<::Contract> contract) override;

private:
    // The contract would start but for missing input items, and has no hint to say so.
    bool NeedsTelegrams(const ::Contract& contract) const;
    static void OpenNeedTelegramWindow(int needTelegrams);
};
