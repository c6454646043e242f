#include "User/Offers/UserOfferOnlineBonus.h"

#include "UI/HUD/Offers/OfferIconOnlineBonus.h"
#include "User/Offers/OfferIconTemplate.h"

engine::Promise<OfferIcon*> UserOfferOnlineBonus::GetIcon()
{
    return OfferIconTemplate::Create<OfferIconOnlineBonus>(std::string(ICON_TEMPLATE), shared_from_this());
}

std::optional<UserOfferOnlineBonusTask> UserOfferOnlineBonus::LastActiveTask() const
{
    const auto taskAt = [this](std::size_t index) {
        return UserOfferOnlineBonusTask{static_cast<int>(index) + 1, TaskStatuses[index]};
    };
    for (std::size_t index = TaskStatuses.size(); index-- > 0;) {
        if (TaskStatuses[index] == "active") {
            return taskAt(index);
        }
    }
    for (std::size_t index = 0; index < TaskStatuses.size(); ++index) {
        if (TaskStatuses[index] != "end") {
            return taskAt(index);
        }
    }
    return std::nullopt;
}
