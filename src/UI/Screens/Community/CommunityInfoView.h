#pragma once
// The info view of the community window: one community's name, description,
// emblem, members, facts and trophy totals, with the main button that enters,
// requests, leaves or explains why not, and the leaders' edit button.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ButtonText;
class CommunityEmblemView;
class CommunityParticipantContent;
class CommunityWindow;
class LabelValueView;
class UserCommunity;
class WindowsController;
struct ServerCommunity;

class CommunityInfoView : public engine::Component {
public:
    // The member rows go under its child "content".
    engine::Handle<engine::GameObject> searchScroll;
    engine::Handle<engine::Text> comm_name;
    engine::Handle<engine::Text> description;
    engine::Handle<CommunityEmblemView> emblemView;
    engine::Handle<LabelValueView> participants;
    engine::Handle<LabelValueView> language;
    engine::Handle<LabelValueView> type;
    engine::Handle<LabelValueView> min_level;
    engine::Handle<LabelValueView> protocol;
    std::vector<engine::Handle<LabelValueView>> cups;
    engine::Handle<ButtonText> btn_enter;
    engine::Handle<ButtonText> btn_edit;
    std::shared_ptr<UserCommunity> Community;
    CommunityWindow* Window = nullptr;

    // The view made on the node and set up once.
    static CommunityInfoView* On(engine::GameObject* node);
    // A label-and-value row on the node, with its children "textName" and "textValue".
    static LabelValueView* Row(engine::GameObject* node);

    void Init(std::shared_ptr<UserCommunity> community);
    void OnBtnClick();
    void OnEnterExitClick();
    void OnRequestClick();
    void OnInviteClick();
    void onEditClick();

    std::vector<CommunityParticipantContent*> Rows() const;
    // The main button is drawn as usable.
    bool IsEnterShownEnabled() const { return _enterEnabled; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    WindowsController* Boxes() const;
    void Setup();
    void FillMembers();
    void DrawButton();
    void OnUpdated();
    void OnUpdatedDifferentCommunity(const ServerCommunity& record);

    engine::CompositeDisposable _clicks;
    engine::CompositeDisposable _modelEvents;
    engine::Disposable _enterClick;
    bool _enterEnabled = false;
};
