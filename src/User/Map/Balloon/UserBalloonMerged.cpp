/*
 * Answers for a group of bombs by scanning them in server order. Being available needs every bomb
 * unused, while the other yes-or-no scans need one match. The pointers handed out lead into the
 * group's own vector, so they hold only until that vector changes or the component rebuilds its
 * groups.
 */
#include "User/Map/Balloon/UserBalloonMerged.h"

#include "User/Map/Balloon/UserMapBalloonComponent.h"

#include <algorithm>

namespace {

template <class Predicate>
UserBalloonBomb* FirstBalloonBombWhere(std::vector<UserBalloonBomb>& bombs, Predicate predicate)
{
    const auto found = std::find_if(bombs.begin(), bombs.end(), predicate);
    return found != bombs.end() ? &*found : nullptr;
}

} // namespace

bool UserBalloonMerged::Available() const
{
    return std::none_of(Bombs.begin(), Bombs.end(), [](const UserBalloonBomb& bomb) { return bomb.End; });
}

bool UserBalloonMerged::IsBigBomb() const
{
    return std::any_of(Bombs.begin(), Bombs.end(), [](const UserBalloonBomb& bomb) { return bomb.IsBigBomb(); });
}

bool UserBalloonMerged::IsAdvertAvailable() const
{
    return std::any_of(
        Bombs.begin(), Bombs.end(), [](const UserBalloonBomb& bomb) { return bomb.IsAdvertAvailable(); });
}

bool UserBalloonMerged::HasFreeAvailable() const
{
    return std::any_of(Bombs.begin(), Bombs.end(), [](const UserBalloonBomb& bomb) { return bomb.IsFree; });
}

UserBalloonBomb* UserBalloonMerged::FreeBomb()
{
    return FirstBalloonBombWhere(Bombs, [](const UserBalloonBomb& bomb) { return bomb.IsFree; });
}

// A free bomb without an advert point matches too, so server order decides between it and a priced
// one.
UserBalloonBomb* UserBalloonMerged::PaymentBomb()
{
    return FirstBalloonBombWhere(Bombs, [](const UserBalloonBomb& bomb) { return !bomb.IsAdvert(); });
}

UserBalloonBomb* UserBalloonMerged::AdvertBomb()
{
    return FirstBalloonBombWhere(Bombs, [](const UserBalloonBomb& bomb) { return bomb.IsAdvertAvailable(); });
}

bool UserBalloonMerged::IsFirst() const
{
    // Compares addresses with the group made first, which need not have the smallest id; a copied
    // group is never first.
    return Parent != nullptr && !Parent->Bombs.empty() && &Parent->Bombs.begin()->second == this;
}
