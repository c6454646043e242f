#pragma once
// Test helper: the windows of the game checks, recording each bank page opened.

#include "User/GameChecksWindows.h"

#include <vector>

namespace test {

class RecordingBankWindows : public GameChecksWindows {
public:
    void OpenBank(BankPage page) override { Banks.push_back(page); }
    std::vector<BankPage> Banks;
};

} // namespace test
