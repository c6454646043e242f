#pragma once
// A decoration's timed reward: the reward, how many are left and the time to
// the next; when the time is up the reward is collected and the panel closes.

#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <string>

class ItemCountView;
class UserDecorReward;

namespace engine {
class Text;
} // namespace engine

class DecorRewardPanel : public UiPanelBase {
public:
    static constexpr float REFRESH_SECONDS = 1.0f;

    // Set on the template.
    engine::Handle<ItemCountView> itemCountView;
    engine::Handle<engine::Text> timeCount;
    engine::Handle<engine::Text> leftCount;

    using UiPanelBase::Init;
    engine::GameObject& Init(::MapObject* obj) override;
    // "05 h 30 m" above an hour, else "12 m 07 s".
    static std::string FormatTimeLeft(std::int64_t seconds);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void UpdateValues();
    void UpdateTime();

    std::shared_ptr<UserDecorReward> decorRewardComponent;
    engine::Disposable _timer;
};
