// The building visits of the farm's trade tutorials, the racing tutorial and
// the notifications tutorial, each on the sample scenario that leaves only its
// own key unset, against the development server: after loading the character
// thinks aloud in plain words (never a text's key), the player taps the
// building (or the HUD's racing button, which the tutorial has taken over: the
// race opens with its help; or the HUD's settings), the feature's window
// opens, and "flash" tells the server the tutorial's key.

#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TutorVisit {
    const char* Scenario;
    const char* Thought;
    const char* Tap;
    const char* Window;
    // What the player then sees of it.
    const char* Sight;
    const char* Key;
};

// `wait-text` waits for the words a player reads; a key left raw never matches.
std::string VisitScript(const TutorVisit& visit)
{
    return std::string("wait-loaded\nwait-text BubbleThoughts/text ") + visit.Thought + "\nwait 1\n" + visit.Tap
        + "\n" + visit.Sight + "\nwait 1\nquit\n";
}

TEST(BuildingVisitTutorsScriptTest, EachScenarioThinksAloudInWordsAndTheFeaturesWindowEndsItAndSavesItsKey)
{
    const TutorVisit visits[] = {
        {"tutorials-market", "My roadside market is open! Tap it to sell goods to other farmers.", "tap-object RaodSideShop",
            "MarketScreen", "wait-ui MarketScreen", "tutor_market"},
        {"tutorials-delivery", "The delivery truck can bring goods to the farm. Tap it to hire it.", "tap-cell 14 76",
            "DeliveryChooseWindow", "wait-ui DeliveryChooseWindow", "tutor_delivery"},
        {"tutorials-teletype", "Orders come in on the teletype. Tap it to read them.", "tap-object Mailbox", "TeletypeWindow",
            "wait-ui TeletypeWindow", "tutor_teletype"},
        {"tutorials-train", "The railway station is open! Tap it to load the train with orders.", "tap-object RailwayStation",
            "TrainOrdersScreen", "wait-ui TrainOrdersScreen", "tutor_train"},
        {"tutorials-racing", "Join the races and win prizes!", "tap-ui btnRacing", "RacingWindow",
            // The bubble stands clear of the window's texts.
            "wait-text infoText Here you can read how the race works\ncheck-window RacingWindow", "tutor_racing"},
        {"tutorials-notifications", "Turn on notifications to know when your goods are ready.", "tap-ui buttons/btnSettings",
            "SettingsWindow", "wait-text Panel/headerText Settings", "tutor_notif"},
    };
    for (const TutorVisit& visit : visits) {
        const FarmScriptRun::Played played = FarmScriptRun::PlayScenario(visit.Scenario, VisitScript(visit), 40);
        ASSERT_EQ(played.Status, 0) << visit.Scenario << "\n" << played.Output;
        EXPECT_NE(played.Output.find(std::string("[winOpen] win : ") + visit.Window), std::string::npos) << visit.Scenario;
        EXPECT_EQ(played.Flash.value(visit.Key, 0), 1) << visit.Scenario << ": " << played.Flash.dump();
    }
}

// The tutorials that open with a hand over their building, each on the sample
// scenario that gives the player what the tutorial teaches: after loading the
// log names the tutorial as started, the player's taps follow it to its words
// (never a text's key), and the server holds the tutorial's key only once the
// player has done what it teaches.
struct HandTutor {
    const char* Scenario;
    const char* Tutor;
    const char* Play;
    const char* Key;
    int Saved;
};

TEST(BuildingVisitTutorsScriptTest, EachHandTutorialStartsOnItsScenarioAndSavesItsKeyOnlyOnceThePlayerDidWhatItTeaches)
{
    const HandTutor tutors[] = {
        // The pet is tapped where the map draws it once the camera has come to rest there.
        {"buildings-pet-feed", "TutorPet",
            "wait-object pet_panda\ntap-object pet_panda\nwait-ui PetPanel\nwait 1\ntap-ui PetPanel/feedMode/sell\n"
            "wait-text BubbleWindowTutor Well done! The pet is eating now.",
            "pet_tutor", 3},
        // The estate cat's hand leads to its feed button; its second bubble comes once it eats.
        {"rewards-estate-cat", "EstateCatTutor",
            "wait-text Bubble/Text Your pet is hungry. Let's feed it!\nwait 1.5\ntap-ui tapZone\n"
            "wait-object pet_cat_estate\ntap-object pet_cat_estate\nwait-ui PetPanel\nwait 1\ntap-ui PetPanel/feedMode/sell\n"
            "wait-text Bubble/Text Well done! The cat is eating now. Come back when it has finished.\nwait 1.5\ntap-ui tapZone",
            "es_cat", 2},
        // The fish storage is still to mend: the first step's key waits for its window of what that takes,
        // which reads whole.
        {"buildings-fish-storage", "TutorFishFarm",
            "wait-text BubbleThoughts/text The fish storage needs mending. Tap it to see what it takes.\nwait 1\n"
            "tap-object FishStorage\nwait-ui NeedBuyWindow\nwait 1\ncheck-window NeedBuyWindow",
            "fish_storage_tutor", 1},
        // Once the storage is mended the second step points to the ponds beside it: the first panel that opens
        // on the farm, here the pond's planting, saves it.
        {"buildings-fish-ponds-tutorial", "TutorFishFarm",
            "wait-text BubbleThoughts/text The fish storage is ready. Tap the fish ponds to raise fish.\nwait 1\n"
            "tap-cell 12 69\nwait-ui PlantingPanel",
            "fish_storage_tutor_2", 1},
        // The pump house is the story island's gift: the key waits for its repair to the second level,
        // past the party's invitation that opens over the farm.
        {"buildings-speed-up-house", "TutorSpeedUpHouse",
            "wait-text BubbleThoughts/text The pump house can be upgraded now. Tap it to water faster.\nwait 1\n"
            "wait-ui PartyInviteWindow/Content/Panel/closeButton\nwait 1\ntap-ui PartyInviteWindow/Content/Panel/closeButton\n"
            "wait 1\nwait-object PumpHouse\ntap-object PumpHouse\nwait-ui RepairPanel/repair\nwait 1\n"
            "tap-ui RepairPanel/repair\nwait 2",
            "tutor_pumpHouse", 1},
    };
    for (const HandTutor& tutor : tutors) {
        const FarmScriptRun::Played played = FarmScriptRun::PlayScenario(
            tutor.Scenario, std::string("wait-loaded\nwait 2\n") + tutor.Play + "\nwait 1\nquit\n", 40);
        ASSERT_EQ(played.Status, 0) << tutor.Scenario << "\n" << played.Output;
        EXPECT_NE(played.Output.find(std::string("Started tutor: ") + tutor.Tutor), std::string::npos) << tutor.Scenario;
        EXPECT_EQ(played.Flash.value(tutor.Key, 0), tutor.Saved) << tutor.Scenario << ": " << played.Flash.dump();
    }
}

} // namespace
