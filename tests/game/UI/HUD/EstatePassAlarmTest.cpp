// The second estate's pass badge without second-estate data.

#include "game/UI/HUD/HudFixture.h"

#include "UI/HUD/EstatePassAlarm.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class EstatePassAlarmTest : public test::HudFixture {
protected:
    EstatePassAlarmTest()
    {
        Game::User->UserEstate2Data = std::make_shared<UserEstate2Data>();
        auto& node = engine::GameObject::Create("btnEstatePass");
        node.SetActive(false);
        Alarm = &node.AddComponent<EstatePassAlarm>();
        Alarm->Alarm = &engine::GameObject::Create("alarm", &node);
        Alarm->Alarm->SetActive(false);
    }
    ~EstatePassAlarmTest() override { Game::User->UserEstate2Data.reset(); }

    bool On() const { return Alarm->Alarm->ActiveSelf(); }

    EstatePassAlarm* Alarm = nullptr;
};

TEST_F(EstatePassAlarmTest, StaysOffWithoutSecondEstateData)
{
    Game::User->UserEstate2Data.reset();
    Alarm->GetGameObject().SetActive(true);
    Seconds(1.1f);
    EXPECT_FALSE(On());
    EXPECT_EQ(EstatePassAlarm::Battlepass(), nullptr);
}

} // namespace
