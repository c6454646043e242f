#pragma once
// The dialog of one balloon step: a character's portrait speaks in a bubble,
// a row of fireworks shows the small bombs used and the big one, and the
// buttons offer the step's free, bought or advert bomb; the end form has only
// the way out. A purchase or an advert keeps the balloon, leaving sends it
// away, and leaving a free step takes its free bomb.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Sequence.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <vector>

namespace engine {
class CanvasGroup;
class ContentSizeFitter;
class GameObject;
class HorizontalLayoutGroup;
class Image;
class Text;
} // namespace engine

class ButtonTextIcon;
class UserBalloonMerged;
class WindowsController;
struct UserBalloonBomb;

class BalloonWindow : public AbstractWindow {
public:
    using CloseAction = std::function<void()>;
    // The chosen bomb, and true when an advert pays for it.
    using ButtonAction = std::function<void(UserBalloonBomb&, bool)>;

    static constexpr float AVA_ANIM_TIME = 0.3f;
    static constexpr float DIALOG_ANIM_TIME = 0.3f;
    static constexpr float BTN_ANIM_TIME = 0.3f;
    static constexpr float ITEM_ANIM_TIME = 0.2f;
    // The player's character of this id is male: the portrait is the other one.
    static constexpr int MALE_CHARACTER_ID = 2;

    engine::Handle<engine::Text> shortText;
    engine::Handle<engine::Text> longText;
    engine::Handle<engine::Image> avaIcon;
    engine::Handle<ButtonTextIcon> buttonBuy;
    engine::Handle<ButtonTextIcon> buttonBye;
    engine::Handle<ButtonTextIcon> buttonAd;
    engine::Handle<engine::GameObject> fireworksGroup;
    engine::Handle<engine::ContentSizeFitter> fireworksFitter;
    engine::Handle<engine::HorizontalLayoutGroup> fireworksLayout;
    std::vector<engine::Handle<engine::Image>> fireworksIcons;
    // May be shorter than the icons.
    std::vector<engine::Handle<engine::Image>> fireworksUsed;
    engine::Handle<engine::Image> fireWorkBig;
    engine::Handle<engine::CanvasGroup> avaHolder;
    engine::Handle<engine::CanvasGroup> dialogHolder;
    engine::Handle<engine::CanvasGroup> buttonHolder;

    // Closes every other window first; null when the controller refuses it.
    static BalloonWindow* Of(UserBalloonMerged* merged, CloseAction onClose, ButtonAction onButton);
    static BalloonWindow* Of(CloseAction onClose);
    static BalloonWindow* Of(
        WindowsController& windows, UserBalloonMerged* merged, CloseAction onClose, ButtonAction onButton);

    void Init(UserBalloonMerged* merged, CloseAction onClose, ButtonAction onButton);
    void InitAsDone(CloseAction onClose);

    UserBalloonBomb* FreeBomb() const;
    UserBalloonBomb* PaymentBomb() const;
    UserBalloonBomb* AdvertBomb() const;
    UserBalloonMerged* Merged() const { return _firstMergedBomb; }
    // The balloon's steps that have ended, and those that are not its big bomb.
    int DoneBombs() const;
    int SmallBombsCount() const;

    void DrawButton();
    void DrawHead();
    void DrawBubble();
    void AnimationStart();
    void OnBuyClick();
    void OnAdvertClick();
    void OnByeClick() { Close(); }
    // A free step gives its free bomb on the way out; any other step runs OnClose.
    void Close() override;

    CloseAction OnClose;
    ButtonAction OnButton;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    // The bubble's end form, or whether only an advert bomb is left.
    bool IsEndState() const;
    // The balloon's steps that `counts` takes; 0 without a step.
    int CountSteps(bool (*counts)(const UserBalloonMerged&)) const;
    void DrawFireworks();
    void PlaceLikeBye(ButtonTextIcon& button) const;
    void AppendFireworkSteps();

    UserBalloonMerged* _firstMergedBomb = nullptr;
    bool _wasAdvert = false;
    engine::Sequence animSequence;
};
