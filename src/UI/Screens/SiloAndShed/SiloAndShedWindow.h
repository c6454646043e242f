#pragma once
// The older storage window: a storage's goods on grid pages of twelve, its
// fill and the way to its next level. It is registered, but the game opens
// the storage window instead.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class PageScroller;
class Slider;
class Text;
} // namespace engine
class ButtonText;
class UserMapObjectFishStorage;
class UserMapObjectShed;
class UserMapObjectSilo;
class UserMapObjectStorage;

class SiloAndShedWindow : public AbstractWindow {
public:
    static constexpr int ITEMS_PER_PAGE = 12;
    static constexpr const char* PAGE_PATH = "Windows/SiloAndShedGridContainer";

    std::string ClassName() const override { return "SiloAndShedWindow"; }

    void Init(const std::shared_ptr<UserMapObjectShed>& shed);
    void Init(const std::shared_ptr<UserMapObjectSilo>& silo);
    void Init(const std::shared_ptr<UserMapObjectFishStorage>& fishStorage);

    engine::Handle<engine::Text> screenName;
    engine::GameObject* gridContainer = nullptr;
    engine::Handle<engine::Slider> capacitySlider;
    engine::Handle<ButtonText> buttonUpgrade;
    engine::Handle<engine::PageScroller> scrollView;

protected:
    void OnAwake() override;
    void OnHidePlaySound() override;
    void OnDestroy() override;

private:
    void InitStorage(std::shared_ptr<UserMapObjectStorage> storage, const std::string& type);
    void SetupUpgradeButton();
    void FillPages(const std::string& type);

    std::shared_ptr<UserMapObjectStorage> _storage;
    std::optional<engine::Template> _pageTemplate;
    engine::Disposable _upgradeClick;
    engine::CompositeDisposable _subscriptions;
};
