#pragma once
// The goods the sawmill has set aside, waiting for the player's choice: move
// them all into the storage buildings (when they fit) or sell them all for
// coins. Until one of the two is taken the window cannot be closed.

#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ButtonText;
class ButtonTextIcon;
class ItemCountView;
class WindowsController;

class SawMillWindow : public AbstractWindow {
public:
    // The clear types of "woodclrstore"; this window never sends the custom one.
    static constexpr int CLEAR_STORE_TO_SALE = 1;
    static constexpr int CLEAR_STORE_TO_STORE_FULL = 2;
    static constexpr int CLEAR_STORE_TO_STORE_CUSTOM = 3;
    static constexpr const char* ITEM_VIEW_PATH = "Windows/SawMillItemView";
    static constexpr float HINT_MAX_WIDTH = 450;

    // Over the open windows, the top one minimised; null when refused.
    static SawMillWindow* Of(std::vector<ItemCount> items);
    static SawMillWindow* Of(WindowsController& windows, std::vector<ItemCount> items);

    std::string ClassName() const override { return "SawMillWindow"; }

    void Init(const std::vector<ItemCount>& items);
    // The coins all the items sell for: their default sell money scaled by the settings' factor, rounded up.
    int GetPrice() const;
    void MoveToStore();
    void SellAndGetMoney();
    // Ignored until the items are moved or sold.
    void Close() override;

    const std::vector<ItemCount>& Items() const { return _items; }
    const std::vector<engine::Handle<ItemCountView>>& ItemViews() const { return _itemViews; }

    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> mainText;
    engine::Handle<ButtonText> shedButton;
    engine::Handle<ButtonTextIcon> sellButton;
    engine::GameObject* itemsContainer = nullptr;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void Show(const std::vector<ItemCount>& items);
    void FillTexts();
    void FillItemViews();
    void OnShedClick();
    void ListenToStorage();
    void StopListening();
    void Finish();

    std::vector<ItemCount> _items;
    std::optional<engine::Template> _itemViewTemplate;
    std::vector<engine::Handle<ItemCountView>> _itemViews;
    engine::Disposable _storageUpdate;
    engine::Disposable _shedClick;
    engine::Disposable _sellClick;
};
