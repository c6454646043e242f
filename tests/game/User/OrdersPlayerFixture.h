#pragma once
// A player over a small catalogue, holding the given items, whose level
// checks report to recording bank windows, at a fixed game time, with the
// request manager over the scripted server reading back what it sent.

#include "game/Network/Queries/SentCommandsFixture.h"
#include "game/User/RecordingBankWindows.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class OrdersPlayerFixture : public SentCommandsFixture {
protected:
    static constexpr std::int64_t NOW = 1'700'000'000;

    ~OrdersPlayerFixture() override;

    // Loads `catalogue` (file name and text), gives the player `counts` and
    // sets the game time to NOW.
    void StartPlayer(const std::vector<std::pair<std::string, std::string>>& catalogue, const std::map<int, int>& counts);
    static int Count(int itemId);

    std::shared_ptr<test::RecordingBankWindows> _windows = std::make_shared<test::RecordingBankWindows>();
};
