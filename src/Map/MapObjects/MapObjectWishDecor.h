#pragma once
// A wish decor of the home farm (the wish tree, the running wheel): a gift
// icon shows while a gift can be taken and an alarm icon while the player must
// choose or restart; it works while its decor is in the normal state and idles
// otherwise, and a tap opens the decor's window.

#include "Events/UserEvents.h"
#include "Map/MapObject.h"
#include "Map/MapObjectPanels.h"
#include "User/WishDecor/UserWishDecor.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Vector.h"

#include <memory>
#include <optional>
#include <string>

class UserMapObjectWishDecor;

class MapObjectWishDecor : public MapObject {
public:
    using WishDecorState = ::WishDecorState;
    // Which icon is up.
    enum class AlarmType { None = 0, Gift = 1, Alarm = 2 };

    static constexpr const char* CLOSE_ALL_WINDOWS_KEY = "MapObjectWishDecor: ";

    MapObjectPanels::Panel _alarmIcon;
    // The last icon spawn; pending while it runs.
    std::optional<engine::Promise<void>> _alarmPromise;
    engine::Vector2 _alarmOffset{0.15f, 0.7f};
    std::string _lastWorkClip;
    WishDecorState _lastState = WishDecorState::Normal;
    AlarmType _alarmType = AlarmType::None;

    bool IsFunctional() const override { return true; }
    // The model when it is a wish decor, else none.
    ::UserMapObjectWishDecor* UserMapObjectWishDecor() const;
    // The current player's decor of this building, looked up once.
    std::shared_ptr<UserWishDecor> Decor() const;

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void OnClick() override;
    // None: the first look once the content has loaded.
    virtual void OnWishDecorUpdated(const UserEvents::WishDecorUpdated* event);
    virtual void SpawnAlarm();
    void CheckAlarm();
    void RemoveListeners();

protected:
    void OnDestroy() override;
    bool _needAlarm() const { return _lastState != WishDecorState::Normal && _lastState != WishDecorState::End; }
    // The decor is there and the event, when given, is about it.
    bool IsAbout(const UserEvents::WishDecorUpdated* event) const;
    // The running wheel plays its animal instead of the work and idle clips.
    virtual bool PlaysWorkClip() const { return true; }
    // Once the content has loaded, `clip` looped when the art has it.
    void PlayLooped(const std::string& clip);

private:
    void OnWishDecorEvent(const UserEvents::WishDecorUpdated& event) { OnWishDecorUpdated(&event); }
    bool IconFits() const;
    void CloseIcon();
    void OnIconArrived(const MapObjectPanels::Panel& icon);

    mutable std::shared_ptr<UserWishDecor> _decor;
    mutable bool _decorLooked = false;
    bool _listening = false;
    engine::Disposable _tapSub;
};
