// The zoo's gate on the farm of a player still in the workshop's flow,
// against the development server: a tap on it opens the notice that the zoo
// is still closed, whose strip previews every animal of the families the
// player can find on the islands, each family in ascending id.

#include "integration/ScreenScriptFixture.h"

#include "GameInputScriptView.h"
#include "Static/Zoo/ZooAnimalData.h"
#include "UI/General/ScrollItemViewAdvanced.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/Screens/Zoo/ZooLockWindow.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class ZooLockScriptTest : public ScreenScriptFixture {
protected:
    ZooLockScriptTest() : ScreenScriptFixture("zoo-lock", "story-zoo-gate") {}
};

TEST_F(ZooLockScriptTest, TheClosedZoosNoticePreviewsTheFamiliesOfTheIslandAnimals)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    ASSERT_TRUE(Play(*host, view, "wait 1\ntap-cell 20 69\nwait 2\n"));
    const ZooLockWindow* window = Open<ZooLockWindow>();
    ASSERT_NE(window, nullptr) << "the gate tells that the zoo is closed";
    ASSERT_TRUE(window->scrollViewAdvanced);
    std::vector<int> strip;
    for (const auto& row : window->scrollViewAdvanced->Items()) {
        strip.push_back(std::static_pointer_cast<ZooAnimalData>(row->Data)->Id);
    }
    // The lemurs' father and the pandas' father are found on the islands; their families follow.
    EXPECT_EQ(strip, (std::vector<int>{1, 2, 880, 881, 882, 883, 884, 885}));
}

} // namespace
