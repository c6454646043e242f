#include "UI/ContractFinishIconPlacer.h"

#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectProduction.h"
#include "Static/Contracts/Contract.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void ContractFinishIconPlacer::OnAwake()
{
    if (engine::Image* prefab = iconTemplate.Get()) {
        prefab->GetGameObject().SetActive(false);
    }
}

void ContractFinishIconPlacer::Init(MapObjectProduction* building)
{
    production = building;
    if (building != nullptr) {
        GetGameObject().SetParent(&building->GetGameObject(), false);
        GetTransform().SetLocalPosition({});
    }
    canvasRect = &engine::RectTransform::Ensure(GetGameObject());
    update.Dispose();
    if (building == nullptr) {
        return;
    }
    engine::Handle<MapObjectProduction> target(building);
    auto tick = [this, target] {
        if (MapObjectProduction* alive = target.Get()) {
            OnUpdate(*alive);
        }
    };
    tick();
    update = engine::FrameStreams::Interval(UPDATE_SECONDS, tick);
    if (UserMapObjectProduction* model = building->ProductionModel()) {
        UpdateSlotCount(model->Slots);
    }
}

void ContractFinishIconPlacer::OnUpdate(MapObjectProduction& building)
{
    UserMapObjectProduction* model = building.ProductionModel();
    if (model == nullptr) {
        return;
    }
    if (images.size() != model->Slots.size()) {
        UpdateSlotCount(model->Slots);
    }
    const bool changed = std::any_of(images.begin(), images.end(), [](const auto& entry) {
        std::shared_ptr<UserMapObjectSlot> slot = entry.first.lock();
        engine::Image* icon = entry.second.Get();
        return icon != nullptr && slot != nullptr && icon->GetGameObject().ActiveSelf() != slot->IsReady();
    });
    if (changed) {
        UpdatePositions();
    }
}

void ContractFinishIconPlacer::UpdateSlotCount(const UserMapObjectProduction::SlotList& slots)
{
    for (const auto& slot : slots) {
        if (slot != nullptr && !HasIcon(slot)) {
            AddIcon(slot);
        }
    }
    std::erase_if(images, [&slots](const auto& entry) {
        std::shared_ptr<UserMapObjectSlot> slot = entry.first.lock();
        const bool gone = slot == nullptr || std::find(slots.begin(), slots.end(), slot) == slots.end();
        if (gone && entry.second) {
            engine::Object::Destroy(&entry.second->GetGameObject());
        }
        return gone;
    });
    UpdatePositions();
}

void ContractFinishIconPlacer::UpdatePositions()
{
    std::size_t finished = 0;
    for (const auto& [known, icon] : images) {
        std::shared_ptr<UserMapObjectSlot> slot = known.lock();
        if (slot != nullptr && icon) {
            ShowFinished(*icon, *slot);
            finished += slot->IsReady() ? 1 : 0;
        }
    }
    MapObjectProduction* building = production.Get();
    UserMapObjectProduction* model = building != nullptr ? building->ProductionModel() : nullptr;
    if (finished == 0 || model == nullptr || canvasRect == nullptr) {
        return;
    }
    const engine::Transform& canvas = canvasRect->GetTransform();
    const engine::Vector3 from = canvas.InverseTransformPoint(building->GetWorldContractsFromPointWithRotation());
    const engine::Vector3 to = canvas.InverseTransformPoint(building->GetWorldContractsToPointWithRotation());
    const float steps = static_cast<float>(std::max<std::size_t>(images.size(), 2) - 1);
    UserMapObjectProduction::SlotList order = model->GetCompletedSortedContracts();
    std::reverse(order.begin(), order.end());
    for (std::size_t k = 0; k < order.size(); ++k) {
        for (const auto& [known, icon] : images) {
            if (known.lock() == order[k] && icon) {
                const float share = static_cast<float>(k) / steps;
                icon->GetTransform().SetLocalPosition({from.x + share * (to.x - from.x), from.y + share * (to.y - from.y), from.z});
                icon->GetGameObject().SetAsLastSibling();
            }
        }
    }
}

void ContractFinishIconPlacer::OnClick()
{
    ::MapObject* obj = production.Get();
    MapBase* map = obj != nullptr ? obj->Container() : nullptr;
    IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
    if (obj != nullptr && map != nullptr && (viewPort == nullptr || !viewPort->IsDrag())) {
        obj->OnClick();
    }
}

void ContractFinishIconPlacer::OnDestroy()
{
    update.Dispose();
    iconClicks.Dispose();
    UiPanelBase::OnDestroy();
}

bool ContractFinishIconPlacer::HasIcon(const std::shared_ptr<UserMapObjectSlot>& slot) const
{
    return std::any_of(images.begin(), images.end(), [&slot](const auto& entry) { return entry.first.lock() == slot; });
}

void ContractFinishIconPlacer::AddIcon(const std::shared_ptr<UserMapObjectSlot>& slot)
{
    engine::Image& icon = IconPlacer::SpawnIcon(iconTemplate.Get(), &GetGameObject());
    engine::RectTransform::Ensure(icon.GetGameObject()).SetSizeDelta(ICON_SIZE);
    icon.GetGameObject().SetActive(false);
    BasicButton* button = icon.GetGameObject().GetComponent<BasicButton>();
    if (button == nullptr) {
        button = &icon.GetGameObject().AddComponent<BasicButton>();
    }
    iconClicks.Add(button->onClick().Subscribe([this](const engine::Unit&) { OnClick(); }));
    images.emplace_back(slot, &icon);
}

// A picture is loaded only when a hidden icon is about to show.
void ContractFinishIconPlacer::ShowFinished(engine::Image& icon, const UserMapObjectSlot& slot) const
{
    const bool ready = slot.IsReady();
    std::shared_ptr<const ::Contract> contract = slot.Contract.Value();
    if (ready && !icon.GetGameObject().ActiveSelf() && contract != nullptr) {
        const std::string path = contract->GetIconPath();
        if (!path.empty()) {
            IconPlacer::LoadFromAssets(&icon, path).Done();
        }
    }
    icon.GetGameObject().SetActive(ready);
}
