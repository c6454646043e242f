#pragma once
// The party storage's next level: the items it needs with the player's counts,
// and the upgrade, on one tap when all are held or on a confirmed second tap
// that first buys the missing part for crystals.

#include "Network/Sockets/AliveGuard.h"
#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine
class BasicButton;
class ButtonTextIcon;
class PartyStorage;
class StorageUpgradeWindowItem;

class PartyStorageUpgradeWindow : public AbstractWindow {
public:
    // Above the current window, nothing minimised; null when refused.
    static PartyStorageUpgradeWindow* Of(std::shared_ptr<PartyStorage> storage, std::function<void()> onUpgrade);

    std::string ClassName() const override { return "PartyStorageUpgradeWindow"; }

    void Init(std::shared_ptr<PartyStorage> storage, std::function<void()> onUpgrade);
    void OnUpgradeBtnClick();

    int CurrentCap() const;
    int NextCap() const;
    int CurrentCount() const;

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> description;
    engine::Handle<engine::Text> sliderText;
    engine::Handle<engine::Slider> slider;
    engine::Handle<ButtonTextIcon> upgradeButton;
    engine::Handle<BasicButton> helpButton;
    engine::GameObject* itemsContainer = nullptr;
    std::optional<engine::Template> itemTemplate;
    engine::GameObject* upgrBtnCrystal = nullptr;
    std::vector<StorageUpgradeWindowItem*> items;
    std::function<void()> onUpgrade;
    std::shared_ptr<PartyStorage> Storage;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    std::vector<ItemCount> NeededItems() const;
    void UpdateUpgradeBtnText(const std::vector<ItemCount>& needed);

    engine::CompositeDisposable sub;
    engine::CompositeDisposable _clicks;
    engine::Disposable _upgradeClick;
    AliveGuard _alive;
};
