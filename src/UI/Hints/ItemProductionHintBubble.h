#pragma once
// A bubble with an item's name and where to get it (what it is needed for when
// that is unknown).

#include "UI/Hints/ItemHintBubble.h"

class ItemProductionHintBubble : public ItemHintBubble {
public:
    void SetData(std::shared_ptr<Item> data) override;
    // Replaces the description after filling.
    void SetCustomText(const std::string& value);
};
