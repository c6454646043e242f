/*
 * Makes reward cells from a shared template, hangs item hints on views and fills offer pictures.
 * The functions are static and keep no state: a caller gets the template from LoadCell, passes it
 * to AddCell for an entry, and can then put a hint on the returned view. Picture loads are started
 * and left to run, with their results and failures ending in empty handlers.
 */
#include "UI/Screens/Offers/OfferRewardViews.h"

#include "Game.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/ItemDescriptionHintBubble.h"
#include "UI/HUD/HUD.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <exception>
#include <utility>

std::optional<engine::Template> OfferRewardViews::LoadCell() { return WindowTemplates::Load(CELL_TEMPLATE); }

ItemCountView& OfferRewardViews::AddCell(const engine::Template& cell, engine::GameObject& parent,
    const ItemCount& entry, std::optional<std::string> replaceIcon)
{
    engine::GameObject& node = cell.Instantiate(&parent);
    node.SetActive(true);
    ItemCountView& view = TrainLayout::Cell(node);
    // The view is returned without waiting for this to finish, so its picture may still be on the
    // way.
    view.SetItemCount(entry, std::move(replaceIcon)).Done([](const auto&) {}, [](const std::exception_ptr&) {});
    return view;
}

void OfferRewardViews::AttachItemHint(engine::GameObject& view, std::shared_ptr<Item> item)
{
    if (item == nullptr || !Game::HUD || !Game::HUD->builder) {
        return;
    }
    // The height is read once, here, so a view resized later keeps the old offset. Fractions are
    // dropped twice: 75.6 becomes 75, and half of that becomes 37.
    const int height = static_cast<int>(engine::RectTransform::Ensure(view).Size().y);
    HintBuilder::SetupOnMouseEnterOrDownHint<ItemDescriptionHintBubble>(view,
        std::function<void(ItemDescriptionHintBubble&)>(
            [item = std::move(item)](ItemDescriptionHintBubble& hint) { hint.SetData(item); }))
        .SetPosition(DisplayPosition::TransformGlobal)
        .SetDisplayOffset(0, static_cast<float>(height / 2))
        .SetDisplayPivot(0.5f, 0);
}

void OfferRewardViews::LoadPicture(engine::Image* image, const std::string& path)
{
    if (image != nullptr) {
        IconPlacer::LoadFromAssets(image, path, true, false).Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
}

void OfferRewardViews::LoadPicture(engine::Image* image, const std::string& path, engine::Sprite standIn)
{
    if (image != nullptr) {
        IconPlacer::LoadOrStandIn(image, path, std::move(standIn)).Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
}

void OfferRewardViews::LoadBack(engine::Image* image, const std::string& path)
{
    if (image != nullptr) {
        IconPlacer::LoadOrStandIn(image, path, engine::SpriteStandIn{image->GetColor(), ""}.ToSprite())
            .Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
}
