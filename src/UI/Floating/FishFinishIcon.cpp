/*
 * Turns a fish slot's product icon on and off by comparing what the slot holds now with what was
 * last shown. Init starts the repeating Tick, and Tick touches the image just when lastUpdateShown
 * has to flip. OnAwake hides the image to match that flag's starting value and wires the button to
 * OnClick.
 */
#include "UI/Floating/FishFinishIcon.h"

#include "Map/MapObjects/MapObjectFishSlot.h"
#include "Static/Contracts/Contract.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "User/Map/Production/UserMapObjectSlot.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

engine::GameObject& FishFinishIcon::Init(::MapObject* obj)
{
    UiPanelBase::Init(obj);
    // A repeated Init replaces the running poll, so two never tick side by side.
    update.Dispose();
    update = engine::FrameStreams::Interval(UPDATE_PERIOD, [this] { Tick(); });
    // The first check runs at once instead of after a full period.
    Tick();
    return GetGameObject();
}

void FishFinishIcon::OnClick()
{
    if (::MapObject* obj = MapObject()) {
        obj->OnClick();
    }
}

void FishFinishIcon::OnAwake()
{
    if (engine::Image* image = icon.Get()) {
        image->GetGameObject().SetActive(false);
    }
    if (BasicButton* button = btn.Get()) {
        _click = button->onClick().Subscribe([this](const engine::Unit&) { OnClick(); });
    }
}

void FishFinishIcon::OnDestroy()
{
    UiPanelBase::OnDestroy();
    update.Dispose();
    _click.Dispose();
}

// The product is loaded when the icon turns on, so a poll costs nothing while nothing changes.
void FishFinishIcon::Tick()
{
    // Any link may be missing: no fish slot, no slot model, no ready contract or no result all end
    // in a null item, which means hidden.
    const MapObjectFishSlot* pond = Pond();
    const UserMapObjectSlot* slot = pond != nullptr ? pond->Slot.get() : nullptr;
    const std::shared_ptr<const Contract> ready = slot != nullptr && slot->IsReady() ? slot->Contract.Value() : nullptr;
    const std::optional<ItemCount> product = ready != nullptr ? ready->ShowResult() : std::nullopt;
    const std::shared_ptr<Item> item = product ? product->GetItem() : nullptr;
    engine::Image* image = icon.Get();
    if (item != nullptr && !lastUpdateShown) {
        lastUpdateShown = true;
        // The flag flips even without an image, so IsShown follows the slot's state and not the
        // picture's.
        if (image != nullptr) {
            IconPlacer::LoadItemImage(image, *item).Done([](const auto&) {}, [](const auto&) {});
            image->GetGameObject().SetActive(true);
        }
    } else if (item == nullptr && lastUpdateShown) {
        lastUpdateShown = false;
        if (image != nullptr) {
            image->GetGameObject().SetActive(false);
        }
    }
}

const MapObjectFishSlot* FishFinishIcon::Pond() const { return dynamic_cast<const MapObjectFishSlot*>(MapObject()); }
