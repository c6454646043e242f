#pragma once
// The create and edit form of the community window: name, description,
// emblem, language, type, minimum level and journal setting of a community.
// A player without a community pays to create it with two taps.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class InputField;
class Text;
} // namespace engine
class ButtonText;
class ButtonTextIcon;
class CommunityEmblemView;
class CommunityPropertySelector;
class CommunityWindow;
class UserCommunity;

class CommunityEditView : public engine::Component {
public:
    static constexpr int MAX_MIN_LEVEL = 200;

    engine::Handle<engine::Text> comm_name;
    engine::Handle<engine::Text> description;
    engine::Handle<engine::Text> emblem;
    engine::Handle<engine::Text> language;
    engine::Handle<engine::Text> type;
    engine::Handle<engine::Text> min_level;
    engine::Handle<engine::Text> protocol;
    engine::Handle<engine::InputField> inputName;
    engine::Handle<engine::InputField> inputDesc;
    engine::Handle<CommunityEmblemView> emblemView;
    engine::Handle<CommunityPropertySelector> type_res;
    engine::Handle<CommunityPropertySelector> min_level_res;
    engine::Handle<CommunityPropertySelector> protocol_res;
    engine::Handle<ButtonText> btnChangeEmblem;
    engine::Handle<ButtonText> btnChangeLang;
    engine::Handle<ButtonTextIcon> btnCreate;
    std::shared_ptr<UserCommunity> Community;
    CommunityWindow* Window = nullptr;

    // The form made on the node and set up once.
    static CommunityEditView* On(engine::GameObject* node);

    void Init(std::shared_ptr<UserCommunity> community);
    void UpdateCommunityFromFields();
    bool CanSave() const;
    void OnChangeNameOrDescription();

protected:
    void OnDestroy() override;

private:
    void Setup();
    void SetupCreateButton();
    // Writes the form into a community that is not the player's own.
    void KeepUnsaved();
    // The premium currency covers the price; the bank opens when it does not.
    static bool EnoughForPrice();
    void Create();

    engine::CompositeDisposable _subscriptions;
};
