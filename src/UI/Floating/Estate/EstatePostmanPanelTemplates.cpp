/*
 * Turns plain layout nodes into working postman panels by adding components and pointing the
 * panels' fields at them. Each public function takes a panel's root, names it, adds the panel
 * component and fills its fields, using shared helpers for the parts several panels have: text
 * buttons, the timer, the progress row and the reward present. Parts are found by node name, so a
 * renamed layout node loses its behaviour. A helper that finds no node for its part returns null,
 * leaving that part out while the rest of the panel is still built.
 */
#include "UI/Floating/Estate/EstatePostmanPanelTemplates.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Floating/Estate/EstatePostmanCancelPanel.h"
#include "UI/Floating/Estate/EstatePostmanCantWaitPanel.h"
#include "UI/Floating/Estate/EstatePostmanCooldownPanel.h"
#include "UI/Floating/Estate/EstatePostmanCooldownTimerSpeedUp.h"
#include "UI/Floating/Estate/EstatePostmanOrderPanel.h"
#include "UI/Floating/Estate/EstatePostmanOrderProgress.h"
#include "UI/Floating/Estate/EstatePostmanOrderProgressIndicator.h"
#include "UI/Floating/Estate/EstatePostmanOrderTimer.h"
#include "UI/Floating/Estate/EstatePostmanPanelWithOrder.h"
#include "UI/Floating/Estate/EstatePostmanRewardPanel.h"
#include "UI/Floating/Estate/EstatePostmanRewardPresent.h"
#include "UI/Floating/PanelTemplates.h"
#include "UI/General/ItemCountView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <string_view>

namespace {

// The numbered children of the list node, in order.
void ForEachPostmanEntry(engine::GameObject* list, const std::function<void(engine::GameObject&)>& attach)
{
    // Stops at the first missing number: children 0, 1 and 3 give two entries, and 3 is never
    // reached. A null list gives none, so callers can pass the result of Find unchecked.
    for (int index = 0; list != nullptr; ++index) {
        engine::GameObject* entry = list->Find(std::to_string(index));
        if (entry == nullptr) {
            return;
        }
        attach(*entry);
    }
}

ButtonText* AddPostmanTextButton(engine::GameObject& root, std::string_view path)
{
    engine::GameObject* node = root.Find(path);
    if (node == nullptr) {
        return nullptr;
    }
    auto& button = node->AddComponent<ButtonText>();
    // Looked up below the button's own node, so several buttons under one root can each have a
    // child called "text".
    button.text = PanelTemplates::ComponentAt<engine::Text>(*node, "text");
    return &button;
}

// An item view whose icon is a button: a tap on an asked-for item searches for it.
ItemCountView& AttachPostmanItemView(engine::GameObject& node)
{
    auto& view = node.AddComponent<ItemCountView>();
    view.count = PanelTemplates::ComponentAt<engine::Text>(node, "count");
    // Without this child view.icon is left as it was and no button is added, so the slot has
    // nothing to hang the item search or the reward hint on.
    if (engine::GameObject* icon = node.Find("icon")) {
        view.icon = icon->GetComponent<engine::Image>();
        // Has to sit on the same node as the image, because the slot finds the button through the
        // image's game object.
        icon->AddComponent<BasicButton>();
    }
    return view;
}

EstatePostmanPanelWithOrder& AttachPostmanSlot(engine::GameObject& node)
{
    auto& slot = node.AddComponent<EstatePostmanPanelWithOrder>();
    // The order of the children decides the pairing: the slot's Init shows the first needed item
    // in entry 0, the second in entry 1, and so on. The reward entries below follow the same rule.
    ForEachPostmanEntry(node.Find("_needOrderItems"),
        [&slot](engine::GameObject& entry) { slot._needOrderItems.emplace_back(&AttachPostmanItemView(entry)); });
    ForEachPostmanEntry(node.Find("_rewardOrderItems"),
        [&slot](engine::GameObject& entry) { slot._rewardOrderItems.emplace_back(&AttachPostmanItemView(entry)); });
    slot._orderSellButton = AddPostmanTextButton(node, "_orderSellButton");
    return slot;
}

EstatePostmanOrderProgress* AttachPostmanProgress(engine::GameObject& root)
{
    engine::GameObject* node = root.Find("_estatePostmanOrderProgress");
    if (node == nullptr) {
        return nullptr;
    }
    auto& progress = node->AddComponent<EstatePostmanOrderProgress>();
    // The row's node is itself the list, so its numbered children are the indicators; entry 0
    // stands for the first order of the series.
    ForEachPostmanEntry(node, [&progress](engine::GameObject& entry) {
        auto& indicator = entry.AddComponent<EstatePostmanOrderProgressIndicator>();
        indicator._indicatorImage = PanelTemplates::ComponentAt<engine::Image>(entry, "_indicatorImage");
        indicator._greenIndicatorSprite = engine::Sprite{"img/EstatePostman/indicator_green", {48, 48}};
        indicator._redIndicatorSprite = engine::Sprite{"img/EstatePostman/indicator_red", {48, 48}};
        progress._indicators.emplace_back(&indicator);
    });
    return &progress;
}

EstatePostmanOrderTimer* AttachPostmanTimer(engine::GameObject& root, std::string_view path)
{
    // The path is a parameter because the order and cooldown panels both use this timer, each
    // looking it up under a different node.
    engine::GameObject* node = root.Find(path);
    if (node == nullptr) {
        return nullptr;
    }
    auto& timer = node->AddComponent<EstatePostmanOrderTimer>();
    timer._timerValueField = PanelTemplates::ComponentAt<engine::Text>(*node, "_timerValueField");
    return &timer;
}

EstatePostmanRewardPresent* AttachPostmanPresent(engine::GameObject& root)
{
    engine::GameObject* node = root.Find("_estatePostmanRewardPresent");
    if (node == nullptr) {
        return nullptr;
    }
    auto& present = node->AddComponent<EstatePostmanRewardPresent>();
    // The present is attached even when its button is missing; only _presentButton then stays
    // unset.
    if (engine::GameObject* button = node->Find("_presentButton")) {
        present._presentButton = &button->AddComponent<BasicButton>();
    }
    return &present;
}

} // namespace

