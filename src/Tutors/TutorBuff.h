#pragma once
// The buffs tutorial: a hand on the HUD's buffs button, the first card of the
// store, the buff window's activate button; after the activation
// ("buffTutor") three thoughts, and a hand on the delivery car until a
// delivery window opens.

#include "Tutors/ITutor.h"
#include "Tutors/TutorThought.h"

#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>

class BuffCard;
class BuffsActivateWindow;
class BuffsStoreWindow;

class TutorBuff : public ITutor {
public:
    static constexpr const char* BUBBLE_KEY = "tutor_buffs_text";
    static constexpr const char* FINISH_KEY = "tutor_buffs_finish_text_";
    static constexpr int FINISH_BUBBLES = 3;
    static constexpr float CAMERA_SHIFT = 0.8f;
    static constexpr float HAND_ROTATION = 180.0f;

    void Start() override;
    void Dispose(bool needSave) override;
    std::string ToString() const override { return "TutorBuff"; }

    void BuffTutor();
    void OnCloseBubbleAction();
    void OnOpenWindowAction();
    void OnButtonAction();
    void StartEndingSequence();
    void EndingSequence(int stage);
    void OnOpenWindowAction2();

    bool HasHand() const { return _thought.HasHand(); }

private:
    void PointAtDeliveryCar();

    engine::Disposable _onOpenWindow;
    engine::Disposable _onOpenWindow2;
    engine::Handle<BuffsStoreWindow> _buffsStoreWindow;
    engine::Handle<BuffCard> _buffCard;
    engine::Handle<BuffsActivateWindow> _buffsActivateWindow;
    // Its hand only: its bubble is closed whenever the character stands still.
    TutorThought _thought;
    engine::Disposable _cardClick;
    engine::Disposable _activateClick;
    AliveGuard _alive;
};
