#pragma once
// The cat's first feeding: a bubble, then a hand on the cat that moves onto
// the feed button while the cat's panel is open, until a feeding runs. A cat
// already fed passes the step without showing anything.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/StepsTutor/ComplexTutorStep.h"

#include "engine/core/Disposable.h"

class EstateCatTutor;
class PetPanel;
class UiPanelBase;

namespace engine {
class Transform;
} // namespace engine

class EstateCatStep1 : public ComplexTutorStep {
public:
    static constexpr float FEED_CHECK_SECONDS = 1.0f;

    explicit EstateCatStep1(EstateCatTutor& tutor);
    ~EstateCatStep1() override;

    engine::Promise<void> Run() override;

protected:
    void Dispose() override;

private:
    EstateCatTutor& Cat() const;
    engine::Promise<void> MoveCameraToPet();
    static engine::Promise<void> ShowDialog1();
    void AddTutorHandToPet();
    void RemoveTutorHandFromPet();
    void AddPanelListeners();
    void RemovePanelListeners();
    void OnPanelOpen(UiPanelBase* panel);
    void OnPanelClosed(UiPanelBase* panel);
    PetPanel* CatPanel(UiPanelBase* panel);
    engine::Promise<void> WaitPetFeed();
    void OnFeedCheck();

    engine::Promise<void> _petFed;
    engine::Disposable _timer;
    engine::Disposable _panelOpened;
    engine::Disposable _panelClosed;
    engine::Transform* _feedButtonHand = nullptr;
    AliveGuard _alive;
};