void EstatePostmanPanelTemplates::AttachOrder(engine::GameObject& root)
{
    root.SetName("EstatePostmanOrderPanel");
    auto& panel = root.AddComponent<EstatePostmanOrderPanel>();
    panel._titleTextField = PanelTemplates::ComponentAt<engine::Text>(root, "_titleTextField");
    // A view's position here becomes the slot id used for the sale, so renumbering these layout
    // nodes changes which deal each view sells.
    ForEachPostmanEntry(root.Find("_estatePostmanPanelWithOrders"),
        [&panel](engine::GameObject& entry) { panel._estatePostmanPanelWithOrders.emplace_back(&AttachPostmanSlot(entry)); });
    panel._estatePostmanRewardPresent = AttachPostmanPresent(root);
    panel._orderTimer = AttachPostmanTimer(root, "_orderTimer");
    panel._estatePostmanOrderProgress = AttachPostmanProgress(root);
    panel._cancelOrderButton = AddPostmanTextButton(root, "_cancelOrderButton");
    // Stored as a bare node without a component, since the order panel only switches it on and
    // off.
    panel._touchLocker = root.Find("_touchLocker");
}

void EstatePostmanPanelTemplates::AttachCooldown(engine::GameObject& root)
{
    root.SetName("EstatePostmanCooldownPanel");
    auto& panel = root.AddComponent<EstatePostmanCooldownPanel>();
    panel._descText = PanelTemplates::ComponentAt<engine::Text>(root, "_descText");
    engine::GameObject* node = root.Find("_cooldownTimerSpeedUp");
    // Leaves early with the description already set; the panel then simply has no timer or
    // speed-up button.
    if (node == nullptr) {
        return;
    }
    auto& speedUp = node->AddComponent<EstatePostmanCooldownTimerSpeedUp>();
    // Searched from the speed-up node, not the root, so the timer must lie below that node in the
    // layout.
    speedUp._orderTimer = AttachPostmanTimer(*node, "_orderTimer");
    if (engine::GameObject* button = node->Find("_speedUpButton")) {
        // Built by hand because AddPostmanTextButton makes a plain ButtonText, and this button
        // carries an icon beside its text.
        auto& speedUpButton = button->AddComponent<ButtonTextIcon>();
        speedUpButton.text = PanelTemplates::ComponentAt<engine::Text>(*button, "text");
        speedUpButton.icon = PanelTemplates::ComponentAt<engine::Image>(*button, "icon");
        speedUp._speedUpButton = &speedUpButton;
    }
    panel._cooldownTimerSpeedUp = &speedUp;
}

void EstatePostmanPanelTemplates::AttachCancel(engine::GameObject& root)
{
    root.SetName("EstatePostmanCancelPanel");
    auto& panel = root.AddComponent<EstatePostmanCancelPanel>();
    // The node names in this layout have no leading underscore, matching the panel's field names;
    // the lookups need them exactly so.
    panel.titleTextField = PanelTemplates::ComponentAt<engine::Text>(root, "titleTextField");
    panel.yesBtn = AddPostmanTextButton(root, "yesBtn");
    panel.noBtn = AddPostmanTextButton(root, "noBtn");
}

void EstatePostmanPanelTemplates::AttachCantWait(engine::GameObject& root)
{
    root.SetName("EstatePostmanCantWaitPanel");
    auto& panel = root.AddComponent<EstatePostmanCantWaitPanel>();
    panel._descTextField = PanelTemplates::ComponentAt<engine::Text>(root, "_descTextField");
    // Uses the same helpers as the order panel, so this layout has to name its present and
    // progress nodes the same way.
    panel._estatePostmanRewardPresent = AttachPostmanPresent(root);
    panel._estatePostmanOrderProgress = AttachPostmanProgress(root);
    panel._okButton = AddPostmanTextButton(root, "_okButton");
}

void EstatePostmanPanelTemplates::AttachReward(engine::GameObject& root)
{
    root.SetName("EstatePostmanRewardPanel");
    auto& panel = root.AddComponent<EstatePostmanRewardPanel>();
    panel._descTextField = PanelTemplates::ComponentAt<engine::Text>(root, "_descTextField");
    panel._estatePostmanRewardPresent = AttachPostmanPresent(root);
    panel._estatePostmanOrderProgress = AttachPostmanProgress(root);
    // The button's node name is what sets this layout apart from the can't-wait one; description,
    // present and progress are found under the same names.
    panel._takeRewardButton = AddPostmanTextButton(root, "_takeRewardButton");
}
