#pragma once
// The online bonus tutorial, in as many steps as the settings record asks
// ("tutor_play" counts the steps done): each time a box of the online bonus
// is reached, the character thinks aloud on the home farm and a hand points
// at the offer's HUD icon until the online bonus window opens.

#include "Tutors/ITutor.h"
#include "Tutors/TutorThought.h"

#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"

#include <memory>
#include <string>

class AbstractWindow;
class UserOfferOnlineBonus;

class TutorOfferOnline : public ITutor {
public:
    static constexpr const char* BUBBLE_KEY = "tutor_online_text_";
    static constexpr float CAMERA_SHIFT = 0.8f;
    static constexpr float HAND_ROTATION = 270.0f;

    void Start() override;
    void Dispose(bool needSave) override;
    std::string ToString() const override { return "TutorOfferOnline"; }

    // The start check asks again whether a step is due.
    void OnTutorsCheck();

private:
    static int StepsNeed();
    static int StepsDone();
    void OnOfferUpdated(const UserOfferOnlineBonus* offer);
    void Evaluate();
    void RunStep(int step);
    void EndStep();
    void OnOpenWindow();
    void TryHandOnIcon();

    std::shared_ptr<const UserOfferOnlineBonus> _offer;
    bool _isStepActive = false;
    bool _isHandLoading = false;
    bool _listensOffer = false;
    TutorThought _thought;
    engine::Disposable _onTutorsCheck;
    engine::Disposable _onOpenWindow;
    AliveGuard _alive;
};
