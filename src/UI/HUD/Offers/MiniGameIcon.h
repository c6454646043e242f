#pragma once
// The mini-game icon: the event's picture and time, greyed out with the level
// it needs while the player is below the start level of the event's first
// schedule; its badge is the running game's alarm.

#include "UI/HUD/Offers/OfferIcon.h"

#include "engine/core/Disposable.h"

#include <memory>
#include <string>

class GameLevel;
class UserOfferMiniGame;

class MiniGameIcon : public OfferIcon {
public:
    engine::Handle<engine::Text> lowLevelText;

    void SetData(std::shared_ptr<IOfferIconTimerData> data) override;
    // The time left, only while the game is open to the player.
    void OnTimer() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void SetAlarm(bool value) { ShowHideAlarm(value); }
    void CheckVisible();
    void SetEnabled();
    void SetNotEnabled();
    void OnLevelUp(const std::shared_ptr<GameLevel>& lastLevel, const std::shared_ptr<GameLevel>& currentLevel);
    void OnChangeLocale() override;
    bool IsLowLevel() const { return _isLowLevel; }

protected:
    // The game type's picture.
    std::string PicturePath() const override;
    // The game's start title, as its schedule names it.
    std::string StandInName() const override;

private:
    void ShowLevelText(bool shown);

    std::shared_ptr<UserOfferMiniGame> _offer;
    bool _isLowLevel = false;
    engine::CompositeDisposable _levelListeners;
};
