#pragma once
// The delivery car parked by the order board. A sent order rides off the map
// in its box; the car waits off-map until the order's reward has arrived,
// comes back showing coins, and a tap collects the reward. The car shows the
// orders of the farm's owner.

#include "IsoEngine/IsoCell.h"
#include "Map/MapEvents.h"
#include "Map/MapObject.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class AdOptions;
class MapObjectOrdersBoard;
class UserCarOrder;
class UserCarOrders;
class UserSkinObjectComponent;


class MapObjectOrdersBoardCar : public MapObject {
public:
    enum class State { NONE = 0, BOX = 1, MONEY = 2 };

    static constexpr float SPEED = 140;
    // Also the mark of a send that does not wait for its reward.
    static constexpr float TUTOR_SPEED = 175;
    static constexpr float BUTTON_ANIMATION_TIME = 5;
    static constexpr IsoCell POSITION{24, 67};
    static constexpr IsoCell SIZE{2, 2};

    MapObjectOrdersBoardCar();
    ~MapObjectOrdersBoardCar() override;

    IsoCell TO_POSITION;
    std::string Skin;
    bool IsTutor = false;
    std::int64_t LastAnimationStartTime = 0;
    std::int64_t LastAnimationSecondHalfStartTime = 0;
    engine::Promise<std::int64_t> OnSecondHalfStartMove;
    State CurrentState = State::NONE;
    engine::Event<> OnDelivered;
    engine::Event<> OnGetReward;
    // Resolving it ends the engine-sound loop; none while the loop is off.
    std::optional<engine::Promise<void>> soundLoop;

    MapObjectOrdersBoard* Board();
    UserSkinObjectComponent* UserSkinComponent();
    std::string GetSkinName(const std::string& name);
    bool IsDelivering() const;

    void OnClick() override;
    void SetState(State state, bool move);
    bool CanGetReward() const;
    engine::Promise<void> GetReward();
    void Init(IsoCell size, IsoObjectContainer* container) override;
    void UpdateCarSkin();
    void OnBoardUpdate(const MapEvents::UserMapObjectUpdate& event);
    void UpdateAfterContent() override;
    // The car's look follows its state booleans, not a level's state.
    void SetDefaultAnimation() override {}
    void WaitForRewardAndComeBack();
    // `callback` runs once the trip is over: the car back home, or a drive given up for want of a road.
    bool Send(const std::shared_ptr<UserCarOrder>& carOrder, std::function<void()> callback, const AdOptions* adOptions);
    engine::Promise<void> WaitForReward();
    void StopCarSoundLoop();
    void PlayCarSoundLoop();
    void PlayCarSoundLeave();
    void PlayCarSoundStop();
    void PlaySoundOnClick() override;
    void OnChangeLocale() override;

protected:
    void OnDestroy() override;

private:
    bool IsMoving() const;
    void RestoreState();
    void OnSkinArrived(engine::GameObject* content, const std::string& path);
    void CollectFakeOrder();
    engine::Promise<void> Drive(IsoCell to);
    // Steps 6 to 8 of a drive: turn back with the coins and drive home.
    engine::Promise<void> ComeBack();
    void Arrived(const std::function<void()>& callback);
    // A drive that found no path: the loop stops and the car is parked empty,
    // so a reward that arrives later is collected by a tap.
    void ReturnAfterFailedDrive();
    void SetAnimationBoolean(std::string_view parameter, bool value);

    engine::Handle<MapObjectOrdersBoard> board;
    std::shared_ptr<UserCarOrder> fakeOrder;
    std::string lastSkinName;
    // Watches the owner's reward while the car stands off-map.
    engine::Disposable _rewardWatch;
    // From a send, or a reload's return half, until the car is parked again.
    bool _driving = false;
    bool _listening = false;
};
