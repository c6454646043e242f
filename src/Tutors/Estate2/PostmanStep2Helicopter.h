#pragma once
// The estate helicopter's first order: the staged postman stands by the
// helicopter, a hand over it (and inside its production panel, on the order
// card or the running slot's speed-up) until an order is finished, then until
// the first estate puzzle is complete.

#include "Tutors/Estate2/PostmanTutorStep.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <optional>

class ProductionView;
class TutorHand;
class UiPanelBase;
class UserMapObjectSlot;

class PostmanStep2Helicopter : public PostmanTutorStep {
public:
    static constexpr IsoCell PostmanNearHelicopterPos{26, 73};

    using PostmanTutorStep::PostmanTutorStep;
    ~PostmanStep2Helicopter() override;

    engine::Promise<void> Run() override;
    void OnTimer();

protected:
    void Dispose() override;
    void OnOpenPanel(UiPanelBase* panel);
    void OnClosePanel(UiPanelBase* panel);
    void OnRunContract(UserMapObjectSlot& slot);

private:
    void AddListeners();
    void RemoveListeners();
    engine::Promise<void> ShowTutorPostmanByHelicopter();
    engine::Promise<void> Dialogue1();
    engine::Promise<void> Dialogue2();
    engine::Promise<void> WaitPuzzlesWithHand();
    void KillLastTutorHand();

    engine::Disposable _timerListener;
    engine::Disposable _panelOpened;
    engine::Disposable _panelClosed;
    engine::Disposable _contractRan;
    engine::Promise<void> _waitEndContract;
    engine::Promise<void> _waitDropPuzzles;
    std::optional<engine::Promise<engine::Handle<TutorHand>>> _lastTutorHand;
    engine::Handle<ProductionView> _lastProductionView;
};
