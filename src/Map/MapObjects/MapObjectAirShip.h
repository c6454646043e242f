#pragma once
// The airship hangar on the home farm, the way into the airship competitions:
// the fair ("fair2") or the PvP contest ("fair"). Unbought (level 1) it
// carries a build bubble and a tap offers the purchase; bought, its airship
// flies out while it is away in the competition, with a count-down on the
// hangar's board, and flies back in when it returns.

#include "Map/MapObject.h"
#include "Map/MapObjectPanels.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class AnimatorAnimationController;
class Item;
class UserPVPOffer;
class UserSkinObjectComponent;

namespace engine {
class Text;
}

class MapObjectAirShip : public MapObject {
public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_OUT = 1;
    static constexpr int STATE_IN = 2;

    engine::Handle<engine::Text> timer;
    // -1 until the first tick after each content update, so that tick always redraws.
    std::int64_t _curTime = -1;
    bool _curWaitingForMulty = false;
    engine::Handle<engine::GameObject> airShip;
    engine::Handle<engine::GameObject> _board;
    engine::Handle<AnimatorAnimationController> moveAnimator;
    int curState = STATE_IDLE;
    // Shown by the airship window, which clears it when it opens.
    std::shared_ptr<Item> SearchedItem;
    std::optional<std::string> lastSkinName;
    engine::Disposable TimerListener;

    UserSkinObjectComponent* UserSkinComponent() const;

    void AfterInit() override;
    void OnClick() override;
    void UpdateAfterContent() override;
    void PlaySoundOnClick() override;
    engine::GameObject* OnReloadContent() override;

    // "Entities/{name}", with "_{skin item}" while the hangar has a skin.
    std::string GetSkinName(const std::string& name) const;
    // The airship's time left in the running competition and whether the fair waits for the server.
    std::pair<std::int64_t, bool> CurState() const;
    bool CheckAlarm() const;

    void BuyAirship();
    // The purchase window's buy action: the upgrade, or the bank when it cannot be paid.
    void OnBuyAirship();
    void OnPVPClick();
    void OnAirshipClick();
    void ShowProcessWindow();
    // The "airship_need_buy" message when the running competition has no times.
    bool TryShowNoOffer();
    void showRatingWindow(const UserPVPOffer& offer);

    void UpdateAirshipObject();
    void RefreshAir();
    void OnTimer();
    void SetAirshipState(std::int64_t timeLeft, bool waiting);

protected:
    void OnDestroy() override;

private:
    int LevelId() const;
    bool IsOwnerCurrent() const;
    // Level 1 or under construction: no airship to show.
    bool IsHidden() const;
    void HideAirship();
    void OnAirshipArrived(engine::GameObject* ship, const std::string& path);
    void FlyOut();
    void FlyIn();
    // Once the flight has played, the airship is culled completely while off screen.
    void CullWhenLanded(engine::Promise<void> flight);
    // The airship under the map's container, or under the hangar's content, with the board to match.
    void HangAirship(bool away);
    void UpdateTimerText(std::int64_t timeLeft);
    void ShowNeedBuyMessage();
    // The PvP branch; after the entry window it goes on to the process window, so an
    // entry window that changed nothing cannot open itself again without end.
    void PvpClick(bool afterEntry);
};
