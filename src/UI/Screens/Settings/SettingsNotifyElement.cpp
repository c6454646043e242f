/*
 * Fills one settings row from a UserNotification and locks it while the player's level is too low.
 * Init takes the data and derives a single flag, needHint, that decides the switch, the text
 * colour and whether the press hint is attached. The handles text and toggle have to be assigned
 * before Init, which passes over those left empty.
 */
#include "UI/Screens/Settings/SettingsNotifyElement.h"

#include "Game.h"
#include "Static/GameLevels/GameLevel.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDownWithDelayClose.h"
#include "UI/Hints/TextHint.h"
#include "User/Notifications/UserNotification.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

int NotifyPlayerLevel() { return Game::User != nullptr && Game::User->Level != nullptr ? Game::User->Level->Id : 0; }

} // namespace

void SettingsNotifyElement::Init(std::shared_ptr<UserNotification> value)
{
    notification = std::move(value);
    if (notification == nullptr) {
        return;
    }
    if (text) {
        text->SetText(Utils::Localize("ns_section_name_" + std::to_string(notification->id)));
    }
    // Reaching the level is enough: with reqLevel 5, level 4 locks the row and level 5 opens it.
    const bool needHint = NotifyPlayerLevel() < notification->reqLevel;
    if (toggle) {
        // A locked row shows off whatever enabled holds. It is set without notice, so filling the
        // row does not count as the player's change.
        toggle->SetIsOnWithoutNotify(!needHint && notification->enabled);
        toggle->SetInteractable(!needHint);
    }
    SetTextColor(needHint);
    LoadHint(needHint);
}

void SettingsNotifyElement::LoadHint(bool needHint)
{
    if (!needHint) {
        return;
    }
    const std::string text = Utils::Localize("need_level_desc", {std::to_string(notification->reqLevel)});
    HintBuilder::SetupHintShower<HintDisplayMouseDownWithDelayClose, TextHint>(
        "TextHint", GetGameObject(), [text](TextHint& hint) { hint.SetData(text); })
        .SetPosition(DisplayPosition::Mouse)
        .SetPivotPosition(FixPosition::WidthAndHeight);
}

void SettingsNotifyElement::SetTextColor(bool needHint)
{
    if (text) {
        text->SetColor(needHint ? textDisabled : textEnabled);
    }
}

void SettingsNotifyElement::SetDark(bool value)
{
    if (image) {
        image->SetColor(value ? dark : bright);
    }
}

std::string SettingsNotifyElement::Text() const { return text ? text->GetText() : std::string(); }
