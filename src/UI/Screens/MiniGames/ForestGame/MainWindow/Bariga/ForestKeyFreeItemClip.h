#pragma once
// The keys tab's free chest: the free keys once per cool-down, doubled when
// the player watches a rewarded advert in the reward window.

#include "UI/Screens/MiniGames/ForestGame/MainWindow/Bariga/ForestKeyAbstractItemClip.h"

#include "Core/Ads/AdOptions.h"

#include <optional>

class ButtonText;

class ForestKeyFreeItemClip : public ForestKeyAbstractItemClip {
public:
    static constexpr const char* READY_ANIMATION = "idle_1";
    void Init(ForestMainWindow* window);

    std::vector<ItemCount> rewardItems() const override;
    void Draw() override;
    void OnTimer() override;
    void SetState(int state) override;
    int State() const override;
    void OnBtnClick() override;

    // Set with the layout.
    engine::Handle<ButtonText> getButton;

private:
    engine::Promise<void> SendQuery();
    void ShowAdvert(std::function<void()> callback, std::function<void()> onFail);

    bool _querySent = false;
    bool _adAvailableAtClick = false;
    std::optional<AdOptions> _adOptions;
};
