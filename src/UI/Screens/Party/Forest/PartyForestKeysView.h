#pragma once
// The party forest's keys view: one chest view a chest, the first small, the
// last big and the others medium, opened with keys or premium currency.

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <optional>
#include <string>
#include <vector>

class PartyForestChestView;
class PartyForestWindow;
class UserPartyForest;

namespace engine {
class GameObject;
}

class PartyForestKeysView : public engine::Component {
public:
    static constexpr const char* SMALL_CHEST = "small";
    static constexpr const char* MEDIUM_CHEST = "medium";
    static constexpr const char* BIG_CHEST = "big";

    // Set with the layout.
    engine::GameObject* chestsContainer = nullptr;
    std::optional<engine::Template> chestTemplate;

    void Init(PartyForestWindow* window);
    // Every second.
    void OnTimer();
    const std::vector<PartyForestChestView*>& Chests() const { return _chests; }

private:
    std::vector<PartyForestChestView*> _chests;
    UserPartyForest* _forest = nullptr;
    PartyForestWindow* _window = nullptr;
};
