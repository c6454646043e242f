// The process-energy window's fields found by name in its template: the slots
// are the children of "slots", in order, each with the slot view's parts.

#include "UI/Screens/ProcessEnergy/ProcessEnergyWindow.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountNeedView.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/ProcessEnergy/ProcessEnergySlotView.h"
#include "UI/Utils/Util.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace {

engine::GameObject* EnergyNode(engine::GameObject& root, std::string_view name)
{
    // Looks through the whole subtree, so a part may sit at any depth. Null when no node has the
    // name.
    return Util::FindInChildrenRecursively(&root, name);
}

// Null both for a missing node and for a node without the component. The slot view tests its parts
// before use, so a layout may leave some out.
template <typename T>
T* EnergyPart(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = EnergyNode(root, name);
    return node != nullptr ? node->GetComponent<T>() : nullptr;
}

// A widget added on the named node (when it has none), its label and icon being the node's "text" and "icon".
template <typename T>
T* EnergyWidget(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = EnergyNode(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    // A component already on the node is reused, so binding the same name twice gives the same
    // widget.
    T* widget = node->GetComponent<T>();
    if (widget == nullptr) {
        widget = &node->AddComponent<T>();
    }
    // Decided at compile time, because types such as the slider or the canvas group have none of
    // these fields. The lookups start at the widget's own node; from the root, a common name like
    // "text" could match another widget's label.
    if constexpr (std::is_base_of_v<ButtonText, T>) {
        widget->text = EnergyPart<engine::Text>(*node, "text");
    }
    if constexpr (std::is_base_of_v<ButtonTextIcon, T>) {
        widget->icon = EnergyPart<engine::Image>(*node, "icon");
    }
    if constexpr (std::is_base_of_v<ItemCountView, T> || std::is_base_of_v<ItemCountNeedView, T>) {
        widget->icon = EnergyPart<engine::Image>(*node, "icon");
        widget->count = EnergyPart<engine::Text>(*node, "count");
    }
    if constexpr (std::is_base_of_v<ItemCountNeedView, T>) {
        widget->UseLayoutLooks();
    }
    return widget;
}

// Adds the canvas group when the layout has none, so the slot view has something to set alpha on.
engine::CanvasGroup* EnergyGroup(engine::GameObject& root, std::string_view name)
{
    return EnergyWidget<engine::CanvasGroup>(root, name);
}

// Every slot uses the same part names, so all lookups stay inside this slot's node. It has to run
// before the slot's Init, which wires and draws only the parts it finds bound.
void BindEnergySlot(ProcessEnergySlotView& slot, engine::GameObject& node)
{
    slot.back = EnergyPart<engine::Image>(node, "back");
    slot.gloss = EnergyNode(node, "gloss");
    slot.topBackBuy = EnergyNode(node, "topBackBuy");
    slot.botBackBuy = EnergyNode(node, "botBackBuy");
    slot.itemsNeedToStartCanvasGroup = EnergyNode(node, "itemsNeedToStart");
    if (engine::GameObject* needs = slot.itemsNeedToStartCanvasGroup.Get()) {
        for (engine::GameObject* need : needs->Children()) {
            // The child order becomes the order of the needed items: the first view shows the
            // first item. Each child is looked up again by its name, so the names within the row
            // must differ, or two entries would share one view.
            slot.itemsNeedToStart.emplace_back(EnergyWidget<ItemCountNeedView>(*needs, need->Name()));
        }
    }
    slot.startCollectButton = EnergyWidget<ButtonText>(node, "startCollectButton");
    slot.energyGainGroup = EnergyGroup(node, "energyGainGroup");
    slot.energyGainInProgress = EnergyWidget<ItemCountView>(node, "energyGainInProgress");
    slot.progressTimeHolder = EnergyGroup(node, "progressTimeHolder");
    slot.progressTimeSlider = EnergyWidget<engine::Slider>(node, "progressTimeSlider");
    slot.progressText = EnergyPart<engine::Text>(node, "progressText");
    slot.animationWorking = EnergyNode(node, "animationWorking");
    slot.speedupContent = EnergyNode(node, "speedupContent");
    slot.speedupByMoneyButton = EnergyWidget<ButtonTextIcon>(node, "speedupByMoneyButton");
    slot.speedupAdButton = EnergyWidget<ButtonTextIcon>(node, "speedupAdButton");
    slot.speedUpText = EnergyPart<engine::Text>(node, "speedUpText");
    slot.buySlotButton = EnergyWidget<ButtonTextIcon>(node, "buySlotButton");
    slot.textFinished = EnergyPart<engine::Text>(node, "textFinished");
    slot.energyGainPanel = EnergyNode(node, "energyGainPanel");
    slot.energyGainBigAnimated = EnergyWidget<ItemCountView>(node, "energyGainBigAnimated");
}

} // namespace

// The window controller moves the layout under its own content node, so the nodes are searched for.
void ProcessEnergyWindow::BindLayout()
{
    engine::GameObject& root = GetGameObject();
    title = EnergyPart<engine::Text>(root, "title");
    btn = EnergyWidget<BasicButton>(root, "btn");
    // Without the node, energyFinish keeps the value it had.
    if (engine::GameObject* finish = EnergyNode(root, "energyFinish")) {
        energyFinish = &finish->GetTransform();
    }
    nativeAdView = EnergyNode(root, "nativeAdView");
    active = EnergyNode(root, "active");
    if (engine::GameObject* row = EnergyNode(root, "slots")) {
        for (engine::GameObject* node : row->Children()) {
            // Adds a new slot view to each child and appends it to the list, so the layout is to
            // be bound once per window; a second call would double the slots.
            auto& slot = node->AddComponent<ProcessEnergySlotView>();
            BindEnergySlot(slot, *node);
            slots.emplace_back(&slot);
        }
    }
    // The close button is not kept in a field of its own; only its subscription is stored, and
    // that captures the window by raw pointer.
    if (BasicButton* close = EnergyWidget<BasicButton>(root, "btnClose")) {
        _subscriptions.Add(close->onClick().Subscribe([this](const engine::Unit&) { Close(); }));
    }
}
