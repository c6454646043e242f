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
#include "Static/Items/ItemBuff.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/Buffs/UserBuffs.h"
#include "game/Static/CatalogueFixture.h"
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
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"buffs": {
            "100": {"id": 100, "#id": "buff_field", "type": "buffs", "buff_type": "bufffield", "tm": 3600, "val": 50},
            "102": {"id": 102, "#id": "buff_money", "type": "buffs", "buff_type": "carordermoney1", "tm": 600, "val": 10}}})"}}));
        // Two buffs are needed so that the store has a second card, the one that must not answer.
        // The cast gives null if the catalogue entry is not a buff, so the types loaded above have
        // to fit.
        for (int id : {102, 100}) {
            Game::User->Buffs->Store.push_back(std::dynamic_pointer_cast<ItemBuff>(Game::Static->Items->Get(id)));
        }
        // Registered by name so that the first test can open it at the end without the real
        // window's content.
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
        BuffsStoreWindow::Of();
        auto* store = Windows->GetOpenWindow<BuffsStoreWindow>();
        EXPECT_NE(store, nullptr);
        EXPECT_EQ(store->allStore.size(), 2u);
        // The second card is tapped first, while no activation window is open. After the first
        // card's tap a window would be there anyway, and the result would say nothing about the
        // second card.
        Tap(store->allStore[1].Get());
        SecondCardOpened = Windows->GetOpenWindow<BuffsActivateWindow>() != nullptr;
        Tap(store->allStore[0].Get());
        auto* activate = Windows->GetOpenWindow<BuffsActivateWindow>();
        EXPECT_NE(activate, nullptr);
        EXPECT_TRUE(activate->buttonRemove()->Locked);
        Tap(activate->buttonActivate());
        std::vector<std::string> thoughts;
        // Answering the thought of stage 1 calls the sequence with 2, and so on; after the third
        // the call is made with 4 and no thought should be left. The bound stops a tutorial that
        // keeps showing thoughts after four entries, and the comparison with the expected three
        // then fails instead of the loop running on.
        for (int stage = 1; !Thought().empty() && stage < 5; ++stage) {
            thoughts.push_back(Thought());
            tutor.EndingSequence(stage + 1);
        }
        return thoughts;
    }

    bool SecondCardOpened = false;
};

const std::vector<std::string> FINISH_THOUGHTS{
    "tutor_buffs_finish_text_1", "tutor_buffs_finish_text_2", "tutor_buffs_finish_text_3"};

TEST_F(TutorBuffTest, StoreCardBuffWindowThreeThoughtsAndTheDeliveryCar)
{
    ShowFarm();
    ASSERT_NE(Home()->DeliveryCar.Get(), nullptr);
    // The test keeps its own shared pointer, so it can still ask about the hand after the
    // controller has let the tutorial go.
    auto tutor = std::make_shared<TutorBuff>();
    Tutor->AddTutorAndStart(tutor);
    EXPECT_EQ(Thought(), "tutor_buffs_text");
    EXPECT_TRUE(Held());

    EXPECT_EQ(ActivateAndReadThoughts(*tutor), FINISH_THOUGHTS);
    EXPECT_FALSE(SecondCardOpened) << "only the first card answers";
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
    // The car is taken off the map before the tutorial starts, and the frames that follow let the
    // removal settle.
    Home()->RemoveChild(*car);
    Frames(2);
    auto tutor = std::make_shared<TutorBuff>();
    Tutor->AddTutorAndStart(tutor);
    EXPECT_EQ(ActivateAndReadThoughts(*tutor), FINISH_THOUGHTS);
    // Checked with no frame run since the last thought was answered, so the ending has to happen
    // within that call.
    EXPECT_FALSE(Tutor->TutorsHasType<TutorBuff>());
    // The other test finds the hand after the same five frames, so a hand that was still to come
    // would show by now.
    Frames(5);
    EXPECT_FALSE(tutor->HasHand());
    EXPECT_TRUE(Game::User->Settings->WasBuffTutor());
}

} // namespace
