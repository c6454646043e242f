#pragma once
// The estate postman's two scenes: after a sold slot, his pigeon with the
// slot's reward flying to the counters; after the last slot of an order, the
// cut scene of his give-reward walk under the letterbox, then the reward
// windows. Taps on him are blocked while a scene runs, and released however
// it ends; a scene that fails before the reward was taken leaves the reward
// waiting for the next tap.

#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"

#include <vector>

class MapObjectEstatePostman;

class EstatePostmanOrderReward {
public:
    static constexpr const char* SEND_BIRD_ANIMATION = "bird";
    static constexpr const char* GIVE_REWARD_ANIMATION = "walk_rp_drop";
    static constexpr const char* CUT_SCENE_KEY = "postman";
    static constexpr float SELL_FOCUS_SECONDS = 0.7f;
    static constexpr float REWARD_FOCUS_SECONDS = 0.5f;
    static constexpr float GIVE_REWARD_TIME_SCALE = 0.5f;
    static constexpr float RESTART_QUEUE_DELAY = 1;

    explicit EstatePostmanOrderReward(MapObjectEstatePostman& postman) : _postman(postman) {}

    bool BlockClick = false;

    // The slot-sold scene.
    void OnOrderSuccessfullySell(const std::vector<ItemCount>& rewards);
    // The order-finished scene.
    void GiveRewardToUser();

    engine::Promise<void> StartCutsceneAndMoveCamera();
    engine::Promise<void> StartCutScene();
    engine::Promise<void> PlayPostmanTakeGift();
    engine::Promise<void> EndCutScene();
    engine::Promise<void> ShowGiftWindow();
    engine::Promise<void> ShowYouGotItemsWindow();
    engine::Promise<void> PlayPigeonAnim();
    void DropReward(const std::vector<ItemCount>& rewards);
    void PlaySoundSell();

private:
    // The postman walks and shows the wanted items again, and takes taps.
    void ReleasePostman();
    // However the order-finished scene ended: the cut scene and letterbox go
    // and taps come back; the end flag goes only with the reward taken.
    void FinishRewardScene(bool setDirty);

    MapObjectEstatePostman& _postman;
    bool _cutSceneStarted = false;
    bool _rewardTaken = false;
};
