#pragma once
// The party forest's tools view: the free pack, the packs sold for items and
// the real-money pack, one item each, made from the three templates.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <optional>
#include <vector>

class PartyForestToolsItem;
class PartyForestWindow;
class UserPartyForest;

namespace engine {
class GameObject;
}

class PartyForestToolsView : public engine::Component {
public:
    // Set with the layout.
    engine::GameObject* itemsContainer = nullptr;
    std::optional<engine::Template> freeItem;
    std::optional<engine::Template> buyItem;
    std::optional<engine::Template> realItem;

    void Init(PartyForestWindow* window);
    // Every second.
    void OnTimer();
    const std::vector<PartyForestToolsItem*>& AllItems() const { return _allItems; }

private:
    std::vector<PartyForestToolsItem*> _allItems;
    PartyForestWindow* _window = nullptr;
    UserPartyForest* _forest = nullptr;
};
