#pragma once
// The counter badge of a boost's pull: "x" and the value gathered so far,
// growing as the pulled items arrive, then one flight to the counter with all
// of them. Destroyed after its flight, never pooled.

#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

class SubmarineGameItem;
class SubmarineGameItemsContainer;

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

class SubmarineGameBoostHelperItem : public engine::Component {
public:
    // A copy of the controller's badge template under the player container.
    static SubmarineGameBoostHelperItem* Of(const std::string& helperType, SubmarineGameItemsContainer& itemsContainer);

    const std::string& ItemType() const { return _helperType; }
    int Count() const { return _count; }

    void Init(const std::string& helperType, SubmarineGameItemsContainer& itemsContainer);
    void AddItem(SubmarineGameItem& item, engine::Promise<void> animCompleteDeferred);
    void OnAnyResolve(SubmarineGameItem& item);
    void UpdateCount(int count);
    void Show();
    engine::Promise<void> RunAnim();

    // Set with the layout.
    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::Text* _text = nullptr;

protected:
    void OnDestroy() override;

private:
    // One more gathered item has arrived with its value.
    void Arrived(int value);

    std::string _helperType;
    SubmarineGameItemsContainer* _itemsContainer = nullptr;
    SubmarineGameItem* _mainItem = nullptr;
    std::vector<engine::Handle<SubmarineGameItem>> _items;
    std::vector<engine::Promise<void>> _animPromises;
    int _count = 0;
    int _completedCount = 0;
    bool _isRun = false;
    bool _showed = false;
    std::vector<engine::Tween> _tweens;
};
