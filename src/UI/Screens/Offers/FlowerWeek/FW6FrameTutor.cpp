/*
 * Adds one text field to the paged help frame and fills it on a single page. SwitchPage lets the
 * base change the page first, because it then reads currentPage; on the other pages the field is
 * emptied.
 */
#include "UI/Screens/Offers/FlowerWeek/FW6FrameTutor.h"

#include "Static/Entities/EntityLevel.h"
#include "UI/Screens/Offers/FlowerWeek/FlowerWeekFrame.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Map/UserMapObjectShed.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"

#include "engine/ui/Text.h"

#include <string>

engine::Promise<void> FW6FrameTutor::Of() { return FlowerWeekFrame::Open<FW6FrameTutor>(); }

void FW6FrameTutor::OnAwake()
{
    Meta2FrameTutor::OnAwake();
    UIText = WindowLayout::TextAt(GetGameObject(), "UIText");
}

void FW6FrameTutor::SwitchPage()
{
    Meta2FrameTutor::SwitchPage();
    std::string bonus;
    if (currentPage == SHED_BONUS_PAGE) {
        const auto shed = Game::User != nullptr && Game::User->Maps != nullptr ? Game::User->Maps->Shed() : nullptr;
        const EntityLevel* level = shed != nullptr ? shed->Level.get() : nullptr;
        // A level with a bonus of 2 reads "+2"; without a user, maps, shed or level it reads "+0".
        bonus = "+" + std::to_string(level != nullptr ? level->SkinSlotsBonus : 0);
    }
    WindowLayout::SetText(UIText, bonus);
}
