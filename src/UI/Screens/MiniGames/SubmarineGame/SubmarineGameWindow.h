#pragma once
// The run window as the run reaches it: the tap button, the counters the
// flights land on, the room's best places and the player's submarine. Until
// the window itself is built this least form holds what the run reads and
// writes, so a test host can play it.

#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

class IUserSubmarineData;
class UserMiniGameData;

namespace engine {
class RectTransform;
}

class SubmarineGameWindow : public engine::Component {
public:
    // The party's window answers its own submarine.
    virtual const IUserSubmarineData* UserSubmarineData() const { return _userSubmarineData.get(); }
    void SetUserSubmarineData(std::shared_ptr<const IUserSubmarineData> data) { _userSubmarineData = std::move(data); }

    // The tap button's press and release.
    void BindTapButton(std::function<void()> onPress, std::function<void()> onRelease);
    void PressTapButton() const;
    void ReleaseTapButton() const;
    void ShowTapButton() { _tapButtonShown = true; }
    void HideTapButton() { _tapButtonShown = false; }
    bool IsTapButtonShown() const { return _tapButtonShown; }

    void SetCoins(int coins) { _coins = coins; }
    void SetBattery(int battery) { _battery = battery; }
    void SetDistance(int distance) { _distance = distance; }
    int Coins() const { return _coins; }
    int Battery() const { return _battery; }
    int Distance() const { return _distance; }

    void SetCanClose(bool canClose) { _canClose = canClose; }
    bool CanClose() const { return _canClose; }
    // Closes when it may.
    void Close();
    bool IsClosed() const { return _closed; }

    // The targets of the flying coins and batteries (set with the layout).
    engine::RectTransform* CollectCoin = nullptr;
    engine::RectTransform* CollectBattery = nullptr;
    // The room's best three, best last.
    std::vector<std::shared_ptr<UserMiniGameData>> UserPlaces;

private:
    std::shared_ptr<const IUserSubmarineData> _userSubmarineData;
    std::function<void()> _onPress;
    std::function<void()> _onRelease;
    bool _tapButtonShown = false;
    int _coins = 0;
    int _battery = 0;
    int _distance = 0;
    bool _canClose = false;
    bool _closed = false;
};
