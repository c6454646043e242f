#pragma once
// The car-order board: its rows show how many car orders the farm's owner has
// and how many are ready to send, the HUD's car button is marked while some
// are ready, the farmer-pass icon floats over it, and a tap on the own farm
// opens the orders board window.

#include "Map/MapObjects/MapObjectAlarmBase.h"

#include "engine/core/Disposable.h"

#include <cstdint>
#include <memory>

class UserCarOrders;

class MapObjectOrdersBoard : public MapObjectAlarmBase {
public:
    // The rows the board's art has.
    static constexpr int ROWS = 6;

    MapObjectOrdersBoard();
    ~MapObjectOrdersBoard() override;

    std::int32_t lastAllOrders = -1;
    std::int32_t lastReadyOrders = -1;

    void OnClick() override;
    void PlaySoundOnClick() override {}
    SpawnPanelAction _spawnPanelAction() const override;
    void UpdateByUserMapObject(
        std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender) override;
    void CheckAlarm() override;
    void UpdateAlarmCanvas();
    void UpdateAlarmIconButton();
    const MapObjectPanels::Panel& AlarmIcon() const { return alarmIcon; }
    void UpdateLists();
    void UpdateCarBtnOnHUD(bool value);
    void ResetOrdersCount();
    void UpdateAfterContent() override;

    // The signed-in player's car orders, on every farm: a friend has none of
    // their own, and a friend's board counts, and its car mirrors, the player's.
    static UserCarOrders* PlayerOrders();

protected:
    void OnDestroy() override;

private:
    bool IsOwnerCurrent() const;
    void ShowRows(int all, int ready) const;
    // Time-limited orders whose window closed are removed, so the server replaces them.
    void RemoveExpiredOrders() const;

    engine::Disposable timerUpdateSubscription;
    engine::Disposable _itemsUpdated;
    engine::Disposable _ordersUpdated;
    engine::Disposable _iconTap;
};
