#pragma once
// A bubble with an item's name and either where to get it or what it is
// needed for; without that text only the name shows.

#include "UI/Hints/ItemHintBubble.h"

class ItemDescriptionHintBubble : public ItemHintBubble {
public:
    void SetData(std::shared_ptr<Item> data) override;
    void SetData(std::shared_ptr<Item> item, bool needWhereCanGet);

private:
    bool _needWhereCanGet = false;
};
