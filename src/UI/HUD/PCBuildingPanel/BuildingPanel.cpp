/*
 * Runs the placement menu for one editor controller at a time. Open stores the controller,
 * subscribes to its updates and sets up the buttons and the text line; each update then rechecks
 * whether the edit can be committed, which drives the confirm buttons and the pulse. Presses go
 * back to the controller, and cancel, stash or a successful confirm then ask the HUD to close the
 * menu. Close ends the subscriptions but leaves the controller stored.
 */
#include "UI/HUD/PCBuildingPanel/BuildingPanel.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Localization/GameTextIcons.h"
#include "Map/Editor/EditorController.h"
#include "Map/MapBase.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/Storage/StoreDecorWindow.h"
#include "UI/Utils/LayoutElementWithMaxValues.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/TextFormatting.h"

#include "engine/core/Easing.h"
#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* BUY_FOR_KEY = "buy_for";

void ShowNode(const engine::Component* widget, bool shown)
{
    if (widget != nullptr) {
        widget->GetGameObject().SetActive(shown);
    }
}

// A missing node gives an empty handle, which is why the widgets are tested before use throughout
// the panel.
template <class T>
engine::Handle<T> PanelWidget(engine::GameObject& node, std::string_view path)
{
    engine::GameObject* found = node.Find(path);
    return found != nullptr ? engine::Handle<T>(found->GetComponent<T>()) : engine::Handle<T>();
}

engine::Tween PanelScaleTo(engine::GameObject& target, float scale, engine::Ease ease)
{
    engine::Handle<engine::GameObject> owner(&target);
    // The tween holds a handle instead of the reference, so a step that runs after the node is
    // gone reads a scale of 1 and writes nothing.
    return engine::Tween::To([owner] { return owner ? owner->GetTransform().LocalScale() : engine::Vector3{1, 1, 1}; },
        [owner](engine::Vector3 value) {
            if (owner) {
                owner->GetTransform().SetLocalScale(value);
            }
        },
        engine::Vector3{scale, scale, scale}, BuildingPanel::PULSE_HALF_PERIOD)
        .SetEase(ease);
}

bool IsItem(const ItemCount& price, const std::shared_ptr<Item>& item)
{
    // Without the null test, a price with no item would match a currency that is missing too.
    return item != nullptr && price.GetItem() == item;
}

} // namespace

BuildingPanel* BuildingPanel::Bind(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& panel = node->AddComponent<BuildingPanel>();
    for (auto [field, name] : std::initializer_list<std::pair<engine::Handle<engine::Button>*, const char*>>{
             {&panel.cancel, "panelWithButtons/cancel"}, {&panel.rotate, "panelWithButtons/rotate"},
             {&panel.stash, "panelWithButtons/stash"}, {&panel.confirm, "panelWithButtons/confirm"},
             {&panel.dynamite_cancel, "panelWithButtons/dynamite_cancel"},
             {&panel.dynamite_confirm, "panelWithButtons/dynamite_confirm"}}) {
        *field = PanelWidget<engine::Button>(*node, name);
    }
    panel.panelWithButtons = PanelWidget<engine::RectTransform>(*node, "panelWithButtons");
    panel.panelWithText = PanelWidget<engine::RectTransform>(*node, "panelWithText");
    panel.iconGold = PanelWidget<engine::RectTransform>(*node, "panelWithText/iconGold");
    panel.iconDiamonds = PanelWidget<engine::RectTransform>(*node, "panelWithText/iconDiamonds");
    panel.textPrice = PanelWidget<engine::Text>(*node, "panelWithText/textPrice");
    if (panel.textPrice) {
        panel.textElem = &panel.textPrice->GetGameObject().AddComponent<LayoutElementWithMaxValues>();
    }
    return &panel;
}

// The controller is a raw pointer and can't tell whether its object still exists, so the handle to
// its map is tested in its place. Button actions and Refresh fetch the controller through here for
// that reason.
EditorController* BuildingPanel::CurrentController() const { return _controllerMap ? _controller : nullptr; }

