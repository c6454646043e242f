#pragma once
// The third flower event ("fw3"): the beauty contest, whose portrait changes as weeks are done.

#include "User/Offers/Flowers/UserOfferFlowers.h"

class OfferWindowFW3;

class UserOfferFlowers3 : public UserOfferFlowers {
public:
    explicit UserOfferFlowers3(int id) : UserOfferFlowers(id) {}

    std::string ClassName() const override { return "UserOfferFlowers3"; }
    // "missfarm{0}_normal" with completed weeks + 1 (at most 4) in place of {0}.
    std::string PersIcon() const override;
    FlowerPers* CreatePers(MapBase& map) const override;
    int DAYS() const override { return 4; }
    std::shared_ptr<UserOfferFlowers> offer() const override;
    std::string TutorKey() const override { return "fw3_tutor"; }
    engine::Promise<void> TryToShowWindow(bool queue) override;
    // Starts the event when needed, then opens the window over the others.
    engine::Promise<OfferWindowFW3*> OpenWindow();
};
