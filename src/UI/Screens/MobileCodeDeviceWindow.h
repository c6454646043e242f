#pragma once
// The phone side of the login by code: the player types the code the web game
// shows, the game server answers with the web account's credentials, and the
// caller links the phone game to that account.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class InputField;
class Text;
class Transform;
} // namespace engine

struct GetOKUserInfoResponse;

class MobileCodeDeviceWindow : public AbstractWindow {
public:
    using Callback = std::function<void(const GetOKUserInfoResponse& answer)>;

    // The space between the first step's text and the phone's picture.
    static constexpr float ICON_GAP = 10;

    // Minimises the top window unless the HUD's linking panel opened it; null when refused.
    static MobileCodeDeviceWindow* Of(bool byHudTutorConnectPanel, Callback callback);

    std::string ClassName() const override { return "MobileCodeDeviceWindow"; }

    // Confirm is enabled only for a typed text after the player took the field.
    void checkBtn();
    // The first selection after the hint showed clears the field.
    void FieldSelected();
    // An emptied field shows the hint again.
    void OnNameEndEdit(const std::string& text);
    // Sends the typed code; a wrong one shows the information screen and the window stays.
    void OnClick();

    engine::InputField* Input() const { return input.Get(); }
    engine::Button* Confirm() const { return BtnConfirm.Get(); }
    bool ByHudTutorConnectPanel() const { return _byHudTutorConnectPanel; }

protected:
    void OnShowPlaySound() override;

private:
    void Init(bool byHudTutorConnectPanel, Callback callback);
    void ShowHint();
    void PlaceIcon();
    void OnAnswer(const std::shared_ptr<GetOKUserInfoResponse>& answer);

    engine::Handle<engine::Text> titleText, descText, step0Text, step1Text;
    engine::Handle<engine::InputField> input;
    engine::Handle<engine::Button> BtnConfirm;
    engine::Handle<engine::Transform> mobileIcon;
    Callback _callback;
    bool _userClicked = false;
    bool _byHudTutorConnectPanel = false;
    engine::CompositeDisposable _subscriptions;
};