void BuildingPanel::AttachButtons()
{
    // Open comes through here each time. A second round of subscriptions would make one press of
    // rotate turn the object twice.
    if (initialized) {
        return;
    }
    initialized = true;
    auto attach = [this](const engine::Handle<engine::Button>& button, void (BuildingPanel::*action)()) {
        if (button) {
            button->OnClick().Subscribe([this, action](engine::Unit) { (this->*action)(); });
        }
    };
    attach(stash, &BuildingPanel::Stash);
    attach(rotate, &BuildingPanel::Rotate);
    attach(cancel, &BuildingPanel::Cancel);
    attach(dynamite_cancel, &BuildingPanel::Cancel);
    attach(confirm, &BuildingPanel::Confirm);
    attach(dynamite_confirm, &BuildingPanel::Confirm);
}

void BuildingPanel::Open(EditorController& controller)
{
    IsVisible.SetValue(true);
    AttachButtons();
    // Updates from the previous controller end before the new one is stored, so opening again
    // without a close leaves the menu following one editor.
    _controllerUpdates.Dispose();
    _controller = &controller;
    _controllerMap = &controller.world;
    _controllerUpdates = controller.SubscribeOnUpdate([this] { Refresh(); });
    GetGameObject().SetActive(true);
    ShowButtons(controller);
    ShowText(controller);
    if (panelWithButtons) {
        // Showing and hiding buttons changes the row, so it is laid out at once and listeners of
        // the open event below can rely on final positions.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*panelWithButtons);
    }
    OnOpenBuildingPanel.Invoke();
    // Sets the confirm buttons and the pulse now instead of waiting for the controller's first
    // update.
    Refresh();
    _windowOpens.Dispose();
    if (WindowsController* windows = Game::Windows()) {
        _windowOpens = windows->WindowOpenEvent.Subscribe([this](AbstractWindow* window) { OnWindowOpen(window); });
    }
}

void BuildingPanel::ShowButtons(const EditorController& controller) const
{
    // The bomb state swaps the cancel and confirm pair. Rotate and stash depend on the
    // controller's answers alone, in either state.
    const bool bomb = controller.CurrentState == EditorController::State::STORY_BOMB;
    ShowNode(rotate.Get(), controller.CanRotate());
    ShowNode(stash.Get(), controller.CanPutInStore());
    ShowNode(cancel.Get(), !bomb);
    ShowNode(confirm.Get(), !bomb);
    ShowNode(dynamite_cancel.Get(), bomb);
    ShowNode(dynamite_confirm.Get(), bomb);
}

void BuildingPanel::ShowText(const EditorController& controller)
{
    const std::optional<ItemCount> price = controller.GetPlacingPrice();
    // The title is asked for when there is no price at all. A price with a count of 0 therefore
    // hides the whole line and doesn't fall back to the title.
    const std::optional<std::string> title = price ? std::nullopt : controller.GetEditorTitle();
    const bool showPrice = price && price->GetItem() != nullptr && price->Count != 0;
    ShowNode(panelWithText.Get(), showPrice || title.has_value());
    if (!showPrice && !title) {
        return;
    }
    bool gold = false;
    bool diamonds = false;
    float maxWidth = BASE_TEXT_WIDTH;
    if (showPrice) {
        const auto item = price->GetItem();
        if (textPrice) {
            textPrice->SetText(TextFormatting::GetAsianStringPrice(price->Count, GameTextIcons::GetTextSpriteFromItem(*item), BUY_FOR_KEY, true));
        }
        const Items* items = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
        // The Chinese and Japanese texts carry the currency themselves.
        if (items != nullptr && !GameLocalization::IsLocaleZH() && !GameLocalization::IsLocaleJA()) {
            // A price in some other item leaves both flags false and both icons hidden.
            gold = IsItem(*price, items->Money1());
            diamonds = IsItem(*price, items->Money2());
        }
        if (panelWithText) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*panelWithText);
        }
        // A price gives up the gold icon's width from the text's limit: an icon 50 wide leaves 550
        // - 50 = 500, while a title keeps the full 550.
        maxWidth -= iconGold ? iconGold->Size().x : 0.0f;
    } else if (textPrice) {
        textPrice->SetText(*title);
    }
    // Runs for titles as well, which clears an icon left over from an earlier price.
    ShowNode(iconGold.Get(), gold);
    ShowNode(iconDiamonds.Get(), diamonds);
    if (textElem) {
        textElem->SetMaxWidth(maxWidth);
    }
}

