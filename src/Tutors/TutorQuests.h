#pragma once
// The quest list tutorial: the player thinks of the quests under a hand on
// the HUD's quests icon until the quest list opens. Nothing in the game
// starts it yet; it runs when handed to the controller.

#include "Events/GameEvents.h"
#include "Network/Sockets/AliveGuard.h"
#include "Tutors/ITutor.h"
#include "Tutors/TutorThought.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>

class AbstractWindow;
class OfferIcon;
class TutorHand;

class TutorQuests : public ITutor {
public:
    static constexpr const char* BUBBLE_KEY = "tutor_quest_text";
    static constexpr float LOOK_OFFSET = 0.8f;
    static constexpr float HAND_TURN = 270.0f;

    void Start() override;
    void Dispose(bool needSave) override;
    std::string ToString() const override { return "TutorQuests"; }

private:
    void PointAt(OfferIcon* icon);
    void OnOfferAdded(const GameEvents::SomeOfferAddedEvent& added);
    void OnWindowOpen();
    void StopListening();
    void CloseHand();

    TutorThought _thoughts;
    engine::Handle<TutorHand> _hand;
    bool _handLoading = false;
    bool _listensToOffers = false;
    engine::Disposable _onOpenWindow;
    AliveGuard _alive;
};
