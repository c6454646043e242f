#pragma once
// The fifth flower event ("fw5"): the zoo keeper's edition.

#include "User/Offers/Flowers/UserOfferFlowers.h"

class OfferWindowFW5;

class UserOfferFlowers5 : public UserOfferFlowers {
public:
    explicit UserOfferFlowers5(int id) : UserOfferFlowers(id) {}

    std::string ClassName() const override { return "UserOfferFlowers5"; }
    std::string PersIcon() const override { return "smotritel_zooparka_radost"; }
    FlowerPers* CreatePers(MapBase& map) const override;
    int DAYS() const override { return 4; }
    std::shared_ptr<UserOfferFlowers> offer() const override { return First(); }
    // The player's first offer of this edition, available or not.
    static std::shared_ptr<UserOfferFlowers> First();
    std::string TutorKey() const override { return "fw5_tutor"; }
    engine::Promise<void> TryToShowWindow(bool queue) override;
    engine::Promise<void> PlayEnd(FlowerPers& character) override;
    // Starts the event when needed, then opens the window over the others.
    engine::Promise<OfferWindowFW5*> OpenWindow();
};
