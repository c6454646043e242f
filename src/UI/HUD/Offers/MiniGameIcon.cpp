/*
 * Adds a level lock to the offer icon. CheckVisible asks the offer's first schedule whether the
 * player has the level and picks the open or the locked look; it runs when listeners are added, on
 * a level-up and after a language switch. The outcome is kept in _isLowLevel, which also holds
 * back the countdown while the icon is locked.
 */
#include "UI/HUD/Offers/MiniGameIcon.h"

#include "Game.h"
#include "User/Offers/UserOfferMiniGame.h"
#include "User/Racing/EventMiniGameSchedule.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

void MiniGameIcon::SetData(std::shared_ptr<IOfferIconTimerData> data)
{
    OfferIcon::SetData(data);
    _offer = std::dynamic_pointer_cast<UserOfferMiniGame>(data);
}

std::string MiniGameIcon::PicturePath() const
{
    // Reads Data() and not _offer, because the base SetData draws the picture before _offer is
    // assigned.
    const auto* offer = dynamic_cast<const UserOfferMiniGame*>(Data());
    return offer != nullptr ? offer->GetOfferIconPath() : std::string();
}

std::string MiniGameIcon::StandInName() const
{
    const auto* offer = dynamic_cast<const UserOfferMiniGame*>(Data());
    return offer != nullptr ? Game::Localize(offer->GameType() + "_start_title") : std::string();
}

void MiniGameIcon::AddListeners()
{
    OfferIcon::AddListeners();
    // Emptying the set first keeps a repeated call from subscribing twice.
    _levelListeners.Clear();
    if (Game::User != nullptr) {
        _levelListeners.Add(Game::User->LevelUpEvent.Subscribe(
            [this](const std::shared_ptr<GameLevel>& last, const std::shared_ptr<GameLevel>& current) {
                OnLevelUp(last, current);
            }));
    }
    CheckVisible();
}

void MiniGameIcon::RemoveListeners()
{
    OfferIcon::RemoveListeners();
    _levelListeners.Clear();
}

void MiniGameIcon::OnLevelUp(const std::shared_ptr<GameLevel>&, const std::shared_ptr<GameLevel>&) { CheckVisible(); }

void MiniGameIcon::OnChangeLocale()
{
    OfferIcon::OnChangeLocale();
    // The required-level text is localized in SetNotEnabled, so repeating the check rewrites it in
    // the new language.
    CheckVisible();
}

// A game without schedules is open to everybody.
void MiniGameIcon::CheckVisible()
{
    const auto schedule = _offer != nullptr ? _offer->FirstSchedule() : nullptr;
    if (schedule == nullptr || schedule->HaveLevel()) {
        SetEnabled();
    } else {
        SetNotEnabled();
    }
}

void MiniGameIcon::SetNotEnabled()
{
    _isLowLevel = true;
    Utils::SetEnabled(image ? &image->GetGameObject() : nullptr, false);
    ShowLevelText(true);
    const auto schedule = _offer != nullptr ? _offer->FirstSchedule() : nullptr;
    if (lowLevelText && schedule != nullptr) {
        lowLevelText->SetText(Game::Localize("need_level_desc", {std::to_string(schedule->InitLevel)}));
    }
}

void MiniGameIcon::SetEnabled()
{
    _isLowLevel = false;
    Utils::SetEnabled(image ? &image->GetGameObject() : nullptr, true);
    ShowLevelText(false);
    // Ticks are ignored while the icon is locked, so the time is brought up to date here. The flag
    // must already be cleared, or OnTimer would do nothing.
    OnTimer();
}

// The level text and the countdown take turns: showing one hides the other, and either may be
// unassigned.
void MiniGameIcon::ShowLevelText(bool shown)
{
    if (lowLevelText) {
        lowLevelText->GetGameObject().SetActive(shown);
    }
    if (timeText) {
        timeText->GetGameObject().SetActive(!shown);
    }
}

void MiniGameIcon::OnTimer()
{
    if (!_isLowLevel) {
        OfferIcon::OnTimer();
    }
}
