#pragma once
// The data of a forest board game (the forest event's current game, the party
// forest). Only what the sounds read is declared so far.

#include <memory>
#include <string>
#include <vector>

class Item;

class IForestGameData {
public:
    virtual ~IForestGameData() = default;

    // The running forest game's type, the prefix of its sound names.
    virtual std::string EventName() const = 0;
    virtual bool IsHalloween() const = 0;
    // The boost items in order: first, second, third boost.
    virtual std::vector<std::shared_ptr<Item>> AllBoosts() const = 0;
};
