#pragma once
// The help of the coin box: the same pages over its six animal pens.

#include "UI/Screens/Offers/Moneybox/MoneyboxHelpWindow.h"

class MoneyboxCoinHelpWindow : public MoneyboxHelpWindow {
public:
    static MoneyboxCoinHelpWindow* Of(
        const std::string& personPath, const std::vector<int>& contents, const std::vector<std::string>& titles);

protected:
    std::string HeadingKey() const override;
};
