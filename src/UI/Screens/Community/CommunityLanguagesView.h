#pragma once
// The language list of the community form: one button per language the
// communities may declare, the community's own marked; a choice writes the
// language into the community and returns to the form.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine
class ButtonTextIcon;
class CommunityWindow;
class UserCommunity;

class CommunityLanguagesView : public engine::Component {
public:
    static constexpr const char* BUTTON_TEMPLATE = "Windows/CommunityLanguageButton";

    engine::Handle<engine::GameObject> scrollRect;
    engine::Handle<engine::GameObject> buttonsContent;
    CommunityWindow* Window = nullptr;
    std::vector<engine::Handle<ButtonTextIcon>> buttons;
    bool Inited = false;
    std::shared_ptr<UserCommunity> Community;

    static CommunityLanguagesView* On(engine::GameObject* node, CommunityWindow* window);

    void Init(std::shared_ptr<UserCommunity> community);
    void OnSelect(const std::string& lang);

protected:
    void OnDestroy() override;

private:
    engine::CompositeDisposable _clicks;
};
