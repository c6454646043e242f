// The buffs tutorial: the store's first card alone answers, the buff window's
// remove button is locked, the activation writes "buffTutor" and brings three
// thoughts in order, then a hand on the delivery car until a delivery window
// opens; on a farm without the car the last part ends the tutorial at once.

#include "game/Tutors/FeatureTutorFixture.h"

#include "Map/MapObjects/MapObjectDeliveryCar.h"
#include "Tutors/TutorBuff.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Buffs/BuffCard.h"
#include "UI/Screens/Buffs/BuffsActivateWindow.h"
#include "UI/Screens/Buffs/BuffsStoreWindow.h"
#include "UI/WindowsSystem/Components/RegisteredWindow.h"

#include "engine/core/Unit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class TutorBuffTest : public FeatureTutorFixture {
protected:
    TutorBuffTest()
    {
        RegisterPlainWindows({"BuffsStoreWindow"}, [this](engine::GameObject& root) {
            for (const char* name : {"card0", "card1"}) {
                engine::GameObject::Create(name, &root).AddComponent<BuffCard>();
            }
            BasicButton* first = root.Find("card0")->GetComponent<BasicButton>();
            // The card's own action, there before the tutorial's.
            first->onClick().Subscribe([](const engine::Unit&) { BuffsActivateWindow::Of(); });
            root.Find("card1")->GetComponent<BasicButton>()->onClick().Subscribe(
                [this](const engine::Unit&) { ++SecondCardTaps; });
        });
        RegisterPlainWindows({"BuffsActivateWindow"}, [](engine::GameObject& root) {
            for (const char* name : {"btnActivate", "btnRemove"}) {
                engine::GameObject::Create(name, &root).AddComponent<BasicButton>();
            }
        });
        RegisterPlainWindows({"DeliveryRestWindow"});
    }

    static void Tap(BasicButton* button)
    {
        ASSERT_NE(button, nullptr);
        button->onClick().OnNext(engine::Unit{});
    }
    // Activates the first card's buff; the thoughts that follow, each answered as its button answers it.
    std::vector<std::string> ActivateAndReadThoughts(TutorBuff& tutor)
    {
        auto* store = BuffsStoreWindow::Of();
        EXPECT_NE(store, nullptr);
        Tap(store->allStore[1].Get());
        Tap(store->allStore[0].Get());
        auto* activate = Windows->GetOpenWindow<BuffsActivateWindow>();
        EXPECT_NE(activate, nullptr);
        EXPECT_TRUE(activate->btnRemove->Locked);
        Tap(activate->btnActivate.Get());
        std::vector<std::string> thoughts;
        for (int stage = 1; !Thought().empty() && stage < 5; ++stage) {
            thoughts.push_back(Thought());
            tutor.EndingSequence(stage + 1);
        }
        return thoughts;
    }

    int SecondCardTaps = 0;
};

const std::vector<std::string> FINISH_THOUGHTS{
    "tutor_buffs_finish_text_1", "tutor_buffs_finish_text_2", "tutor_buffs_finish_text_3"};

TEST_F(TutorBuffTest, StoreCardBuffWindowThreeThoughtsAndTheDeliveryCar)
{
    ShowFarm();
    ASSERT_NE(Home()->DeliveryCar.Get(), nullptr);
    auto tutor = std::make_shared<TutorBuff>();
    Tutor->AddTutorAndStart(tutor);
    EXPECT_EQ(Thought(), "tutor_buffs_text");
    EXPECT_TRUE(Held());

    EXPECT_EQ(ActivateAndReadThoughts(*tutor), FINISH_THOUGHTS);
    EXPECT_EQ(SecondCardTaps, 0) << "only the first card answers";
    EXPECT_TRUE(Game::User->Settings->WasBuffTutor());
    Frames(5);
    EXPECT_TRUE(tutor->HasHand()) << "on the delivery car";
    EXPECT_TRUE(Tutor->TutorsHasType<TutorBuff>());

    Windows->ScreenChange("DeliveryRestWindow", RegisteredWindow::AttacherFor("DeliveryRestWindow"), nullptr, false, true,
        std::nullopt, false);
    EXPECT_FALSE(Tutor->TutorsHasType<TutorBuff>());
    EXPECT_FALSE(tutor->HasHand());
}

TEST_F(TutorBuffTest, WithoutADeliveryCarTheLastPartEndsTheTutorialWithoutAHand)
{
    ShowFarm();
    MapObjectDeliveryCar* car = Home()->DeliveryCar.Get();
    ASSERT_NE(car, nullptr);
    Home()->RemoveChild(*car);
    Frames(2);
    auto tutor = std::make_shared<TutorBuff>();
    Tutor->AddTutorAndStart(tutor);
    EXPECT_EQ(ActivateAndReadThoughts(*tutor), FINISH_THOUGHTS);
    EXPECT_FALSE(Tutor->TutorsHasType<TutorBuff>());
    Frames(5);
    EXPECT_FALSE(tutor->HasHand());
    EXPECT_TRUE(Game::User->Settings->WasBuffTutor());
}

} // namespace
