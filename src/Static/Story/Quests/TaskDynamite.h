#pragma once
// A task that ends when the player blows up a dynamite charge. A tutorial
// hand shows the HUD's dynamite button after a delay and goes once the
// player confirms a charge in the placement menu.

#include "Static/Story/Quests/LocationTask.h"

#include "engine/scene/Handle.h"

#include <string_view>

class TutorHand;

class TaskDynamite : public LocationTask {
public:
    static constexpr std::string_view TYPE = "bomb";
    static constexpr std::string_view NAME = "Взрыв бомбы";
    static constexpr std::string_view DESC = "Ждёт, пока игрок взорвёт динамит";

    ~TaskDynamite() override;

    const ActionType& Type() const override;
    // Ends on the blow, but never before the hand has appeared.
    engine::Promise<void> Execute() override;
    void Dispose() override;

    // Seconds from the start to the hand.
    float handShowDelay = 3.0f;

private:
    void ShowHand();
    void CreateHand();
    void ReleaseListeners();
    void OnHand(engine::Handle<TutorHand> hand);
    void ListenConfirm(bool open);
    void StopListeningPanel();
    void CloseHand();

    engine::Promise<void> _executePromise;
    engine::Promise<void> _handPromise;
    engine::Handle<TutorHand> _hand;
    engine::Disposable dynamiteSubscribe;
    engine::Disposable _blow;
    engine::Disposable _panelOpen;
    engine::Disposable _panelClose;
    engine::Disposable _confirm;
};
