// The storage upgrade window's fields found by name in its templates: the
// window ("Windows/StorageUpgradeWindow") and a needed item's row
// ("Windows/StorageUpgradeWindowItem").

#include "UI/Screens/Storage/StorageUpgradeWindow.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/Storage/StorageUpgradeWindowItem.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace {

constexpr float UPGRADE_ROW_SPACING = 20;

// Passed to the template loader so that the row template carries its StorageUpgradeWindowItem
// component.
void AttachUpgradeRow(engine::GameObject& root) { root.AddComponent<StorageUpgradeWindowItem>(); }

// A null result stands for a node that was not found; for a found one, Ensure returns a reference,
// so no second check is needed.
engine::RectTransform* UpgradePanel(const engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = TrainLayout::Node(root, name);
    return node != nullptr ? &engine::RectTransform::Ensure(*node) : nullptr;
}

} // namespace

// Fills the window's fields by node name, so a node renamed in the template must be renamed here
// too. It has to run before code that reads these fields. The lookups do not depend on one
// another, and an empty result does not stop the later ones.
void StorageUpgradeWindow::BindLayout()
{
    const engine::GameObject& root = GetGameObject();
    title = TrainLayout::Text(root, "title");
    description = TrainLayout::Text(root, "description");
    if (engine::GameObject* bar = TrainLayout::Node(root, "slider")) {
        // A Slider already on the node is kept; otherwise HudContent adds one, so the template may
        // supply just a bare bar node.
        slider = bar->GetComponent<engine::Slider>() != nullptr ? bar->GetComponent<engine::Slider>() : HudContent::AddDisplaySlider(bar);
    }
    sliderText = TrainLayout::Text(root, "sliderText");
    upgradeButton = TrainLayout::TextIconButton(root, "upgradeButton");
    helpButton = TrainLayout::PlainButton(root, "helpButton");
    itemsContainer = TrainLayout::Node(root, "itemsContainer");
    if (itemsContainer != nullptr) {
        // The layout keeps a spacing of 20 between neighbours, so rows added to the container need
        // no positions of their own.
        engine::HorizontalLayoutGroup::AddCentredRow(*itemsContainer, UPGRADE_ROW_SPACING);
    }
    // Only the template is loaded here; no item row is created while binding.
    itemTemplate = WindowTemplates::Load("Windows/StorageUpgradeWindowItem", AttachUpgradeRow);
    // Panels are kept as RectTransforms, which gives access to their placement, while the
    // containers stay plain nodes.
    _mainPanel = UpgradePanel(root, "mainPanel");
    _rightPanel = UpgradePanel(root, "rightPanel");
    _rightTitle = TrainLayout::Text(root, "rightTitle");
    _rightDesc = TrainLayout::Text(root, "rightDesc");
    _bonusContainer = TrainLayout::Node(root, "bonusContainer");
    _bonusText = TrainLayout::Text(root, "bonusText");
    _storageImage = TrainLayout::Image(root, "storageImage");
    _rightBuyButton = TrainLayout::TextIconButton(root, "rightBuyButton");
    _shedIcon = TrainLayout::Image(root, "shedIcon");
    _siloIcon = TrainLayout::Image(root, "siloIcon");
    _fishIcon = TrainLayout::Image(root, "fishIcon");
    _leftPanel = UpgradePanel(root, "leftPanel");
    _leftTitle = TrainLayout::Text(root, "leftTitle");
    _leftDesc = TrainLayout::Text(root, "leftDesc");
    _itemImage = TrainLayout::Image(root, "itemImage");
    _placeToShopButton = TrainLayout::TextButton(root, "placeToShopButton");
    if (BasicButton* close = TrainLayout::PlainButton(root, "closeButton")) {
        // The button is not kept in a field, and the subscription's result is not stored. The
        // handler captures a raw this, so it goes through _alive.Wrap. Earlier listeners are not
        // cleared, so BindLayout should run once per window: a second run would add another Close
        // handler.
        close->onClick().Subscribe(_alive.Wrap([this](const engine::Unit&) { Close(); }));
    }
}
