#pragma once
// The older invite window of the invite-friends offer, with the HUD's friends
// panel docked to it: the panel moves into the window layer while the window
// is open and goes back to the HUD when it closes; the panel going down
// closes the window. Nothing in the game opens it.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Network/Logs/ServerLogsParams.h"

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine
class ButtonText;
class FriendsPanel;
class ItemCountView;
class UserOfferInviteFriends;
class WindowsController;

class OfferInviteFriendsWindow : public AbstractWindow, public IOfferWindow {
public:
    static constexpr int INVITE_LOCATION = 3;

    engine::Handle<engine::Text> textTitle;
    engine::Handle<engine::Text> textDesc;
    engine::Handle<engine::Text> textInvited;
    engine::Handle<engine::Text> textBottom;
    engine::Handle<engine::Text> textLeft;
    engine::Handle<engine::Text> textRight;
    engine::Handle<ItemCountView> rightItemCountView;
    engine::Handle<ItemCountView> centerItemCountView;
    engine::Handle<engine::Slider> progressBar;
    engine::Handle<engine::Text> progressCount;
    engine::Handle<engine::Image> imgBack;
    engine::Handle<engine::Image> imgLeft;
    engine::Handle<ButtonText> btn;

    // Set once the window starts closing.
    bool isClosing = false;

    static OfferInviteFriendsWindow* Of(std::shared_ptr<UserOfferInviteFriends> offer,
        const std::optional<ServerLogsParams::Map>& addLogParams = std::nullopt);
    static OfferInviteFriendsWindow* Of(WindowsController& windows, std::shared_ptr<UserOfferInviteFriends> offer,
        const std::optional<ServerLogsParams::Map>& addLogParams = std::nullopt);

    void Init(std::shared_ptr<UserOfferInviteFriends> offer);
    void SetMaxProgress(float value);
    void SetProgress(float value, float time);
    void Close() override;
    // The friends panel went down: the window goes with it and leaves the panel as it is.
    void CloseByPanelClose();
    UserOffer* Offer() const override;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void OnShowPlaySound() override;
    void BeforeClose() override { isClosing = true; }

private:
    void DrawProgress();
    void DockFriends();
    void UndockFriends(bool hide);

    std::shared_ptr<UserOfferInviteFriends> _userOffer;
    engine::Disposable _timer;
    engine::Handle<FriendsPanel> _friendsPanel;
    engine::Tween _progressTween;
    engine::CompositeDisposable _clicks;
};
