#pragma once
// The estate helicopter's introduction, staged by "est_ht": at 0 the
// helicopter flies in to its pad while input is held, the pilot and the
// player's character say two lines, and a hand shows the HUD's helicopter
// button until the player presses it. Stage 1 writes "est_ht" 1 before
// anything else, so an interrupted arrival never comes back.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/ITutor.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <string>

class TutorHand;

class HelicopterTutor : public ITutor {
public:
    static constexpr const char* LOCK_KEY = "HelicopterTutor";
    static constexpr const char* CLOSE_TAG = "HelicopterTutor Step1";
    // "est_ht" once the helicopter has arrived.
    static constexpr int ARRIVED = 1;

    HelicopterTutor() = default;
    ~HelicopterTutor() override;
    HelicopterTutor(const HelicopterTutor&) = delete;
    HelicopterTutor& operator=(const HelicopterTutor&) = delete;

    void Start() override;
    void Dispose(bool /*needSave*/) override {}
    std::string ToString() const override { return "HelicopterTutor"; }

    static bool IsAtHome();
    // 1 runs Step1, 2 runs Step2, anything else nothing.
    void RunStep(int step);
    void Step1();
    void Step2();
    // Resolved when both lines are done or the player skips.
    engine::Promise<void> ShowDialogues();

    // The hand over the HUD's helicopter button while stage 2 waits.
    TutorHand* Hand() const { return _hand.Get(); }

private:
    engine::Promise<void> Arrive();
    engine::Promise<void> ShowDialogue(int num, engine::Promise<void> result);
    void OnHelicopterButtonClick();
    void DisposeSelf();

    engine::Handle<TutorHand> _hand;
    engine::Disposable _buttonClick;
    AliveGuard _alive;
};
