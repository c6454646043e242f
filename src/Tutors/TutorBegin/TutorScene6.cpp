/*
 * Polls the car once a frame until its reward can be taken, then hands control to events.
 * OnUpdateSubscribe ends the polling and calls OnCanGetReward, which places the hand, releases
 * input and listens for OnGetReward; that event completes the scene.
 */
#include "Tutors/TutorBegin/TutorScene6.h"

#include "Map/MapObjects/MapObjectOrdersBoardCar.h"
#include "Network/Logs/ServerLogs.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"

engine::Promise<void> TutorScene6::Prepare()
{
    mapObjectOrdersBoardCar = engine::Handle<MapObjectOrdersBoardCar>(FindOnMap<MapObjectOrdersBoardCar>());
    return engine::Promise<void>::Resolved();
}

void TutorScene6::Play()
{
    CreatePlayerBubbleThoughts(Utils::Localize(BubbleThoughtsText));
    PlayPlayerAnim("alarm_1");
    everyUpdateSubscribe = engine::FrameStreams::EveryFrame(_alive.Wrap([this] { OnUpdateSubscribe(); }));
}

void TutorScene6::OnUpdateSubscribe()
{
    const MapObjectOrdersBoardCar* car = mapObjectOrdersBoardCar.Get();
    if (car != nullptr && car->CanGetReward()) {
        // The polling ends before the hand is requested; otherwise each further frame would
        // request another hand while the first is being made.
        everyUpdateSubscribe.Dispose();
        OnCanGetReward();
    }
}

void TutorScene6::OnCanGetReward()
{
    CreateTutorHand(mapObjectOrdersBoardCar.Get()).Done(_alive.Wrap([this] {
        ReleaseInput();
        RemovePlayerBubbleThoghts();
        PlayPlayerAnim("stay_1");
        if (MapObjectOrdersBoardCar* car = mapObjectOrdersBoardCar.Get()) {
            // Touch and the subscription are set in the same callback, after the hand has settled,
            // so a tap cannot come between them.
            car->SetIsTouchAvailable(true);
            _reward = car->OnGetReward.Subscribe(_alive.Wrap([this] { OnGetReward(); }));
        }
    }));
}

void TutorScene6::OnGetReward()
{
    _reward.Dispose();
    ServerLogs::TutorStep("11_car_reward");
    RemoveTutorHand();
    SetTouchable(mapObjectOrdersBoardCar.Get(), false);
    CompleteTutorial();
}

engine::Promise<void> TutorScene6::Free()
{
    everyUpdateSubscribe.Dispose();
    _reward.Dispose();
    return engine::Promise<void>::Resolved();
}
