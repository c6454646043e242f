#pragma once
// A bubble over a storage item that can be sold for experience: its name and
// description, an amount chosen with plus and minus (held down they repeat)
// and a sell button with the experience the amount gives. The amount follows
// the player's stock while the bubble lives.

#include "Static/Items/ItemCount.h"
#include "UI/Hints/HintGeneric.h"

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>

class BasicButton;
class Item;
class LongPressButton;

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class ItemProductionExpSellHintBubble : public HintGeneric<std::shared_ptr<Item>> {
public:
    using Exchange = std::function<void(const ItemCount& itemCount, engine::Vector3 dropPoint)>;

    engine::Handle<engine::GameObject> _background;
    engine::Handle<engine::Text> _resultName;
    engine::Handle<engine::Text> _resultDesc;
    engine::Handle<engine::Image> _itemImage;
    engine::Handle<engine::Text> _itemCount;
    engine::Handle<BasicButton> _itemsAmountInc;
    engine::Handle<BasicButton> _itemsAmountDec;
    engine::Handle<LongPressButton> _itemsAmountIncLong;
    engine::Handle<LongPressButton> _itemsAmountDecLong;
    engine::Handle<engine::GameObject> _buttonsContainer;
    engine::Handle<engine::Text> _sellText;
    engine::Handle<engine::Text> _sellCount;
    engine::Handle<BasicButton> _sellBtn;
    // Trades the pieces for experience flying from the drop point; the
    // player's items do it, and tests watch it.
    Exchange ExchangeForExp;

    void SetData(std::shared_ptr<Item> data) override;
    // Replaces the description after filling.
    void SetCustomText(const std::string& value);
    void ChangeItemAmount(int countNew);
    void UpdateMaxCount(int maxCount);
    void OnSellClick();
    int LastCount() const { return _lastCount; }
    int MaxCount() const { return _maxCount; }

protected:
    void OnOnDestroy() override;

private:
    void WatchStock(const Item& item);
    void ListenToButtons();
    void UpdateText();
    void UpdateButtons();
    void RebuildSellButtonLater();
    void LoadPicture(const std::shared_ptr<Item>& item);

    int _lastCount = 0;
    int _maxCount = 0;
    engine::Disposable _stock;
    engine::CompositeDisposable _buttons;
};
