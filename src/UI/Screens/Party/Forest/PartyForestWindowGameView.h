#pragma once
// The party forest window's game view: the shared forest board in its party
// variant and the tool buttons left of it, one a tool, copied from the panel's
// template button.

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/EventHandlers.h"

#include <memory>
#include <optional>
#include <vector>

class ForestBoostOnPanel;
class ForestGame;
class Item;
class PartyForestWindow;

namespace engine {
class GameObject;
} // namespace engine

class PartyForestWindowGameView : public engine::Component, public engine::IPointerClickHandler {
public:
    // Set with the layout.
    ForestGame* forestGame = nullptr;
    engine::GameObject* boostPanel = nullptr;
    // Makes a further tool button of the panel.
    std::optional<engine::Template> boostTemplate;
    // From one tool button to the next.
    engine::Vector2 boostStep;

    std::vector<ForestBoostOnPanel*> BoostsOnPanel;

    void Init(PartyForestWindow* window);
    engine::Promise<void> StartGame();
    void SetNeedHint(bool value) { _isNeedHint = value; }
    bool IsNeedHint() const { return _isNeedHint; }
    // A click on the view's area shows the hint text while it is wanted.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void RemoveItemsListener() { _itemsListener.Dispose(); }

protected:
    void OnDestroy() override;

private:
    PartyForestWindow* _window = nullptr;
    std::vector<std::shared_ptr<Item>> _boostItems;
    bool _isNeedHint = true;
    engine::Disposable _itemsListener;

    void OnItemsUpdated();
};
