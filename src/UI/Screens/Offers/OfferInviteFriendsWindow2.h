#pragma once
// The invite window of the invite-friends offer: three steps of explanation,
// the per-friend reward, a bubble with the threshold reward, the bar of
// invited friends, the invite button and, when one is loaded, a native advert
// beside the content.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Network/Logs/ServerLogsParams.h"

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>

namespace engine {
class GameObject;
class RectTransform;
class Slider;
class Text;
} // namespace engine
class BasicButton;
class ButtonText;
class ItemCountView;
class NativeAdView;
class UserOfferInviteFriends;
class WindowsController;

class OfferInviteFriendsWindow2 : public AbstractWindow, public IOfferWindow {
public:
    static constexpr float HIDE_BUBBLE_DELAY = 3.0f;
    static constexpr float SINGLE_ROW_WIDTH = 150;
    static constexpr float NATIVE_AD_SHIFT = 160;
    // The invitation's location codes.
    static constexpr int LOCATION_BY_USER = 3;
    static constexpr int LOCATION_BY_USER_FROM_BANK = 4;
    static constexpr int LOCATION_NOT_BY_USER = 5;

    engine::Handle<engine::Text> textTitle;
    engine::Handle<engine::Text> textStep1;
    engine::Handle<engine::Text> textStep2;
    engine::Handle<engine::Text> textStep3;
    engine::Handle<engine::Text> textDesc;
    engine::Handle<engine::Text> textInvited;
    engine::Handle<engine::Text> textReward;
    engine::Handle<engine::Text> textBottom;
    engine::Handle<engine::GameObject> rightItemBubble;
    engine::Handle<engine::RectTransform> rightItemBubbleRow;
    engine::Handle<BasicButton> rewardBox;
    engine::Handle<ItemCountView> centerItemCountView;
    engine::Handle<engine::Slider> progressBar;
    engine::Handle<engine::Text> progressCount;
    engine::Handle<ButtonText> btn;
    engine::Handle<NativeAdView> _nativeAd;

    // The window, or null when none opens; `queue` is only kept.
    static OfferInviteFriendsWindow2* Of(std::shared_ptr<UserOfferInviteFriends> offer, bool queue, bool byUser,
        bool byBank, const std::optional<ServerLogsParams::Map>& addLogParams);
    static OfferInviteFriendsWindow2* Of(WindowsController& windows, std::shared_ptr<UserOfferInviteFriends> offer,
        bool queue, bool byUser, bool byBank, const std::optional<ServerLogsParams::Map>& addLogParams);

    void Init(std::shared_ptr<UserOfferInviteFriends> offer, bool queue, bool byUser, bool byBank);
    void SetMaxProgress(float value);
    void SetProgress(float value, float time);
    void ToggleBubble();
    void HideBubble();
    // 4 from the bank by the player, 3 elsewhere by the player, 5 when the game opened the window.
    int InviteLocation() const;
    void Close() override;
    UserOffer* Offer() const override;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void OnShowPlaySound() override;

private:
    void DrawFriendReward();
    void BuildBubble();
    void DrawProgress();
    void DrawNativeAd();
    void ShowBubble();
    void StopBubbleWatch();

    std::shared_ptr<UserOfferInviteFriends> _userOffer;
    engine::Disposable _timer;
    engine::Disposable _hideBubblePromise;
    engine::Disposable _hideBubbleTransform;
    engine::Tween _progressTween;
    engine::CompositeDisposable _clicks;
    bool _queue = false;
    bool _byUser = false;
    bool _byBank = false;
};
