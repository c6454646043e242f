#pragma once
// One role of the role choice: its name, what it may do, and the choice mark.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
class BasicButton;
class CommunityRolesView;

class CommunityRoleView : public engine::Component {
public:
    engine::Handle<BasicButton> button;
    engine::Handle<engine::GameObject> checker;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;
    CommunityRolesView* rolesView = nullptr;
    int Role = 0;

    static CommunityRoleView* On(engine::GameObject* node, CommunityRolesView* rolesView);

    void Init(int role);
    void SetCheck(bool val);
    bool IsChecked() const;

protected:
    void OnDestroy() override;

private:
    engine::Disposable _click;
};
