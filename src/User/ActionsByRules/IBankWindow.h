#pragma once
// What the bank rule needs of the bank window: the bank it shows.

class IBankWindow {
public:
    enum class BankType { Money = 0, Crystal = 1 };

    virtual ~IBankWindow() = default;

    virtual BankType WindowBankType() const = 0;
};
