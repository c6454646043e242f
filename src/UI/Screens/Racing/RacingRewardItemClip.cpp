/*
 * Shows one item slot and lets a tap toggle its mark. The frame's colour is the only record of
 * that mark: OnClick reads it, flips it and reports the result through the callback that Refresh
 * stored. Refresh can run again on the same slot, so it first clears the mark, the click
 * subscription and the old picture. A slot without an item shows its empty state and takes no
 * taps.
 */
#include "UI/Screens/Racing/RacingRewardItemClip.h"

#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Color.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

const engine::Color FRAME_FREE{1, 1, 1, 1};
// IsChoosen compares the frame with this exact value, so it must stay different from FRAME_FREE.
const engine::Color FRAME_CHOSEN{1, 0, 1, 1};

} // namespace

RacingRewardItemClip* RacingRewardItemClip::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& slot = node->AddComponent<RacingRewardItemClip>();
    slot.full = engine::Handle<engine::GameObject>(WindowLayout::Node(*node, "full"));
    slot.empty = engine::Handle<engine::GameObject>(WindowLayout::Node(*node, "empty"));
    if (engine::GameObject* place = WindowLayout::Node(*node, "icon")) {
        slot.icon = &engine::RectTransform::Ensure(*place);
    }
    slot.count = WindowLayout::TextAt(*node, "count");
    slot.frameImage = WindowLayout::ImageAt(*node, "frameImage");
    slot.button = WindowLayout::BasicButtonAt(*node, node->Name());
    if (slot.button && slot.frameImage) {
        // The frame's colour is the mark: the press tint must not fade it back to white.
        slot.button->AddToExcludeGraphic(slot.frameImage.Get());
        slot.button->RefreshGraphicSettings();
    }
    return &slot;
}

void RacingRewardItemClip::Refresh(const std::optional<ItemCount>& itemCount, int ri, std::function<void(int)> setSkipItems)
{
    RowIndex = ri;
    SetSkipItems = std::move(setSkipItems);
    // Clears the colour without calling SetSkipItems, so the owner of the selection has to reset
    // its own record.
    ResetChoosen();
    _click.Dispose();
    if (icon) {
        // The children are copied into a list first, so destroying them cannot upset the loop.
        const std::vector<engine::GameObject*> shown = icon->GetGameObject().Children();
        for (engine::GameObject* child : shown) {
            engine::Object::Destroy(child);
        }
    }
    WindowLayout::SetActive(empty.Get(), !itemCount.has_value());
    WindowLayout::SetActive(full.Get(), itemCount.has_value());
    if (!itemCount) {
        return;
    }
    WindowLayout::SetText(count, std::to_string(itemCount->Count));
    if (icon) {
        // The picture arrives later, when the slot may be gone, so the callback holds a handle to
        // the place and tests it before reading its size.
        const engine::Handle<engine::RectTransform> place = icon;
        IconPlacer::SpawnIcon(itemCount->GetItem().get(), &icon->GetGameObject())
            .Then([place](engine::Image* shown) {
                // The item's picture comes at its own size: it is fitted to the slot.
                if (shown != nullptr && place) {
                    engine::RectTransform::Ensure(shown->GetGameObject()).SetSizeDelta(place->SizeDelta());
                }
            })
            .Catch([](const std::exception_ptr&) {});
    }
    if (button) {
        _click = button->onClick().Subscribe([this](engine::Unit) { OnClick(); });
    }
}

bool RacingRewardItemClip::IsChoosen() const { return frameImage && frameImage->GetColor() == FRAME_CHOSEN; }

void RacingRewardItemClip::OnClick()
{
    // Read before the frame is recoloured, since the colour is the state. In a slot with RowIndex
    // 2 the first tap reports 2 and the second reports 0.
    const bool choose = !IsChoosen();
    if (frameImage) {
        frameImage->SetColor(choose ? FRAME_CHOSEN : FRAME_FREE);
    }
    if (SetSkipItems) {
        SetSkipItems(choose ? RowIndex : 0);
    }
}

void RacingRewardItemClip::ResetChoosen()
{
    if (frameImage) {
        frameImage->SetColor(FRAME_FREE);
    }
}

void RacingRewardItemClip::OnDestroy() { _click.Dispose(); }
