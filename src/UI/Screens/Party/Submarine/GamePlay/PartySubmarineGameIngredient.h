#pragma once
// An ingredient of the party run: it carries a catalogue item, fixed by the
// pattern (ManualItemId from 1 up) or drawn from the map's ingredient lists,
// shows its icon and counts that item when collected.

#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameItem.h"

#include <cstdint>
#include <memory>

class Item;

namespace engine {
class Image;
} // namespace engine

class PartySubmarineGameIngredient : public PartySubmarineGameItem {
public:
    static constexpr int TUTOR_SPEED = 5;

    std::string ItemType() const override { return "ingredient"; }
    void OnSpawn() override;

    // None when neither the pattern nor the map gave one.
    const std::shared_ptr<Item>& CarriedItem() const { return _item; }

    // Set with the template.
    engine::Image* image = nullptr;
    std::int32_t ManualItemId = 0;

private:
    std::shared_ptr<Item> _item;
};
