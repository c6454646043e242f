// The first estate's quest that waits for a build to end, played against the
// development server on the sample scenario "account-estate-sofa-done": the
// sofa's next level builds for 16 seconds from the server's start; once its
// time has run out, a tap on the chair that shows the sofa's group finishes
// the build on the server, and the quest's line follows the build's end.

#include "integration/EstateGateFixture.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapEstate.h"
#include "Map/MapObject.h"
#include "User/Estate/UserMapLevelsComponent.h"
#include "User/Map/UserMap.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class EstateSofaDoneScriptTest : public EstateGateFixture {
protected:
    static constexpr int SOFA = 2;
    static constexpr int CHAIR = 4;

    EstateSofaDoneScriptTest() : EstateGateFixture("estate-sofa-done", "account-estate-sofa-done") {}

    bool BuildFinished() const { return !Sent("estate_speed_up").empty(); }
};

TEST_F(EstateSofaDoneScriptTest, TheQuestsLineFollowsTheEndOfTheSofasBuild)
{
    engine::EngineHost* host = nullptr;
    ASSERT_NO_FATAL_FAILURE(host = &EnterThroughTheGate([] { return dynamic_cast<MapEstate*>(Game::Map()) != nullptr; }));
    auto* levels = Game::Map()->UserMap().GetUserMapComponent<UserMapLevelsComponent>();
    ASSERT_NE(levels, nullptr);
    ASSERT_TRUE(levels->HasTimer(SOFA)) << "the sofa's build runs";
    MapObject* chair = Game::Map()->GetById(CHAIR);
    ASSERT_NE(chair, nullptr);
    ASSERT_TRUE(Settle(Game::Map()->ViewPort->ZoomAndMoveTo(chair, {}, 0.0f)));
    EXPECT_EQ(Open<DialogueWindow>(), nullptr) << "the quest waits while the build runs";

    ASSERT_TRUE(Play(*host, _view, "tap-cell 8 8\nwait 0.5\n"));
    ASSERT_TRUE(UntilAnswered([this] { return BuildFinished(); })) << "the build's timer ran out";
    ASSERT_TRUE(RunUntil([] { return PhraseText() == "The sofa is finished! It looks better than ever."; }));
    EXPECT_FALSE(levels->HasTimer(SOFA));
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "estate-sofa-done.png";
    EXPECT_TRUE(Play(*host, _view, "wait 1\ncheck-window DialogueWindow\nscreenshot " + shot.string() + "\n"));
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

} // namespace
