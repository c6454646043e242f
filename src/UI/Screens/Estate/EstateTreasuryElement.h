#pragma once
// One panel of the treasury strip: a threshold's cups, its reward, the marks
// of its state, the bars that join it to its neighbours and the take button.
// It replays what changed since the last view (bars filling, the lock falling
// away, the take button popping in, the check mark) one step after another.

#include "User/Estate2/EstateBattlePassThreshold.h"

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
} // namespace engine
class BasicButton;
class ButtonText;
class EstateTreasuryRewardIcon;
class HintDisplayBase;

class EstateTreasuryElement : public engine::Component {
public:
    using ElementAction = std::function<void(EstateTreasuryElement&)>;
    using State = EstateBattlePassThresholdState;

    static constexpr float PROGRESS_BAR_WIDTH = 360.0f;
    static constexpr float PROGRESS_BAR_DURATION = 1.0f;
    static constexpr float STATE_ANIM_DURATION = 0.5f;
    static constexpr float LOCK_FALL = 500.0f;
    static constexpr int HINT_MAX_WIDTH = 300;
    static constexpr const char* HINT_NAME = "EstateTreasuryElementHint";

    // The panel on a template's root, its fields bound from the nodes of those names.
    static EstateTreasuryElement& On(engine::GameObject& root);
    // The node's rectangle, made when it has none; empty without the node.
    static engine::Handle<engine::RectTransform> RectAt(engine::GameObject& root, const char* name);
    // The node's particle effect, added when it has none; empty without the node.
    static engine::Handle<engine::ParticleSystem> ParticlesAt(engine::GameObject& root, const char* name);
    // Shows, clears and plays the effect; it hides and stops again 3 s later.
    static void DropParticles(const engine::Handle<engine::ParticleSystem>& particles);

    void Init(EstateBattlePassThreshold& threshold, ElementAction onGetReward, ElementAction moveCamera);

    // Every promise below is rejected when the panel is gone by the time it would run.
    engine::Promise<void> SetStateWithAnim();
    engine::Promise<void> AnimStateProgress();
    void AddTutorHandToRewardBtn();

    void SetState(State state);
    engine::Promise<void> SetProgress(engine::RectTransform* progressBar, float progress, bool anim);
    engine::Promise<void> SetLeftProgress(float progress, bool anim);
    engine::Promise<void> SetRightProgress(float progress, bool anim);
    void PlaceToStartPosition();
    void PlaceToEndPosition();
    void MoveCameraToThreshold();

    engine::Promise<void> HideStateAnim(State state);
    engine::Promise<void> ShowStateAnim(State state);
    engine::Promise<void> LockHide();
    engine::Promise<void> RewardHide();
    engine::Promise<void> RewardShow();
    engine::Promise<void> CompleteShow();
    engine::Promise<void> ShowGalka();
    engine::Promise<void> FadingPedestal();
    engine::Promise<void> ShowRewardPulse();
    void DropParticles();

    engine::Handle<engine::Image> _pointOpenIconImage;
    engine::Handle<engine::Image> _pointCloseIconImage;
    engine::Handle<engine::Image> _pointOpenSelectIconImage;
    engine::Handle<engine::Image> _galkaIconImage;
    engine::Handle<engine::Image> _lockIconImage;
    ButtonText* _takeRewardButton = nullptr;
    engine::Handle<engine::RectTransform> _tutorHandContainer;
    engine::Handle<engine::RectTransform> _leftProgress;
    engine::Handle<engine::RectTransform> _rightProgress;
    engine::Handle<engine::ParticleSystem> _unlockParticles;
    BasicButton* _cupsButton = nullptr;
    engine::Handle<engine::RectTransform> _cupsPanel;
    engine::Handle<engine::Text> _needCupsCountTextField;
    engine::Handle<engine::Image> _cupItemIconImage;
    engine::Handle<engine::Text> _treasuryNameTextField;
    engine::Handle<engine::Image> _standImage;
    engine::Handle<engine::CanvasGroup> _nameLotCanvasGroup;
    BasicButton* _hintButton = nullptr;
    BasicButton* _hintIconButton = nullptr;
    engine::Handle<EstateTreasuryRewardIcon> _rewardElement;
    engine::Handle<HintDisplayBase> _hint;

    EstateBattlePassThreshold* Threshold = nullptr;

private:
    void SetStartState();
    void LoadImages();
    void DrawText();
    void AddHint();
    void AddListeners();
    // A pop of the node's scale from 0 back to its own over the state time.
    engine::Promise<void> PopIn(engine::GameObject* node);

    ElementAction _moveCameraToThreshold;
    ElementAction _onGetReward;
    bool _listening = false;
};
