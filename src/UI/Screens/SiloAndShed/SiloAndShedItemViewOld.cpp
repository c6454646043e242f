/*
 * Shows one item in a grid cell and turns a press of its button into an action on that item. Awake
 * finds the widgets by name and connects the click and the hint, Set binds the item and fills the
 * widgets, and both callbacks read the item bound at that moment. A click before the first item
 * was set plays its sound and does nothing more.
 */
#include "UI/Screens/SiloAndShed/SiloAndShedItemViewOld.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/FastSearch/ItemsProductionFastSearchController.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDownWithDelayOrMovingClose.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Train/TrainLayout.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace {

constexpr int OLD_GRID_CELL_HOME_AREA = 1;

} // namespace

void SiloAndShedItemViewOld::Awake()
{
    const engine::GameObject& root = GetGameObject();
    icon = TrainLayout::Image(root, "icon");
    count = TrainLayout::Text(root, "count");
    btn = TrainLayout::PlainButton(root, "btn");
    if (BasicButton* button = btn.Get()) {
        _click = button->onClick().Subscribe([this](const engine::Unit&) { Click(); });
    }
    if (icon) {
        auto& display = HintBuilder::SetupHintShower<HintDisplayMouseDownWithDelayOrMovingClose, ItemProductionHint>(
            "ItemProductionHint", icon->GetGameObject(),
            [this](ItemProductionHint& hint) {
                if (_item != nullptr) {
                    hint.SetData(_item);
                }
            });
        display.SetOpenTimerDelay(HINT_OPEN_DELAY);
        display.SetPosition(DisplayPosition::Mouse).SetPivotPosition(FixPosition::WidthAndHeight);
    }
}

void SiloAndShedItemViewOld::Set(std::shared_ptr<Item> item, SiloAndShedGridContainerOld::ClickAction onClick)
{
    // The action is taken over before the null check, so a call without an item still changes what
    // a click on the kept item does.
    _onClick = std::move(onClick);
    if (item == nullptr) {
        return;
    }
    _item = std::move(item);
    // Built anew with each item, as the controller is constructed for the item it searches.
    HelpSearch = std::make_shared<ItemsProductionFastSearchController>(_item);
    if (engine::Image* image = icon.Get()) {
        IconPlacer::LoadItemImage(image, *_item).Done();
    }
    if (engine::Text* text = count.Get()) {
        // With 7 at home the cell reads "x7".
        text->SetText("x" + std::to_string(_item->UserAmount(OLD_GRID_CELL_HOME_AREA, false)));
    }
}

void SiloAndShedItemViewOld::Click()
{
    if (Game::Sound) {
        Game::Sound->PlaySoundClickIcons();
    }
    if (_item == nullptr) {
        return;
    }
    if (_onClick) {
        _onClick(_item);
    } else if (HelpSearch != nullptr) {
        HelpSearch->OnClickItem(true);
    }
}

// The click handler captures this cell unowned, so the subscription must not outlive it.
void SiloAndShedItemViewOld::OnDestroy() { _click.Dispose(); }
