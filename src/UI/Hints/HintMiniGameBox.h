#pragma once
// The hint over a mini-game reward box, key pack or top-reward title: the
// first four of its items, then its entity.

#include "UI/Hints/HintGeneric.h"
#include "UI/Hints/HintMiniGameBoxData.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine

class HintMiniGameBox : public HintGeneric<HintMiniGameBoxData> {
public:
    static constexpr int MAX_ITEMS = 4;

    void SetData(HintMiniGameBoxData data) override;
    // The entries made by the last fill, in order.
    const std::vector<engine::Handle<engine::GameObject>>& Entries() const { return _entries; }

    engine::Handle<engine::GameObject> itemsContainer;
    std::optional<engine::Template> itemTemplate;
    std::optional<engine::Template> entityTemplate;

private:
    std::vector<engine::Handle<engine::GameObject>> _entries;
};
