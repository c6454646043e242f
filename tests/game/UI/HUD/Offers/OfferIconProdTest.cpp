/*
 * Checks that a production offer's icon shows its alarm while its own offer is done and pays no
 * heed to another offer's update. The fixture builds the icon by hand around an offer parsed from
 * JSON; the test puts it in a panel, then reaches it through a raised event and through the
 * offer's own Update.
 */
#include "game/UI/HUD/Offers/OffersFixture.h"

#include "Events/EventController.h"
#include "UI/HUD/Offers/OfferIconProd.h"
#include "User/Offers/UserOfferProd.h"
#include "User/Offers/UserOffers.h"

#include <nlohmann/json.hpp>

namespace test {
namespace {

class OfferIconProdTest : public OffersFixture {
protected:
    OfferIconProd& MakeProdIcon(std::shared_ptr<UserOfferProd> offer)
    {
        engine::GameObject& root = engine::GameObject::Create("prod", ContentNode);
        // The root stays inactive until alarmPanel is set, so the component first becomes active
        // with its field filled.
        root.SetActive(false);
        engine::RectTransform::Ensure(root);
        auto& icon = root.AddComponent<OfferIconProd>();
        icon.alarmPanel = &engine::GameObject::Create("alarm", &root);
        icon.alarmPanel->SetActive(false);
        root.SetActive(true);
        icon.SetData(std::move(offer));
        return icon;
    }

    static std::shared_ptr<UserOfferProd> Prod(int id, int progress)
    {
        auto offer = std::dynamic_pointer_cast<UserOfferProd>(UserOffers::CreateOffer(id,
            nlohmann::ordered_json::parse(R"({"id": )" + std::to_string(id) + R"(, "type": "prod", "tm": 1000100,
                "its": {"id": 4, "cnt": 5}, "prg": )" + std::to_string(progress) + "}")));
        EXPECT_NE(offer, nullptr);
        return offer;
    }
};

TEST_F(OfferIconProdTest, TheAlarmFollowsItsOwnOffersRewardOnly)
{
    auto offer = Prod(61, 5);
    auto other = Prod(62, 0);
    OfferIconProd& icon = MakeProdIcon(offer);
    OffersPanel& panel = MakePanel(OffersPanelType::Right);
    panel.Add(icon);
    EXPECT_TRUE(icon.IsShowedAlarm()) << "the production is done when the icon joins its panel";

    // Written straight to the field, so nothing is announced. An icon that answered the other
    // offer's event would read 2 here and drop its alarm.
    offer->Progress = 2;
    EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferProd>(other.get()));
    EXPECT_TRUE(icon.IsShowedAlarm()) << "another production offer's change is not this icon's";

    offer->Update(nlohmann::ordered_json::parse(R"({"prg": 3})"));
    EXPECT_FALSE(icon.IsShowedAlarm());
}

} // namespace
} // namespace test
