// The museum of a player who holds the farm collection's one part, against
// the development server: a tap on the museum shows the collection complete,
// and its Get prize button turns it in ("collrwrd"); the server takes the
// part and marks the collection done. A headless screenshot of the museum.
// A part found as a prize of the farmer pass: the museum's panel over the
// farm adds it to its exhibit, then the museum opens on the completed
// collection, whose prize is turned in from there.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"

#include "GameInputScriptView.h"
#include "UI/Screens/Museum/MuseumScreen.h"
#include "UI/Screens/Museum/MuseumTabButton.h"
#include "UI/Screens/Museum/MuseumTabs.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int FARM_COLLECTION = 1;

class MuseumRewardScriptTest : public ScreenScriptFixture {
protected:
    MuseumRewardScriptTest() : ScreenScriptFixture("museum-reward", "attractions-museum-complete") {}
};

TEST_F(MuseumRewardScriptTest, TheCompleteCollectionIsTurnedInFromTheMuseum)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    const std::filesystem::path museum = std::filesystem::temp_directory_path() / "museum-complete.png";
    // The museum stands at the top left of the farm's first view, beyond the silo.
    ASSERT_TRUE(Play(*host, view, "wait 1\ndrag-cells 21 70 24 67 0.5\nwait 1\ntap-cell 21 77\nwait 2\nscreenshot " + museum.string() + "\n"));
    ASSERT_NE(Open<MuseumScreen>(), nullptr) << "a tap on the museum opens it";
    ASSERT_TRUE(Play(*host, view, "tap-ui buildButton\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("collrwrd").empty(); })) << "the complete collection is turned in";
    const std::vector<engine::json::Value> sent = Sent("collrwrd");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("id", 0), FARM_COLLECTION) << sent[0].dump();
    const engine::json::Value saved = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(saved["colls"][std::to_string(FARM_COLLECTION)].value("end", false), true) << saved["colls"].dump();
    EXPECT_EQ(saved["items"].value("62", -1), 0) << "the server took the part";
    EXPECT_TRUE(render_test::Image(museum).Loaded());
}

class MuseumPartFoundScriptTest : public ScreenScriptFixture {
protected:
    MuseumPartFoundScriptTest() : ScreenScriptFixture("museum-part-found", "attractions-museum-part-found") {}
};

TEST_F(MuseumPartFoundScriptTest, APartFromThePassCompletesTheExhibitAndOpensTheMuseumOnIt)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    const std::filesystem::path panel = std::filesystem::temp_directory_path() / "museum-part-found.png";
    const std::string prize = "FarmerPassWindow/Content/ScrollView/scrollContent/FarmerPassRow/container/FarmerPassItemView/Btn";
    ASSERT_TRUE(Play(*host, view,
        "wait 1\nwait-ui farmerPassButton\ntap-ui farmerPassButton\nwait-ui " + prize + "\nwait 5\ntap-ui " + prize
            + "\nwait-ui YouGotItemsWindow\nwait 1\ntap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 0.4\nkey Escape\n"
              "wait-text collectionProgessField 1/1\nscreenshot " + panel.string() + "\n"));
    EXPECT_EQ(Open<MuseumScreen>(), nullptr) << "the museum waits for the panel to fade out";
    ASSERT_TRUE(Play(*host, view, "wait-ui museumTabs/tabButtons/tab1\nwait 1\n"));
    const MuseumScreen* museum = Open<MuseumScreen>();
    ASSERT_NE(museum, nullptr) << "the completed collection opens the museum";
    const MuseumTabs* tabs = museum->museumTabs.Get();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->SubLastBookmarkID(), 1);
    // Only the farm's bookmark holds a collection of this player.
    for (int bookmark = 1; bookmark <= 3; ++bookmark) {
        const MuseumTabButton* tab = tabs->Tab(bookmark);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->GetGameObject().ActiveSelf(), bookmark == 1) << "tab " << bookmark;
    }
    ASSERT_TRUE(Play(*host, view, "wait-text tabButtons/tab1 Farm\ntap-ui buildButton\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("collrwrd").empty(); })) << "the collection is turned in";
    const std::vector<engine::json::Value> sent = Sent("collrwrd");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("id", 0), FARM_COLLECTION) << sent[0].dump();
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["colls"][std::to_string(FARM_COLLECTION)].value("end", false), true);
    EXPECT_TRUE(render_test::Image(panel).Loaded());
}

} // namespace
