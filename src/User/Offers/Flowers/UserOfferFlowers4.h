#pragma once
// The fourth flower event ("fw4"): the archaeologist's edition.

#include "User/Offers/Flowers/UserOfferFlowers.h"

class OfferWindowFW4;

class UserOfferFlowers4 : public UserOfferFlowers {
public:
    explicit UserOfferFlowers4(int id) : UserOfferFlowers(id) {}

    std::string ClassName() const override { return "UserOfferFlowers4"; }
    std::string PersIcon() const override { return "vlublenniyarheolog_normal"; }
    FlowerPers* CreatePers(MapBase& map) const override;
    int DAYS() const override { return 4; }
    std::shared_ptr<UserOfferFlowers> offer() const override { return First(); }
    // The player's first offer of this edition, available or not.
    static std::shared_ptr<UserOfferFlowers> First();
    std::string TutorKey() const override { return "fw4_tutor"; }
    engine::Promise<void> TryToShowWindow(bool queue) override;
    engine::Promise<void> PlayEnd(FlowerPers& character) override;
    // Starts the event when needed, then opens the window over the others.
    engine::Promise<OfferWindowFW4*> OpenWindow();
};
