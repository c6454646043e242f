#pragma once
// The second flower event ("fw2"): the museum keeper's edition.

#include "User/Offers/Flowers/UserOfferFlowers.h"

class OfferWindowFW2;

class UserOfferFlowers2 : public UserOfferFlowers {
public:
    explicit UserOfferFlowers2(int id) : UserOfferFlowers(id) {}

    std::string ClassName() const override { return "UserOfferFlowers2"; }
    std::string PersIcon() const override { return "museum_neutral"; }
    FlowerPers* CreatePers(MapBase& map) const override;
    int DAYS() const override { return 4; }
    std::shared_ptr<UserOfferFlowers> offer() const override;
    std::string TutorKey() const override { return "fw2_tutor"; }
    engine::Promise<void> TryToShowWindow(bool queue) override;
    // Starts the event when needed, then opens the window over the others.
    engine::Promise<OfferWindowFW2*> OpenWindow();
};
