#pragma once
// The new-year flower event ("fw_ny"): Santa's edition, which shows each week's start tutorial once.

#include "User/Offers/Flowers/UserOfferFlowers.h"

#include <vector>

class OfferWindowFW6;

class UserOfferFlowers6 : public UserOfferFlowers {
public:
    explicit UserOfferFlowers6(int id) : UserOfferFlowers(id) {}

    std::string ClassName() const override { return "UserOfferFlowers6"; }
    std::string PersIcon() const override { return "santa_neutral"; }
    FlowerPers* CreatePers(MapBase& map) const override;
    int DAYS() const override { return 4; }
    std::shared_ptr<UserOfferFlowers> offer() const override { return First(); }
    // The player's first offer of this edition, available or not.
    static std::shared_ptr<UserOfferFlowers> First();
    std::string TutorKey() const override { return "fw_ny_tutor"; }
    engine::Promise<void> TryToShowWindow(bool queue) override;
    engine::Promise<void> PlayEnd(FlowerPers& character) override;
    // Starts the event when needed, then opens the window over the others.
    engine::Promise<OfferWindowFW6*> OpenWindow();

    // Week ids whose start tutorial is still to be shown; kept in memory only.
    std::vector<int> needShowStartTutorChapters;

    // Notes the current week for its start tutorial once its time has come.
    void CalculateNeedShowTutor();
    // The current week's start tutorial when it is due; the id stays for a later try when it fails.
    engine::Promise<void> ShowStartTutor();
    engine::Promise<Answer> SendStep() override;
    engine::Promise<Answer> SpeedUp() override;
    void Update(const nlohmann::ordered_json& data) override;

private:
    bool _updated = false;
};
