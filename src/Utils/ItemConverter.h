#pragma once
// The JSON converter of members that hold a catalogue item: written as the
// item's id, read back as the item of that id in Game.Static.Items. An id the
// catalogue does not know, or no catalogue at all, reads as no item; no item
// is written as null.
//   engine::json::Field("th_it", &Battlepass::ThresholdItem).With(ItemConverter{})

#include "engine/json/Node.h"
#include "engine/json/ReadContext.h"
#include "engine/json/Value.h"

#include <memory>

class Item;

struct ItemConverter {
    bool Read(const engine::json::Node& node, std::shared_ptr<Item>& out, engine::json::ReadContext& context) const;
    void Write(const std::shared_ptr<Item>& item, engine::json::Value& out) const;
};
