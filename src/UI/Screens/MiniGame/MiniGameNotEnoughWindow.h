#pragma once
// The items a mini-game action lacks: each with its missing count and, when
// asked, a button leading to where it is made, the train or the story object
// that gives it; a double-tapped button buys them all for crystals.

#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BasicButton;
class ButtonTextIcon;
class CurrentMiniGame;
class Item;
class WindowsController;

namespace engine {
class GameObject;
class Text;
} // namespace engine

class MiniGameNotEnoughWindow : public AbstractWindow {
public:
    static constexpr const char* ITEM_TEMPLATE_PATH = "Windows/MiniGameNotEnoughItem";
    static constexpr const char* RAILWAY_STATION = "RailwayStation";
    static constexpr float CAMERA_ZOOM = 3.0f;
    static constexpr float CAMERA_TIME = 0.25f;
    static constexpr float ROW_STEP = 150;

    // Where a search button leads for an item.
    enum class SearchKind { Production, Train, Story };

    // Opens over the open windows (of `windows`, else the game's), closing and
    // minimising none; null when refused.
    static MiniGameNotEnoughWindow* Of(std::shared_ptr<CurrentMiniGame> currentMiniGame, std::vector<ItemCount> needItems,
        std::optional<std::string> title, std::optional<std::string> desc, std::function<void()> onClose, bool needSearch,
        WindowsController* windows = nullptr);
    static SearchKind SearchKindOf(const Item& item);

    std::string ClassName() const override { return "MiniGameNotEnoughWindow"; }
    void Init(std::shared_ptr<CurrentMiniGame> currentMiniGame, std::vector<ItemCount> needItems,
        std::optional<std::string> title, std::optional<std::string> desc, std::function<void()> onClose, bool needSearch);
    void DrawButton();
    void DrawItems();
    void SetSearch(BasicButton& searchButton, const std::shared_ptr<Item>& item);
    // Buys every missing item; the window closes only when the purchase went through.
    void OnClick();
    void Close() override;
    // The mini-game's type in the purchase's referrer name.
    virtual std::string GameType() const;

    // The crystals all missing items cost; -1 when one of them has no shop entry.
    int Price() const { return _price; }
    const std::vector<engine::Handle<engine::GameObject>>& ItemViews() const { return _itemViews; }

    engine::Handle<engine::Text> textTitle;
    engine::Handle<engine::Text> textDesc;
    engine::Handle<engine::GameObject> itemsHolder;
    engine::Handle<ButtonTextIcon> buyButton;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    static void ShowRailwayStation();

    std::vector<ItemCount> _needItems;
    std::shared_ptr<CurrentMiniGame> _currentMiniGame;
    std::function<void()> _onClose;
    bool _needSearch = false;
    int _price = 0;
    std::vector<engine::Handle<engine::GameObject>> _itemViews;
    engine::CompositeDisposable _clicks;
};
