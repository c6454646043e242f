/*
 * Compares the building's ready count with the last one seen and works on a change alone: it tops
 * up the pool of icons, hides the surplus, places the pool and then activates what is needed. Init
 * supplies the building, the two points and the rect that the layout reads. The pool in images
 * never shrinks, and the timer and the clicks call back into this object until OnDestroy ends
 * them.
 */
#include "UI/Floating/HiveFinishContractsIconPlacer.h"

#include "Map/MapObjects/MapObjectProduction.h"
#include "UI/ControlElements/BasicButton.h"
#include "Static/Contracts/Contract.h"
#include "UI/IconPlacer.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

namespace {

// Icons sit one fifth of the way apart between the two contract points.
constexpr float ICON_STEP = 1.0f / HiveFinishContractsIconPlacer::MAX_PRODUCTION_COUNT;

} // namespace

void HiveFinishContractsIconPlacer::OnAwake()
{
    if (engine::Image* prefab = iconPrefab.Get()) {
        prefab->GetGameObject().SetActive(false);
    }
}

void HiveFinishContractsIconPlacer::Init(MapObjectProduction* obj)
{
    objectProduction = obj;
    mapObjTransform = obj != nullptr ? &obj->GetGameObject() : nullptr;
    if (obj != nullptr) {
        GetGameObject().SetParent(&obj->GetGameObject(), false);
        GetTransform().SetLocalPosition({});
        vectorStart = obj->ContractsFromPoint;
        vectorEnd = obj->ContractsToPoint;
    }
    // Needed before UpdateSlots: LayOut gives up without the rect, and as the count is already
    // recorded by then, placement would wait for the next change of count.
    canvasRect = &engine::RectTransform::Ensure(GetGameObject());
    update.Dispose();
    update = engine::FrameStreams::Interval(1.0f, [this] { UpdateSlots(); });
    UpdateSlots();
}

std::int32_t HiveFinishContractsIconPlacer::ReadyCount() const
{
    const MapObjectProduction* production = objectProduction.Get();
    return production != nullptr ? production->ReadyContractsCount() : 0;
}

// Going from 3 ready to 1 makes nothing, hides icons 1 and 2 and leaves icon 0 where it is; going
// on to 4 makes one icon, places all four and activates them. The recorded count starts at -1, so
// a first count of 0 still gets past the comparison.
void HiveFinishContractsIconPlacer::UpdateSlots()
{
    const std::int32_t count = ReadyCount();
    if (count == lastReadyCount) {
        return;
    }
    lastReadyCount = count;
    MakeMissingIcons(count);
    // The clamp matters for a negative count: cast to size_t it would become huge and this loop
    // would hide nothing.
    for (std::size_t k = static_cast<std::size_t>(std::max(count, 0)); k < images.size(); ++k) {
        if (engine::Image* icon = images[k].Get()) {
            icon->GetGameObject().SetActive(false);
        }
    }
    if (count > 1) {
        LayOut();
    }
    for (std::size_t k = 0; k < images.size() && k < static_cast<std::size_t>(std::max(count, 0)); ++k) {
        if (engine::Image* icon = images[k].Get()) {
            icon->GetGameObject().SetActive(true);
        }
    }
}

void HiveFinishContractsIconPlacer::MakeMissingIcons(std::int32_t count)
{
    const MapObjectProduction* production = objectProduction.Get();
    // Read once per pass, so icons made together get the same contract's picture; icons already in
    // the pool keep theirs.
    const std::shared_ptr<const Contract> contract = production != nullptr ? production->ReadyContract() : nullptr;
    while (static_cast<std::int32_t>(images.size()) < count) {
        engine::Image& icon = IconPlacer::SpawnIcon(iconPrefab.Get(), &GetGameObject());
        if (const engine::Image* prefab = iconPrefab.Get()) {
            engine::RectTransform::Ensure(icon.GetGameObject())
                .SetSizeDelta(engine::RectTransform::Ensure(prefab->GetGameObject()).SizeDelta());
        }
        // Without art the icon shows the stand-in of what the contract yields.
        if (contract != nullptr) {
            IconPlacer::LoadContractImage(&icon, *contract).Done();
        }
        images.emplace_back(&icon);
        BasicButton& button = icon.GetGameObject().AddComponent<BasicButton>();
        iconClicks.Add(button.onClick().Subscribe([this](const engine::Unit&) { OnClick(); }));
    }
}

void HiveFinishContractsIconPlacer::LayOut()
{
    const MapObjectProduction* production = objectProduction.Get();
    if (production == nullptr || canvasRect == nullptr) {
        return;
    }
    // The stored points are local to the building while icon positions are local to this panel, so
    // they go through world space.
    const engine::Vector2 from = production->LocalPointToWorldWithRotation(vectorStart);
    const engine::Vector2 to = production->LocalPointToWorldWithRotation(vectorEnd);
    const engine::Transform& canvas = canvasRect->GetTransform();
    const engine::Vector3 start = canvas.InverseTransformPoint({from.x, from.y, 0.0f});
    const engine::Vector3 end = canvas.InverseTransformPoint({to.x, to.y, 0.0f});
    for (std::size_t k = 0; k < images.size(); ++k) {
        engine::Image* icon = images[k].Get();
        if (icon == nullptr) {
            continue;
        }
        // The step does not depend on how many icons show: k = 3 gives 0.6, so with x running from
        // 0 to 10 the icon lands on 6.
        const float step = static_cast<float>(k) * ICON_STEP;
        icon->GetTransform().SetLocalPosition(
            {start.x + step * (end.x - start.x), start.y + step * (end.y - start.y), start.z});
    }
}

void HiveFinishContractsIconPlacer::OnClick()
{
    if (::MapObject* obj = MapObject()) {
        obj->OnClick();
    }
}

void HiveFinishContractsIconPlacer::OnDestroy()
{
    UiPanelBase::OnDestroy();
    update.Dispose();
    iconClicks.Dispose();
}
