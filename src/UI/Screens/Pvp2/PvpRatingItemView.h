#pragma once
// One player's row on the contest track: the airship marker flying from
// START_X to END_X while the load is under way, the place, score and load
// score, and on the player's own row the speed-up button with its bubble.

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine
class BasicButton;
class ButtonText;
class ButtonTextIcon;
class PvpRatingClip;
class UserPVPOffer;
class UserPVPPlayer;
class UserView;

class PvpRatingItemView : public engine::Component {
public:
    static constexpr float START_X = 210;
    static constexpr float END_X = 950;
    static constexpr float PATH = END_X - START_X;
    static constexpr float SCORE_BAR_SCALE = 0.5f;
    // The load score bubble stands on the mirrored side up to here; at FLIP_KEEP_X it keeps its side.
    static constexpr float FLIP_X = 579;
    static constexpr float FLIP_KEEP_X = 580;
    static constexpr float MOVE_TIME = 1;

    // The row on that node, made once from its children; null without the node.
    static PvpRatingItemView* On(engine::GameObject* node);
    // Where the player's marker stands: by the flight while the contest runs, by the score once it ended.
    static float MarkerX(const UserPVPPlayer& player, const UserPVPOffer& contest);

    ~PvpRatingItemView() override;

    void Init(std::shared_ptr<UserPVPPlayer> player, std::shared_ptr<UserPVPOffer> contest,
        std::function<void(const std::shared_ptr<UserPVPPlayer>&)> onComplete, PvpRatingClip* parentClip);
    void Refresh();
    void refreshBubble();
    void showBubble();
    void hideBubble();
    void onSpeedMoneyClick();
    bool IsOwn() const;

    engine::Handle<engine::RectTransform> airship;
    engine::Handle<UserView> userView;
    engine::Handle<engine::Text> userPos, userScore, airScore, bubbleTimer;
    engine::Handle<engine::GameObject> airScoreBar, bubble, UserBack;
    engine::Handle<ButtonText> btnSpeed;
    engine::Handle<ButtonTextIcon> btnSpeedMoney;
    engine::Handle<BasicButton> bubbleBack;
    float LastX = 0;
    std::shared_ptr<UserPVPPlayer> Player;
    std::shared_ptr<UserPVPOffer> PvpOffer;
    std::function<void(const std::shared_ptr<UserPVPPlayer>&)> onAirshipComplete;
    bool isTicket = false;
    engine::Handle<PvpRatingClip> parent;
    engine::Tween tween;
    int curPos = 0;

private:
    void MoveMarker(float x);
    void FlipScoreBubble(float x);

    engine::Disposable _speedClick, _backClick, _moneyClick;
};
