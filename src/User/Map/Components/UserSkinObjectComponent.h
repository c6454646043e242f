#pragma once
// The timed skins that apply to one map object now, with their production
// bonuses. The component removes itself from its object once the last skin
// has run out, and the object is redrawn.

#include "User/Map/Components/UserSkinBaseComponent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AliveGuard;
class UserSkin;

class UserSkinObjectComponent : public UserSkinBaseComponent {
public:
    using SkinList = std::vector<std::shared_ptr<UserSkin>>;

    UserSkinObjectComponent();
    ~UserSkinObjectComponent() override;

    // The skins still running; those that ran out are dropped on every read.
    const SkinList& Skins();
    // Restarts the timer that removes the component.
    void SetSkins(SkinList skins);
    std::shared_ptr<UserSkin> LastSkin();
    // The least time left over the skins; 0 without one.
    std::int64_t TimeLeft();
    bool IsAvailable() { return TimeLeft() > 0; }
    // `curValue` raised by every skin's score buffs.
    int GetAllValue(int curValue);
    // `curValue` plus every skin's score values.
    int GetAllValueDirect(int curValue);
    float GetAllPercent();
    // A contract of `seconds` started on the object while its skins run:
    // shorter by their time buffs' percent, the cut truncated to whole seconds.
    int ShortenContractTime(int seconds);
    void SetViewed() { IsNewSkin = false; }
    // The last skin's picture while it runs, else the object's own.
    std::string GetAssetPath() const override;
    void Create() override;
    void Destroy() override;

    // A skin that arrives during play is new; one present at load is not.
    bool IsNewSkin = false;

private:
    void UpdateTimerForDestroy();
    void OnTimerForDestroy();

    std::unique_ptr<AliveGuard> _timerForDestroy;
    SkinList _skins;
};