void BuildingPanel::Refresh()
{
    const EditorController* controller = CurrentController();
    // With the controller gone this is false, so both confirm buttons are disabled and the pulse
    // stops.
    const bool canCommit = controller != nullptr && controller->CanCommit();
    for (engine::Button* button : {confirm.Get(), dynamite_confirm.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(canCommit);
        }
    }
    if (!canCommit) {
        // Updates can arrive while the pulse is running; starting it again on each would keep
        // throwing it back to its beginning.
        StopPulse();
    } else if (!confirmDynamiteTween.IsActive()) {
        StartPulse();
    }
}

void BuildingPanel::StartPulse()
{
    if (!dynamite_confirm) {
        return;
    }
    // One in-out sine over the whole pulse: in on the way up, out on the way down.
    engine::GameObject& target = dynamite_confirm->GetGameObject();
    // One loop takes 0.75 s up to 1.2 and 0.75 s back to 1, so 1.5 s in all, and repeats until
    // stopped or until the button's life ends.
    confirmDynamiteTween = engine::Sequence::Create()
                               .Append(PanelScaleTo(target, PULSE_SCALE, engine::Ease::InSine))
                               .Append(PanelScaleTo(target, 1.0f, engine::Ease::OutSine))
                               .SetLoops(-1)
                               .SetLink(target.LifeToken());
}

void BuildingPanel::StopPulse()
{
    // A kill can land in mid-pulse, say at scale 1.1, so the button is put back to 1 afterwards.
    confirmDynamiteTween.Kill();
    confirmDynamiteTween = {};
    if (dynamite_confirm) {
        dynamite_confirm->GetGameObject().GetTransform().SetLocalScale({1, 1, 1});
    }
}

void BuildingPanel::OnWindowOpen(const AbstractWindow* window)
{
    // An open event that carries no window cancels the edit too.
    if (window == nullptr || !StoreDecorWindow::IsDecorStore(*window)) {
        Cancel();
    }
}

void BuildingPanel::PlayClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
}

void BuildingPanel::ClosePlacementMenu()
{
    if (::HUD* hud = Game::HUD.Get()) {
        hud->ClosePlacementMenu();
    }
}

void BuildingPanel::Cancel()
{
    PlayClick();
    if (EditorController* controller = CurrentController()) {
        controller->Cancel();
    }
    // Asked for even when no controller is left, so the menu can still be dismissed after its map
    // has gone.
    ClosePlacementMenu();
}

void BuildingPanel::Rotate()
{
    PlayClick();
    if (EditorController* controller = CurrentController()) {
        controller->RotateMapObject();
    }
}

void BuildingPanel::Stash()
{
    PlayClick();
    if (EditorController* controller = CurrentController()) {
        controller->MoveToStoreMapObject();
    }
    ClosePlacementMenu();
}

void BuildingPanel::Confirm()
{
    PlayClick();
    EditorController* controller = CurrentController();
    // A refused commit leaves the menu open, so the player can adjust the placement and try again.
    if (controller != nullptr && controller->Commit()) {
        ClosePlacementMenu();
    }
}

void BuildingPanel::Close()
{
    IsVisible.SetValue(false);
    PlayClick();
    // Subscriptions end before the close event goes out, so a window opened by one of its
    // listeners can't cancel the edit through this panel. The node is switched off last, after the
    // listeners have run.
    StopWatching();
    OnCloseBuildingPanel.Invoke();
    GetGameObject().SetActive(false);
}

void BuildingPanel::StopWatching()
{
    _windowOpens.Dispose();
    _controllerUpdates.Dispose();
}

void BuildingPanel::OnDestroy()
{
    StopWatching();
    confirmDynamiteTween.Kill();
    // The flag is static and outlives the panel; destroyed while open, the panel would otherwise
    // leave it reading true.
    if (IsVisible.Value()) {
        IsVisible.SetValue(false);
    }
    engine::Component::OnDestroy();
}
