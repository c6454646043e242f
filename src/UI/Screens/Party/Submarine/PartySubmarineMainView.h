#pragma once
// The lobby's main view: the submarine figure, one item per element with the
// panel that upgrades it, and the dive button with the fuel a dive needs.

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <optional>
#include <vector>

class ButtonText;
class ButtonTextIcon;
class PartySubmarineUpgradeItem;
class PartySubmarineUpgradePanel;
class PartySubmarineWindow;
class SpineSkeletonGraphicAnimationController;
class SubmarineGamePlayer;

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine

class PartySubmarineMainView : public engine::Component {
public:
    static constexpr float UPGRADE_ITEMS_STEP = 122;

    void Init(PartySubmarineWindow& win);
    void DrawUpgrades();
    void UpdateStartButton();
    void CheckUpgradeAlarm();
    void OnUpgradeItemClick(int index);
    void OpenUpgradePanel(int index);
    void CloseUpgradePanel();
    void OnOpenUpgradeClick();
    // The upgrade items stop (false) or start again (true) taking taps.
    void LockUpgradesButtons(bool enable);
    void RemoveListeners();
    const std::vector<PartySubmarineUpgradeItem*>& Upgrades() const { return _upgrades; }
    int ActiveUpgrade() const { return _activeUpgrade; }

    // Set with the layout.
    SubmarineGamePlayer* submarine = nullptr;
    SpineSkeletonGraphicAnimationController* sparkle = nullptr;
    ButtonText* startButton = nullptr;
    engine::Text* startCount = nullptr;
    engine::GameObject* upgradesPanel = nullptr;
    engine::CanvasGroup* upgradesRaycast = nullptr;
    std::optional<engine::Template> upgradeItemTemplate;
    PartySubmarineUpgradePanel* upgradePanel = nullptr;
    ButtonTextIcon* openUpgradeButton = nullptr;
    engine::Color enoughFuelMaterial{0.25f, 0.16f, 0.08f, 1};
    engine::Color notEnoughFuelMaterial{0.75f, 0.1f, 0.05f, 1};
    engine::GameObject* upgradeAlarm = nullptr;
    engine::GameObject* devButton = nullptr;

protected:
    void OnDestroy() override;

private:
    void AddListeners();
    void OnElementUpgrade();
    void PlaySparkle();
    void UpdateUpgradeButton();
    PartySubmarineUpgradeItem* MakeUpgradeItem(int i);

    std::vector<PartySubmarineUpgradeItem*> _upgrades;
    int _activeUpgrade = -1;
    PartySubmarineWindow* _win = nullptr;
    engine::CompositeDisposable _listeners;
    engine::CompositeDisposable _clicks;
};
