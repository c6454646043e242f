/*
 * Creates a set's icon data once; the icon's weak link back avoids an ownership cycle.
 */
#include "User/Quests/UserQuestsAbstract.h"

#include "User/Quests/UserQuestsIcon.h"

std::shared_ptr<UserQuestsIcon> UserQuestsAbstract::UserQuestsIcon()
{
    if (_icon == nullptr) {
        _icon = std::make_shared<::UserQuestsIcon>(weak_from_this());
        _icon->SetPanelType(IconPanelType());
    }
    return _icon;
}
