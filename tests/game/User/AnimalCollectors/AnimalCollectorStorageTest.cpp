// A collector's ready contracts against the farm's silo: what does not fit
// cannot be collected, and a collect without room shows the silo's full window
// and sends nothing.

#include "game/User/Map/MapFixture.h"

#include "Core/GameTime.h"
#include "Map/MapObjectPanels.h"
#include "User/AnimalCollectors/UserAnimalCollector.h"
#include "User/UserItems.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int TRUFFLE = 20; // kept in the silo, 4 make one contract
constexpr int WHEAT = 21;   // kept in the silo

// Counts the openings of the silo window instead of showing it. The counter is a shared pointer
// because the panels object is handed over to MapObjectPanels, and the test must still read the
// count afterwards.
class SiloWindowPanels : public MapObjectPanels {
public:
    void OpenNotEnoughSpaceInSilo(const ItemCount*) override { ++*Opened; }
    std::shared_ptr<int> Opened = std::make_shared<int>(0);
};

class AnimalCollectorStorageTest : public test::MapFixture {
protected:
    AnimalCollectorStorageTest()
    {
        Load({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
                "20": {"id": 20, "#id": "Truffle", "type": "silos"}, "21": {"id": 21, "#id": "Wheat", "type": "silos"}}})"},
            {"contr.json", R"({"50": {"id": 50, "in_it": [{"id": 20, "cnt": 4}], "force_it": {"id": 2, "cnt": 30}}})"},
            {"entity.json", R"({
                "silo": {"300": {"id": 300, "#id": "silo", "lvls": {"1": {}, "2": {"slots": 10}}}},
                "dogshouse": {"310": {"id": 310, "#id": "DogsHouse", "contrs": [50]}}})"}});
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
        // The silo stands at level 2, which the catalogue gives 10 slots, so the cases below weigh
        // truffles plus wheat against 10.
        ServerUserMap record = MapRecord(R"({"map": [[10, 300]], "objects": {"10": {"c": 10, "l": 2}}})");
        Farm().Update(&record);
        Game::User->Dogs = std::make_shared<UserAnimalCollector>(*Game::User);
        auto panels = std::make_unique<SiloWindowPanels>();
        // Taken before the move, since `panels` is null after it.
        SiloWindows = panels->Opened;
        MapObjectPanels::SetInstance(std::move(panels));
        // Whatever the setup queued is dropped, so Actions() holds only what the test itself
        // causes.
        Queued.clear();
    }
    ~AnimalCollectorStorageTest() override { MapObjectPanels::SetInstance(nullptr); }

    // The house holds `truffles` for good and the silo `wheat`.
    static void Fill(float truffles, int wheat)
    {
        ServerAnimalCollector section;
        // The end time is one second past, so the amount is the whole of `truffles` and the rate
        // of 60 takes nothing off it.
        section.Slot = ServerAnimalCollector::AnimalCollectorSlot{truffles, 60, GameTime::Now() - 1};
        Game::User->Dogs->Update(&section);
        const std::map<int, int> held = {{WHEAT, wheat}};
        Game::User->Items->Update(&held, 1);
    }

    std::shared_ptr<int> SiloWindows;
};

TEST_F(AnimalCollectorStorageTest, WhatTheReadyContractsYieldMustFitInTheSilo)
{
    struct Case {
        std::string Name;
        float Truffles;
        int Wheat;
        bool CanCollect;
    };
    // CanCollect weighs all the ready contracts together. 8 truffles are two contracts: 8 + 2
    // fills the 10 slots exactly, while 8 + 3 is one over, even though a single contract would
    // fit. With one contract the limit lies between 4 + 6 and 4 + 7.
    const std::vector<Case> cases = {
        {"two contracts, room for both", 8, 2, true},
        {"two contracts, room for one only", 8, 3, false},
        {"one contract, room for it", 4, 6, true},
        {"one contract, silo one short", 4, 7, false},
    };
    for (const Case& c : cases) {
        Fill(c.Truffles, c.Wheat);
        EXPECT_EQ(Game::User->Dogs->CanCollect(), c.CanCollect) << c.Name;
    }
    EXPECT_EQ(*SiloWindows, 0) << "asking shows nothing";
}

TEST_F(AnimalCollectorStorageTest, ACollectWithoutRoomShowsTheSiloWindowAndSendsNothing)
{
    // 7 + 4 = 11, so not even a single contract fits.
    Fill(8, 7);

    EXPECT_FALSE(Game::User->Dogs->AnimalCollect(1));
    EXPECT_EQ(*SiloWindows, 1);
    EXPECT_TRUE(Actions().empty());
    EXPECT_EQ(Game::User->Dogs->GetReadyContractsCount(), 2) << "nothing was asked for";

    // 6 + 4 = 10 takes the one contract asked for, while both would need 14. AnimalCollect has to
    // check the requested count and not everything that is ready.
    Fill(8, 6);
    EXPECT_TRUE(Game::User->Dogs->AnimalCollect(1)) << "one contract fits, though both do not";
    EXPECT_EQ(Actions(), std::vector<std::string>{"dogstruffels"});
    EXPECT_EQ(*SiloWindows, 1);
}

} // namespace
