#pragma once
// A hint with a title, a description and one item counter per entry, with its
// pointer corner at the bottom or at the top. A refill replaces the counters
// it made before.

#include "Static/Items/ItemCount.h"
#include "UI/Hints/HintGeneric.h"
#include "UI/Hints/HintViews.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

class ItemCountsHint : public HintGeneric<std::tuple<std::string, std::string, std::vector<ItemCount>>> {
public:
    enum class CornerPos { Bottom = 0, Up = 1 };

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;
    engine::Handle<engine::GameObject> counters;
    std::optional<engine::Template> counter;
    engine::Handle<engine::GameObject> bottomCorner;
    engine::Handle<engine::GameObject> upCorner;
    CornerPos defaultCornerPosition = CornerPos::Bottom;

    // (title, description, item counts)
    void SetData(std::tuple<std::string, std::string, std::vector<ItemCount>> data) override;
    void SetupCornerPosition(CornerPos position);
    const HintViews::Counters& Views() const { return _views; }

private:
    HintViews::Counters _views;
};
