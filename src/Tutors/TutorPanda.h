#pragma once
// The panda tutorial: the panda, a production pet, stops by the road thinking
// of food under a hand until its energy contract window opens; the window's
// own tutorial follows, after which the panda walks again.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/ITutor.h"
#include "Tutors/TutorThought.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>

class AbstractWindow;
class MapObjectProductionPet;

class TutorPanda : public ITutor {
public:
    static constexpr const char* BUBBLE_KEY = "tutor_feed_1";
    static constexpr const char* CONTRACT_WINDOW = "EnergyContractWindow";
    // The food needed, counting what still flies to its counter.
    static constexpr int FOOD_NEEDED = 8;
    static constexpr float CAMERA_DELAY = 0.5f;
    static constexpr float CAMERA_TIME = 0.3f;
    static constexpr float HAND_RAISE = 0.4f;

    // False without a panda, a second shop entry of its food or a contract.
    static bool HaveItemsForTutor();

    void Start() override;
    // Also takes back what is still shown: the bubble, the hand and, before
    // the contract window opened, the panda's stop.
    void Dispose(bool needSave) override;
    std::string ToString() const override { return "TutorPanda"; }

private:
    static MapObjectProductionPet* FindPanda();
    static void LetWalk(MapObjectProductionPet* panda);
    void MoveCamera() const;
    void PointAtPanda();
    void OnWindowOpen(AbstractWindow* window);
    void CloseBubbleAndHand();

    engine::Handle<MapObjectProductionPet> _panda;
    // The bubble over the panda and the hand on it.
    TutorThought _thought;
    bool _contractOpened = false;
    bool _ended = false;
    engine::Disposable _onOpenWindow;
    AliveGuard _alive;
};
