#pragma once
// The estate postman's first order: a hand over him (gone while his order
// panel is open) until the player owns a telegram.

#include "Tutors/Estate2/PostmanTutorStep.h"

#include "engine/core/Disposable.h"

class UiPanelBase;

class PostmanStep1Telegram : public PostmanTutorStep {
public:
    static constexpr float CAMERA_TO_POSTMAN_TIME = 0.5f;

    using PostmanTutorStep::PostmanTutorStep;
    ~PostmanStep1Telegram() override;

    engine::Promise<void> Run() override;
    void CheckTelegram();

protected:
    void Dispose() override;
    void OnPanelOpen(UiPanelBase* panel);
    void OnPanelClosed(UiPanelBase* panel);

private:
    // Rejected without a home map.
    engine::Promise<void> PreRun();
    void AddListeners();
    void RemoveListeners();
    void AddTutorHandToPostman();
    void RemoveTutorHandFromPostman();
    engine::Promise<void> MoveToPostman();

    engine::Promise<void> _waitTelegramPromise;
    engine::Disposable _panelOpened;
    engine::Disposable _panelClosed;
    engine::Disposable _dropFinished;
};
