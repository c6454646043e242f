#pragma once
// The contents of one of the farm's storages (shed, silo, fish storage): how
// full it is, its tabs of goods, a cell per item, its timed skin and the way
// to its next level.

#include "Network/Sockets/AliveGuard.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class ScrollViewAdvanced;
class StorageTab;
class UserMapObjectFishStorage;
class UserMapObjectShed;
class UserMapObjectSilo;
class UserMapObjectStorage;
class UserStorageBookmark;
class WindowsController;

class StorageWindow : public AbstractWindow {
public:
    static constexpr int MIN_CELLS_COUNT = 18;
    static constexpr float BTN_SCROLL_SPEED = 3850;
    static constexpr const char* STORAGE_PATH = "img/storage/";

    // Opens it for the storage, closing the other windows; null when refused.
    static StorageWindow* Of(WindowsController& windows, const std::shared_ptr<UserMapObjectStorage>& storage,
        const std::optional<ServerLogsParams::Map>& addLogParams = std::nullopt);

    // The capacity of the player's storage of the object's kind (shed, silo or
    // fish storage), its skin's bonus included; 0 for another object.
    static std::int32_t PlayerCapacity(const UserMapObjectStorage* storage);

    std::string ClassName() const override { return "StorageWindow"; }

    void Init(const std::shared_ptr<UserMapObjectShed>& shed);
    void Init(const std::shared_ptr<UserMapObjectSilo>& silo);
    void Init(const std::shared_ptr<UserMapObjectFishStorage>& fishStorage);
    std::string GetImagePath(const std::string& name) const;
    bool AtStartOfScroll() const;
    bool AtEndOfScroll() const;
    void ShowByBookmark(const std::shared_ptr<UserStorageBookmark>& bookmark, bool force);
    void DrawCapacity(bool maxLevel);
    void DrawBySkin();

    std::string Type;
    std::shared_ptr<UserMapObjectStorage> userMapObject;
    const std::vector<std::unique_ptr<StorageTab>>& Bookmarks() const { return _bookmarks; }
    const std::shared_ptr<UserStorageBookmark>& CurBookmark() const { return _curBookmark; }

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> capacity;
    engine::GameObject* capacityContainer = nullptr;
    engine::Handle<engine::Text> capacityBig;
    engine::GameObject* capacityBigContainer = nullptr;
    engine::Handle<ScrollViewAdvanced> scrollViewAdvanced;
    engine::Handle<BasicButton> buttonUpgrade;
    engine::Handle<engine::Text> buttonUpgradeText;
    engine::Handle<BasicButton> scrollLeft;
    engine::Handle<BasicButton> scrollRight;
    engine::GameObject* activeTabsContainer = nullptr;
    engine::GameObject* inactiveTabsContainer = nullptr;
    std::optional<engine::Template> activeTabPf;
    std::optional<engine::Template> inactiveTabPf;
    engine::Handle<engine::Image> skinImage;
    engine::GameObject* clockIcon = nullptr;
    engine::Handle<engine::Text> bonus;
    engine::Handle<engine::Text> timer;

    ~StorageWindow() override;

protected:
    void OnAwake() override;

private:
    // Binds the layout's nodes and the cell and tab templates; in StorageWindow.Template.cpp.
    void BindLayout();
    void InitStorage(std::shared_ptr<UserMapObjectStorage> storage, std::string type);
    void InitInner(const std::string& name, bool maxLevel);
    void SetupUpgradeButton(bool show);
    void FillBookmarks();
    void FirstShowByBookmark();
    void FillList();
    void SetupScrollButtons();
    void UpdateScrollButtons();
    void ListenToChanges();
    // The capacity line and the skin block, after the storage or its goods changed.
    void Redraw();
    bool IsMaxLevel() const;

    std::vector<std::shared_ptr<UserStorageBookmark>> _userBms;
    std::vector<std::unique_ptr<StorageTab>> _bookmarks;
    std::shared_ptr<UserStorageBookmark> _curBookmark;
    engine::Disposable timerDis;
    engine::Disposable _upgradeClick;
    engine::CompositeDisposable _subscriptions;
    // The window, map and item listeners, removed when the window goes.
    std::shared_ptr<void> _listeners;
    engine::Disposable _windowClosed;
    AliveGuard _alive;
};
