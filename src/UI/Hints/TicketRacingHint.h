#pragma once
// A race ticket: its name and its advanced description.

#include "UI/Hints/HintGeneric.h"

#include "engine/scene/Handle.h"

#include <memory>

class Item;

namespace engine {
class Text;
} // namespace engine

class TicketRacingHint : public HintGeneric<std::shared_ptr<Item>> {
public:
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;

    void SetData(std::shared_ptr<Item> data) override;
};
