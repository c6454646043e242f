#pragma once
// The role choice for one member of the player's community: the four roles,
// the ones the player may not give greyed, removal, back and save (asking
// first when the leader's role is given away).

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ButtonText;
class CommunityParticipant;
class CommunityParticipantContent;
class CommunityRoleView;
class CommunityWindow;

class CommunityRolesView : public engine::Component {
public:
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> title2;
    engine::Handle<ButtonText> btnKick;
    engine::Handle<ButtonText> btnBack;
    engine::Handle<ButtonText> btnSave;
    // Position k stands for role k + 1.
    std::vector<engine::Handle<CommunityRoleView>> roles;
    engine::Handle<CommunityParticipantContent> participantContent;
    CommunityWindow* window = nullptr;
    std::shared_ptr<CommunityParticipant> Participant;
    int selectedRole = 0;

    static CommunityRolesView* On(engine::GameObject* node, CommunityWindow* window);

    void Init(std::shared_ptr<CommunityParticipant> participant);
    void OnSelectRole(int role);
    engine::Promise<void> SetPartyRole(int role);
    void Back();
    void OnSave();

protected:
    void OnDestroy() override;

private:
    void Setup();
    void Save();

    engine::CompositeDisposable _clicks;
};
