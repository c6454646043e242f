#pragma once
// The items a party mini-game lacks: the mini-game window's missing items, its
// searches and its buy-all for crystals, named by the party mini-game's type.

#include "UI/Screens/MiniGame/MiniGameNotEnoughWindow.h"

#include <functional>
#include <string>
#include <vector>

class PartyMiniGameNotEnoughWindow : public MiniGameNotEnoughWindow {
public:
    // Over the open windows, nothing minimised; nothing when refused.
    static void Of(std::string gameType, std::vector<ItemCount> needItems, std::string title, std::string desc,
        std::function<void()> onClose, bool needSearch);

    std::string ClassName() const override { return "PartyMiniGameNotEnoughWindow"; }
    std::string GameType() const override { return _gameType; }

    void Init(std::string gameType, std::vector<ItemCount> needItems, std::string title, std::string desc,
        std::function<void()> onClose, bool needSearch);

private:
    std::string _gameType;
};
