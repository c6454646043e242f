#pragma once
// The delivery car of the own farm. It stands by its gate with its back closed
// or open (goods to take, with a bubble), drives out along the roads to the
// left exit while the delivery's request runs, and drives home once it has
// ended, refused or not. It is no object of the saved map: the home map makes
// it and it carries a local model.

#include "IsoEngine/IsoCell.h"
#include "Map/MapObject.h"
#include "Map/MapObjectPanels.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"

#include <optional>
#include <vector>

class Item;
struct DeliveryItem;
struct UserDeliveryOffer;
class UserDelivery;

class MapObjectDeliveryCar : public MapObject {
public:
    enum class State { HOME_CLOSE = 0, HOME_OPEN = 1, MOVE = 2 };

    static constexpr IsoCell POSITION{14, 76};
    static constexpr int SPEED = 120;
    static constexpr IsoCell SIZE{2, 2};

    MapObjectDeliveryCar();
    ~MapObjectDeliveryCar() override;

    // The left exit, then the right one; made on first use.
    std::vector<IsoCell>& TO_POSITION();

    MapObjectPanels::Panel alarmPanel;
    State CurrentState = State::HOME_CLOSE;
    // The running trip is a cancellation: the car comes home closed.
    bool discard = false;

    bool AtHome() const { return CurrentState != State::MOVE; }

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void OnClick() override;
    void UpdateByUserMapObject(
        std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender) override;
    void UpdateAfterContent() override;
    // The look follows the animator's booleans, not a level's state.
    void SetDefaultAnimation() override {}
    void PlaySoundOnClick() override;

    // Starts choosing a delivery of the kind; nothing while the car drives.
    void Init(const DeliveryItem& item);
    void Find(const Item& item);
    // False while the car drives or when the price cannot be paid.
    bool Buy(const UserDeliveryOffer& offer);
    // Rejected while the car drives; the mark it sets still closes the next arrival.
    engine::Promise<void> Remove();
    // The tutorial's arrival from the left exit.
    void InitMoveIn();
    void Get();
    void SetState(State state);
    void CheckZIndex();
    void HideCar(bool hide);

protected:
    void OnDestroy() override;

private:
    static UserDelivery* Delivery();
    // Below the delivery's level the car is neither seen nor touched.
    void ApplyLevelGate();
    bool IsMoving() const { return CurrentState == State::MOVE; }
    bool IsOnHomeFarm() const;
    void MoveOut(std::optional<engine::Promise<void>> waitForResponsePromise);
    // Stops the car on its place and settles it in `home`.
    void ComeHome(State home);
    engine::Promise<void> Drive(IsoCell to);
    void OpenWindowForState();
    void AddAlarm(const Item& item);
    void RemoveAlarm();
    void SetAnimationBoolean(std::string_view parameter, bool value);
    void WatchLevelUp();

    std::vector<IsoCell> _toPosition;
    engine::Disposable _alarmTap;
    bool _alarmCreating = false;
    engine::Disposable _windowCloseCheck;
    bool _soundLoop = false;
};
