#pragma once
// The panda-cookie counter: a pop-in counter that switches to whichever of the
// four cookies is dropping and shows its live count.

#include "UI/HUD/HudPopInCounter.h"

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"

#include <memory>

namespace engine {
class Image;
class Text;
} // namespace engine

class Item;
struct ItemCount;

class PandaCookieDisplay : public HudPopInCounter {
public:
    // Set on the template.
    engine::Handle<engine::Image> _itemImage;
    engine::Handle<engine::Text> _textField;

    // Starts on the first cookie.
    void Init();
    void SetItem(std::shared_ptr<Item> item);
    const std::shared_ptr<Item>& DisplayedItem() const { return _displayedItem; }

protected:
    void Start() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnDropStart(const ItemCount& itemCount);
    void OnDropFinish(const ItemCount& itemCount);
    void Unsubscribe();

    std::shared_ptr<Item> _displayedItem;
    std::shared_ptr<engine::ReactiveProperty<int>> _count;
    engine::Disposable _itemCountSubscribe;
    engine::Disposable _dropStart;
    engine::Disposable _dropFinish;
};
