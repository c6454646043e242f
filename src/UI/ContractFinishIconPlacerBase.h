#pragma once
// What the finished-contract icons of a production building and of a
// component production share: one icon per slot, cloned from the template and
// kept until its slot vanishes, shown while its slot is finished, its picture
// loaded only as it shows, and a tap on any icon handed to the placer. The
// placers differ in where the icons stand and what a tap does.

#include "UI/Panels/UiPanelBase.h"
#include "User/Map/Production/UserMapObjectSlotAbstract.h"

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

class ContractFinishIconPlacerBase : public UiPanelBase {
public:
    // A building's slots or a component's, as the placer only reads their state.
    using SlotList = std::vector<std::shared_ptr<UserMapObjectSlotAbstract>>;
    using IconList = std::vector<std::pair<std::weak_ptr<UserMapObjectSlotAbstract>, engine::Handle<engine::Image>>>;

    static constexpr float UPDATE_SECONDS = 0.25f;
    static constexpr engine::Vector2 ICON_SIZE{128, 128};

    // Set on the template: one icon, an image with a button.
    engine::Handle<engine::Image> iconTemplate;

    // Makes the icons of new slots, drops those of vanished ones, then relays them.
    void UpdateSlotCount(const SlotList& slots);
    virtual void UpdatePositions() = 0;
    virtual void OnClick() = 0;
    void UpdatePanel() override {}

    // The icon of each slot, in order of creation.
    const IconList& Images() const { return images; }

protected:
    using UiPanelBase::OnUpdate;
    void OnAwake() override;
    void OnDestroy() override;
    // Hangs the placer at the origin of the object's transform.
    void AttachTo(engine::GameObject& owner);
    // Runs `tick` at once and then four times a second, replacing a running refresh.
    void StartUpdates(const std::function<void()>& tick);
    // Relays the icons only when the slots changed in number or in finished state.
    void Refresh(const SlotList& slots);
    // Shows the icons of the finished slots and hides the others; how many are shown.
    std::size_t ShowFinishedIcons();
    engine::Image* IconOf(const std::shared_ptr<UserMapObjectSlotAbstract>& slot) const;

    engine::RectTransform* canvasRect = nullptr;
    engine::Vector2 _iconSize = ICON_SIZE;
    IconList images;
    engine::Disposable update;

private:
    void AddIcon(const std::shared_ptr<UserMapObjectSlotAbstract>& slot);
    void ShowFinished(engine::Image& icon, const UserMapObjectSlotAbstract& slot) const;

    engine::CompositeDisposable iconClicks;
};
