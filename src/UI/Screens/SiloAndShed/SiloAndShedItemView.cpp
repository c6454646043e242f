/*
 * Binds one item, one click action and one delivery check to the child widgets that Awake finds by
 * name, and redraws the widgets from those three values. Set is the way in: it stores all three
 * and then calls Redraw, which runs the delivery check once and hands its result on to
 * SetupLackingHint. Click comes later from the button's subscription and asks the check again
 * through IsLacking, so it goes by the state at that moment and not by what was drawn. Awake has
 * to run before Set, since a widget whose handle is still empty is skipped.
 */
#include "UI/Screens/SiloAndShed/SiloAndShedItemView.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/FastSearch/ItemsProductionFastSearchController.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayBasicButtonClick.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/Hints/ItemShopBuyHintBubble.h"
#include "UI/Hints/ItemSourceActions.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace {

constexpr int GRID_CELL_HOME_AREA = 1;
constexpr float LACKING_HINT_OFFSET_X = 70;
constexpr float LACKING_HINT_OFFSET_Y = -150;

} // namespace

void SiloAndShedItemView::Awake()
{
    const engine::GameObject& root = GetGameObject();
    icon = TrainLayout::Image(root, "icon");
    count = TrainLayout::Text(root, "count");
    btn = TrainLayout::PlainButton(root, "btn");
    searchBtn = TrainLayout::PlainButton(root, "searchBtn");
    if (BasicButton* button = btn.Get()) {
        _click = button->onClick().Subscribe([this](const engine::Unit&) { Click(); });
    }
    if (icon) {
        // The callback reads _item when it runs, so the one hint set up here serves whichever item
        // Set has bound by then.
        HintBuilder::SetupOnMouseEnterOrDownHint<ItemProductionHint>(
            icon->GetGameObject(),
            [this](ItemProductionHint& hint) {
                if (_item != nullptr) {
                    hint.SetData(_item);
                }
            },
            nullptr, "ItemProductionHint")
            .SetPosition(DisplayPosition::Mouse)
            .SetPivotPosition(FixPosition::WidthAndHeight);
    }
}

void SiloAndShedItemView::Set(
    std::shared_ptr<Item> item, SiloAndShedGridContainer::ClickAction onClick, DeliveryCheck needEntitiesDeliver)
{
    _item = std::move(item);
    _onClick = std::move(onClick);
    _needEntitiesDeliver = std::move(needEntitiesDeliver);
    Redraw();
}

bool SiloAndShedItemView::IsLacking() const
{
    // The order of the tests matters: the check takes a reference to a real item, and calling an
    // empty std::function would throw.
    return _item != nullptr && _needEntitiesDeliver && std::get<0>(_needEntitiesDeliver(*_item)) != nullptr;
}

void SiloAndShedItemView::Redraw()
{
    if (_item == nullptr) {
        _helpSearch.reset();
        if (engine::Image* image = icon.Get()) {
            engine::Color color = image->GetColor();
            color.a = 0;
            image->SetColor(color);
        }
        if (engine::Text* text = count.Get()) {
            text->SetText({});
        }
        if (BasicButton* search = searchBtn.Get()) {
            search->GetGameObject().SetActive(false);
        }
        return;
    }
    if (!_needEntitiesDeliver) {
        return;
    }
    // One result feeds the search button, the icon and the hint, so the three agree within a
    // redraw.
    const SiloAndShedGridContainer::Lacking lacking = _needEntitiesDeliver(*_item);
    const bool lacks = std::get<0>(lacking) != nullptr;
    if (BasicButton* search = searchBtn.Get()) {
        search->GetGameObject().SetActive(lacks);
    }
    _helpSearch = std::make_shared<ItemsProductionFastSearchController>(_item);
    if (engine::Image* image = icon.Get()) {
        Utils::SetEnabled(&image->GetGameObject(), !lacks);
        IconPlacer::LoadItemImage(image, *_item).Done();
    }
    if (engine::Text* text = count.Get()) {
        text->SetText(std::to_string(_item->UserAmount(GRID_CELL_HOME_AREA, false)));
    }
    SetupLackingHint(lacking);
}

void SiloAndShedItemView::SetupLackingHint(const SiloAndShedGridContainer::Lacking& lacking)
{
    // Redraw can run many times on one cell; the former hint shower goes first so that showers do
    // not pile up on the search button.
    if (_hintButton) {
        engine::Object::Destroy(_hintButton.Get());
        _hintButton = nullptr;
    }
    BasicButton* search = searchBtn.Get();
    if (_item == nullptr || std::get<0>(lacking) == nullptr || search == nullptr) {
        return;
    }
    // The hint can be filled after this method has returned, while lacking refers to a local of
    // Redraw; the tuple is copied into the lambda so that the values are still there.
    auto data = std::make_tuple(_item, std::get<0>(lacking), std::get<1>(lacking), std::get<2>(lacking));
    auto& display = HintBuilder::SetupHintShower<HintDisplayBasicButtonClick, ItemShopBuyHintBubble>(
        "ItemShopBuyHintBubble", search->GetGameObject(), [data](ItemShopBuyHintBubble& hint) {
            hint.Actions = std::make_shared<ItemSourceActions>();
            hint.SetData(data);
        });
    display.SetPosition(DisplayPosition::Transform).SetStaticOffset(LACKING_HINT_OFFSET_X, LACKING_HINT_OFFSET_Y);
    _hintButton = &display;
}

// A lacking building blocks the cell: its search button is the way on.
void SiloAndShedItemView::Click()
{
    if (Game::Sound) {
        Game::Sound->PlaySoundClickIcons();
    }
    // The sound above plays for an empty or lacking cell as well; only the action is held back.
    if (_item == nullptr || IsLacking()) {
        return;
    }
    if (_onClick) {
        _onClick(_item);
    } else if (_helpSearch != nullptr) {
        _helpSearch->OnClickItem(true);
    }
}

// The subscription holds a raw pointer to this cell, so it has to end with it.
void SiloAndShedItemView::OnDestroy() { _click.Dispose(); }
