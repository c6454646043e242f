#pragma once
// One cell of a production panel's slot row: "empty" on a free slot, the
// contract's icon otherwise, redrawn whenever the slot's contract changes.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

class Contract;
class UserMapObjectSlotAbstract;

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class ProductionSlotView : public engine::Component {
public:
    static constexpr float HINT_OFFSET_X = 0.7f;
    static constexpr float HINT_OFFSET_Y = 0.5f;

    // Set on the template.
    engine::Handle<engine::Image> item;
    engine::Handle<engine::Text> textMesh;

    // Binds the cell for its lifetime; no slot hides it.
    void InitSlot(std::shared_ptr<UserMapObjectSlotAbstract> slot);
    void Refresh();
    UserMapObjectSlotAbstract* Slot() const { return _slot.get(); }
    // The contract hint of a slot's picture; set up again, it shows the new contract.
    static void AttachContractHint(engine::GameObject& picture, std::shared_ptr<const ::Contract> contract);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<UserMapObjectSlotAbstract> _slot;
    engine::Disposable _contractWatch;
    std::string _loadedPath;
};
