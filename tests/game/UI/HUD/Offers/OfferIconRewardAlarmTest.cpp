/*
 * Tests when the icons of the bank pack bonus and the month offer show their reward alarm. The
 * fixture parses an offer from JSON, gives it to a hand-built icon and puts that icon in the right
 * panel. The tests then change the offer or the clock, and call the offer's Update so that the
 * icon looks again. A change made directly to a field or to the clock shows only after such an
 * update.
 */
#include "game/UI/HUD/Offers/OffersFixture.h"

#include "Events/EventController.h"
#include "UI/HUD/Offers/OfferIconBPB.h"
#include "UI/HUD/Offers/OfferIconMO.h"
#include "User/Offers/UserOfferBankPackBonus.h"
#include "User/Offers/UserOfferMonthOffer.h"
#include "User/Offers/UserOffers.h"

#include <nlohmann/json.hpp>

namespace test {
namespace {

class OfferIconRewardAlarmTest : public OffersFixture {
protected:
    // Made before any offer or icon, since the tests reach the icons through its events.
    OfferIconRewardAlarmTest() { EventController::Create(); }

    template <class TIcon>
    TIcon& MakeAlarmIcon(std::shared_ptr<IOfferIconTimerData> offer)
    {
        engine::GameObject& root = engine::GameObject::Create("icon", ContentNode);
        // Kept inactive until alarmPanel is set, so the icon never becomes active without it.
        root.SetActive(false);
        engine::RectTransform::Ensure(root);
        auto& icon = root.AddComponent<TIcon>();
        icon.alarmPanel = &engine::GameObject::Create("alarm", &root);
        icon.alarmPanel->SetActive(false);
        root.SetActive(true);
        icon.SetData(std::move(offer));
        MakePanel(OffersPanelType::Right).Add(icon);
        return icon;
    }

    template <class TOffer>
    static std::shared_ptr<TOffer> Create(int id, const char* type, const std::string& more)
    {
        // The text in more goes right behind the tm value and must therefore begin with its own
        // comma, or be empty. The cast gives null when the type string makes another class than
        // TOffer.
        auto offer = std::dynamic_pointer_cast<TOffer>(UserOffers::CreateOffer(id,
            nlohmann::ordered_json::parse(R"({"id": )" + std::to_string(id) + R"(, "type": ")" + type
                + R"(", "tm": )" + std::to_string(CLOCK_START + 1000) + more + "}")));
        EXPECT_NE(offer, nullptr) << type;
        return offer;
    }
};

TEST_F(OfferIconRewardAlarmTest, TheBankPackBonusMarksItsOwnBoughtPackOnly)
{
    auto offer = Create<UserOfferBankPackBonus>(71, "bpb", "");
    auto other = Create<UserOfferBankPackBonus>(72, "bpb", R"(, "s": true)");
    OfferIconBPB& icon = MakeAlarmIcon<OfferIconBPB>(offer);
    EXPECT_FALSE(icon.IsShowedAlarm());
    EXPECT_EQ(offer->PrefabName(), "Offers/OfferIconBPB");

    // Set without an event. If the icon answered the other offer's update it would find its own
    // pack bought and show the alarm too early.
    offer->IsBought = true;
    other->Update(nlohmann::ordered_json::parse("{}"));
    EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBankPackBonus>(other.get()));
    EXPECT_FALSE(icon.IsShowedAlarm()) << "another bonus offer's change is not this icon's";
    // An empty update changes no field but still makes the icon look again, and now it finds the
    // pack bought.
    offer->Update(nlohmann::ordered_json::parse("{}"));
    EXPECT_TRUE(icon.IsShowedAlarm());
    offer->Update(nlohmann::ordered_json::parse(R"({"s": false})"));
    EXPECT_FALSE(icon.IsShowedAlarm());
}

TEST_F(OfferIconRewardAlarmTest, TheMonthOfferMarksAReward)
{
    auto offer = Create<UserOfferMonthOffer>(81, "mo", R"(, "Bought": true, "rtm": )" + std::to_string(CLOCK_START + 60));
    OfferIconMO& icon = MakeAlarmIcon<OfferIconMO>(offer);
    EXPECT_FALSE(icon.IsShowedAlarm()) << "the next reward is a minute away";

    // One second past the reward time of 60 and far before the offer's end at 1000.
    SetClock(CLOCK_START + 61);
    offer->Update(nlohmann::ordered_json::parse("{}"));
    EXPECT_TRUE(icon.IsShowedAlarm()) << "its time has come while the offer runs";

    offer->Update(nlohmann::ordered_json::parse(R"({"Bought": false})"));
    EXPECT_FALSE(icon.IsShowedAlarm()) << "not bought";
    // The reward is due at 2000 but the offer ends at 1000. At 3000 both times have passed, so
    // only their order keeps the alarm off.
    offer->Update(nlohmann::ordered_json::parse(R"({"Bought": true, "rtm": )" + std::to_string(CLOCK_START + 2000) + "}"));
    SetClock(CLOCK_START + 3000);
    offer->Update(nlohmann::ordered_json::parse("{}"));
    EXPECT_FALSE(icon.IsShowedAlarm()) << "the next reward would come after the offer's end";
}

} // namespace
} // namespace test
