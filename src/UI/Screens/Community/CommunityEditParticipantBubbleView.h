#pragma once
// The bubble with the actions on one member of the shown community: change
// the role, visit the farm, remove (two taps). One per window, reused for
// every member; a press outside it hides it.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine
class ButtonText;
class CommunityParticipant;
class CommunityWindow;
class UserData;
class UserView;

class CommunityEditParticipantBubbleView : public engine::Component {
public:
    static constexpr std::int64_t OFFLINE_INTERVAL = 300;

    engine::Handle<UserView> userView;
    engine::Handle<ButtonText> btnEdit;
    engine::Handle<ButtonText> btnVisit;
    engine::Handle<ButtonText> btnKick;
    engine::Handle<engine::GameObject> online;
    CommunityWindow* window = nullptr;
    std::shared_ptr<CommunityParticipant> Participant;

    // The bubble made on the node and set up once.
    static CommunityEditParticipantBubbleView* On(engine::GameObject* node, CommunityWindow* window);

    void Init(std::shared_ptr<CommunityParticipant> participant, engine::RectTransform& rect);
    void Hide();
    void UpdateOnline(const UserData* user);
    // Whether the online mark is drawn in colour.
    bool IsOnlineShown() const { return _onlineShown; }

protected:
    void OnDestroy() override;

private:
    void Setup();
    void PlaceBeside(const engine::RectTransform& row);

    engine::CompositeDisposable _clicks;
    engine::Disposable _outsideWatch;
    bool _onlineShown = false;
    bool _watching = false;
};
