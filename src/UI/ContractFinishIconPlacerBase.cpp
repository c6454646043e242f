/*
 * Keeps a list of slot and icon pairs in step with a production's slots. StartUpdates runs the
 * derived placer's tick, which passes the slots to Refresh; that calls UpdateSlotCount when the
 * counts differ and UpdatePositions when an icon's visibility disagrees with its slot. An
 * implementation of UpdatePositions has to call ShowFinishedIcons, as that switches the icons and
 * so ends the disagreement. Slots are held weakly and icons through handles, so either may vanish
 * between ticks.
 */
#include "UI/ContractFinishIconPlacerBase.h"

#include "Static/Contracts/Contract.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <string>

void ContractFinishIconPlacerBase::OnAwake()
{
    if (engine::Image* prefab = iconTemplate.Get()) {
        prefab->GetGameObject().SetActive(false);
    }
}

void ContractFinishIconPlacerBase::OnDestroy()
{
    // The tick works on the placer, so the interval has to stop with it.
    update.Dispose();
    iconClicks.Dispose();
    UiPanelBase::OnDestroy();
}

void ContractFinishIconPlacerBase::AttachTo(engine::GameObject& owner)
{
    GetGameObject().SetParent(&owner, false);
    GetTransform().SetLocalPosition({});
    canvasRect = &engine::RectTransform::Ensure(GetGameObject());
}

void ContractFinishIconPlacerBase::StartUpdates(const std::function<void()>& tick)
{
    update.Dispose();
    tick();
    update = engine::FrameStreams::Interval(UPDATE_SECONDS, tick);
}

void ContractFinishIconPlacerBase::Refresh(const SlotList& slots)
{
    if (images.size() != slots.size()) {
        UpdateSlotCount(slots);
    }
    // Icons already destroyed with their parent are left out.
    const bool changed = std::any_of(images.begin(), images.end(), [](const auto& entry) {
        std::shared_ptr<UserMapObjectSlotAbstract> slot = entry.first.lock();
        engine::Image* icon = entry.second.Get();
        // The icon's active flag doubles as the last shown state, so no copy of it is kept. A slot
        // that has become ready behind a hidden icon gives false != true and causes a new layout.
        return icon != nullptr && slot != nullptr && icon->GetGameObject().ActiveSelf() != slot->IsReady();
    });
    if (changed) {
        UpdatePositions();
    }
}

void ContractFinishIconPlacerBase::UpdateSlotCount(const SlotList& slots)
{
    for (const auto& slot : slots) {
        if (slot != nullptr && IconOf(slot) == nullptr) {
            AddIcon(slot);
        }
    }
    std::erase_if(images, [&slots](const auto& entry) {
        std::shared_ptr<UserMapObjectSlotAbstract> slot = entry.first.lock();
        // A slot is gone when it has expired or has left the list, even if something else still
        // holds it.
        const bool gone = slot == nullptr || std::find(slots.begin(), slots.end(), slot) == slots.end();
        if (gone && entry.second) {
            engine::Object::Destroy(&entry.second->GetGameObject());
        }
        return gone;
    });
    UpdatePositions();
}

std::size_t ContractFinishIconPlacerBase::ShowFinishedIcons()
{
    std::size_t finished = 0;
    for (const auto& [known, icon] : images) {
        std::shared_ptr<UserMapObjectSlotAbstract> slot = known.lock();
        if (slot != nullptr && icon) {
            ShowFinished(*icon, *slot);
            // Counts only ready slots that still have an icon, so a result of zero tells the
            // placers there is nothing to lay out.
            finished += slot->IsReady() ? 1 : 0;
        }
    }
    return finished;
}

engine::Image* ContractFinishIconPlacerBase::IconOf(const std::shared_ptr<UserMapObjectSlotAbstract>& slot) const
{
    const auto found = std::find_if(images.begin(), images.end(), [&slot](const auto& entry) { return entry.first.lock() == slot; });
    return found != images.end() ? found->second.Get() : nullptr;
}

void ContractFinishIconPlacerBase::AddIcon(const std::shared_ptr<UserMapObjectSlotAbstract>& slot)
{
    engine::Image& icon = IconPlacer::SpawnIcon(iconTemplate.Get(), &GetGameObject());
    engine::RectTransform::Ensure(icon.GetGameObject()).SetSizeDelta(_iconSize);
    // Starts hidden because ShowFinished loads the picture only for an inactive icon; one left
    // active would show without it.
    icon.GetGameObject().SetActive(false);
    BasicButton* button = icon.GetGameObject().GetComponent<BasicButton>();
    if (button == nullptr) {
        button = &icon.GetGameObject().AddComponent<BasicButton>();
    }
    iconClicks.Add(button->onClick().Subscribe([this](const engine::Unit&) { OnClick(); }));
    images.emplace_back(slot, &icon);
}

// A picture is loaded only when a hidden icon is about to show.
void ContractFinishIconPlacerBase::ShowFinished(engine::Image& icon, const UserMapObjectSlotAbstract& slot) const
{
    const bool ready = slot.IsReady();
    std::shared_ptr<const ::Contract> contract = slot.Contract.Value();
    // This test has to come before SetActive below, which would make the icon look as if it were
    // already shown.
    if (ready && !icon.GetGameObject().ActiveSelf() && contract != nullptr) {
        IconPlacer::LoadContractImage(&icon, *contract).Done();
    }
    icon.GetGameObject().SetActive(ready);
}
