// The academy and the production pet on the sample farm against the
// development server: a tap on the academy shows its tree, a node's research
// window researches it ("academyupd"), and the tree still closes after it; a
// tap on the pet opens its energy window, where two feeds buy the pet's input
// ("itembuy") and the second starts its contract ("contrstrt"). Headless
// screenshots of both windows.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectProductionPet.h"
#include "UI/Screens/Academy/AcademyUpgradeWindow.h"
#include "UI/Screens/Academy/AcademyWindow.h"
#include "UI/Screens/EnergyContract/EnergyContractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Academy/UserAcademy.h"
#include "User/Academy/UserAcademyDataNode.h"
#include "User/UserData.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class AcademyAndPetScriptTest : public ScreenScriptFixture {
protected:
    static constexpr int SAMPLE_NODE = 1630;
    static constexpr int PET_OBJECT = 1012;

    // The catalogue's production pet with two slots, on the farm.
    AcademyAndPetScriptTest() : ScreenScriptFixture("academy-pet", "buildings-production-pet") {}
};

TEST_F(AcademyAndPetScriptTest, TheAcademyResearchesANodeAndThePetIsFedIntoAContract)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    // The pet waits for its food at one of its resting places: the player taps it there.
    const MapObjectProductionPet* pet = Game::Map() != nullptr ? Game::Map()->GetByType<MapObjectProductionPet>() : nullptr;
    ASSERT_NE(pet, nullptr);
    const auto resting = [pet] {
        const auto& poses = MapObjectProductionPet::STAY_POSES;
        return std::find(poses.begin(), poses.end(), pet->Position()) != poses.end();
    };
    ASSERT_TRUE(RunUntil(resting)) << "the pet walks to a resting place";
    const std::string cell = std::to_string(pet->Position().x) + " " + std::to_string(pet->Position().y);
    const std::filesystem::path energy = std::filesystem::temp_directory_path() / "academy-pet-energy.png";
    ASSERT_TRUE(Play(*host, view, "wait 1\ntap-cell " + cell + "\nwait 2\nscreenshot " + energy.string() + "\n"));
    ASSERT_NE(Open<EnergyContractWindow>(), nullptr) << "a tap on the pet opens its energy window";
    ASSERT_TRUE(Play(*host, view, "tap-ui feed0\nwait 1\ntap-ui feed0\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("contrstrt").empty(); }));
    EXPECT_EQ(Sent("itembuy").size(), 2u);
    const std::vector<engine::json::Value> started = Sent("contrstrt");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started.front()["obj"].value("id", 0), PET_OBJECT) << started.front().dump();

    const std::filesystem::path tree = std::filesystem::temp_directory_path() / "academy-tree.png";
    const std::filesystem::path research = std::filesystem::temp_directory_path() / "academy-research.png";
    ASSERT_TRUE(Play(*host, view, "key Escape\nwait 2\ndrag 900 300 400 550 0.8\nwait 1\ndrag 1000 200 300 500 0.8\nwait 1\ntap-cell 34 68\nwait 2\nscreenshot " + tree.string() + "\n"));
    ASSERT_NE(Open<AcademyWindow>(), nullptr) << "a tap on the academy shows its tree";
    ASSERT_TRUE(Play(*host, view, "tap-ui nodeBtn\nwait 1\nscreenshot " + research.string() + "\n"));
    ASSERT_NE(Open<AcademyUpgradeWindow>(), nullptr) << "a node opens its research window";
    ASSERT_TRUE(Play(*host, view, "tap-ui researchBtn\nwait 3\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("academyupd").empty(); }));
    EXPECT_EQ(Sent("academyupd").front().value("id", 0), SAMPLE_NODE) << Sent("academyupd").front().dump();
    EXPECT_EQ(Game::User->Academy->GetById(SAMPLE_NODE)->CurrentUpgradeLevel, 1);
    EXPECT_EQ(Open<AcademyUpgradeWindow>(), nullptr) << "the research closes its window";
    ASSERT_TRUE(Play(*host, view, "wait 2\ntap-ui btnClose\nwait 2\n"));
    EXPECT_EQ(Open<AcademyWindow>(), nullptr) << "after a research the tree still closes";
    const engine::json::Value saved = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(saved["academy"].value(std::to_string(SAMPLE_NODE), 0), 1) << "the server raised the node";
    EXPECT_TRUE(render_test::Image(tree).Loaded());
    EXPECT_TRUE(render_test::Image(energy).Loaded());
}

} // namespace
