// The estate helicopter's badge over the shown map: on while the pad has a
// finished contract, checked at once on enabling and then every second.

#include "game/Map/MapObjects/ServiceSceneFixture.h"

#include "Map/MapObjects/HelicopterMapObjectProduction.h"
#include "Tutors/Estate2/PostmanTutor.h"
#include "UI/HUD/EstateHelicopterAlarm.h"
#include "User/Map/Production/UserMapObjectHelicopterProduction.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class EstateHelicopterAlarmTest : public test::ServiceSceneFixture {
protected:
    static constexpr int PAD = 710;
    static constexpr int PAD_ID = 80;

    EstateHelicopterAlarmTest()
    {
        // The catalogue holds one entity, the pad: 710 names it in the catalogue, while 80 is the
        // id under which Put() places it and Model() finds it. Its one slot is why the test works
        // with Slots[0] alone.
        CatalogueFixture::Load({{"entity.json", R"({"helicopter": {"710": {"id": 710, "#id": "object_helicopter_estate",
            "type": "helicopter", "contrs": [30], "lvls": {"1": {"slots": 1}}}}})"}});
        AddArt("Entities/object_helicopter_estate", [](engine::GameObject&) {});
        AddArt("Panels/ZzzBubble", [](engine::GameObject&) {});
        Game::User->Settings = std::make_shared<UserSettings>();
        Game::User->Settings->SetInt(PostmanTutor::TUTOR_KEY, 3);
        auto& node = engine::GameObject::Create("btnEstateHelicopter");
        // Inactive before the component is added, so that the first enabling comes in the test,
        // once `Alarm` has its badge node.
        node.SetActive(false);
        Alarm = &node.AddComponent<EstateHelicopterAlarm>();
        Alarm->Alarm = &engine::GameObject::Create("alarm", &node);
        Alarm->Alarm->SetActive(false);
    }

    static UserMapObjectHelicopterProduction& Model()
    {
        // Valid only after Put(); the cast to a reference throws if the object under this id is of
        // another type.
        return dynamic_cast<UserMapObjectHelicopterProduction&>(*Farm()[PAD_ID]);
    }
    bool On() const { return Alarm->Alarm->ActiveSelf(); }

    EstateHelicopterAlarm* Alarm = nullptr;
};

TEST_F(EstateHelicopterAlarmTest, FollowsTheFinishedContractOfThePad)
{
    Alarm->GetGameObject().SetActive(true);
    Frame();
    EXPECT_FALSE(On()) << "no pad on the map";

    Put(PAD_ID, PAD, {26, 66}, R"({"c": 1})");
    Frames(3);
    Model().Slots[0]->Update(Wheat(), GameTime::Now() + 300);
    Later(1);
    EXPECT_FALSE(On()) << "still flying";

    // The end time moves from 300 s ahead to now, which finishes the contract. The node stays
    // enabled throughout, so only the repeated check can find this.
    Model().Slots[0]->Update(Wheat(), GameTime::Now());
    Frames(62);
    EXPECT_TRUE(On()) << "on within a second";

    Alarm->GetGameObject().SetActive(false);
    // An empty slot would turn the badge off at the next check, so a badge that is still on shows
    // that none ran. After enabling, no frame passes before the last expectation.
    Model().Slots[0]->Update(nullptr, 0);
    Later(2);
    EXPECT_TRUE(On()) << "idle while disabled";
    Alarm->GetGameObject().SetActive(true);
    EXPECT_FALSE(On()) << "checked at once on enabling";
}

} // namespace
