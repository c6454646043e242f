#pragma once
// A horizontal container of the bank row (big, offer or mini-game panels):
// each panel takes its list index as its column and stands at that place
// among its container's children. Also the making of panels from their
// resources, which the small grids share.

#include "UI/Screens/Bank/BankPanel.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine
class BankScreen;
class UserBankPackItem;

class BankPanelsRow : public engine::Component {
public:
    using Pack = std::shared_ptr<UserBankPackItem>;

    static constexpr float SPACING = 20.0f;

    // A copy of the resource under `container`, or none (logged) without one.
    static engine::GameObject* MakeUnder(engine::GameObject& container, const char* path);
    static void Rebuild(engine::GameObject& node);
    // A row of its children side by side, growing to the right with them.
    static void MakeRow(engine::GameObject& node);
    // A grid two panels high, growing to the right with its columns.
    static void MakeGrid(engine::GameObject& node);

    float Spacing() const;

protected:
    void Awake() override;

    // A panel of `Kind` made from `path`, filled, listed in `made` and moved to
    // place `index` among its siblings; none without the resource.
    template <class Kind>
    Kind* Create(const char* path, std::vector<engine::Handle<Kind>>& made, BankScreen& window, int index,
        const Pack& pack, int generalIndex)
    {
        engine::GameObject* node = MakeUnder(GetGameObject(), path);
        if (node == nullptr) {
            return nullptr;
        }
        Kind& panel = node->AddComponent<Kind>();
        Place(panel, window, index, pack, generalIndex);
        made.push_back(&panel);
        return &panel;
    }

private:
    void Place(BankPanel& panel, BankScreen& window, int index, const Pack& pack, int generalIndex);
};
