#pragma once
// A hint with a title and one item counter per entry, each made from the
// counter resource under the counters' parent. A refill (a change of
// language) replaces the counters it made before, so none pile up.

#include "Static/Items/ItemCount.h"
#include "UI/Hints/HintGeneric.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class ItemCountView;

namespace engine {
class GameObject;
class Text;
} // namespace engine

class ItemCountHint : public HintGeneric<std::pair<std::string, std::vector<ItemCount>>> {
public:
    engine::Handle<engine::Text> title;
    engine::Handle<engine::GameObject> counters;
    std::optional<engine::Template> counter;

    void SetData(std::pair<std::string, std::vector<ItemCount>> data) override;
    const std::vector<engine::Handle<ItemCountView>>& Views() const { return _views; }

private:
    std::vector<engine::Handle<ItemCountView>> _views;
};
