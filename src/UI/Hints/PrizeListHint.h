#pragma once
// A hint with a list of prizes: a "prize" title and one counter per prize,
// counted with an x. A refill replaces the counters it made before.

#include "Static/Items/ItemCount.h"
#include "UI/Hints/HintGeneric.h"
#include "UI/Hints/HintViews.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

class PrizeListHint : public HintGeneric<std::vector<ItemCount>> {
public:
    engine::Handle<engine::Text> title;
    engine::Handle<engine::GameObject> container;
    std::optional<engine::Template> counter;

    void SetData(std::vector<ItemCount> data) override;
    const HintViews::Counters& Views() const { return _views; }

private:
    HintViews::Counters _views;
};
