// The player opens the sample second estate against the development server:
// its story starts on the estate's map (seeded from the estate's data file,
// with its texts and content catalogue), and the scene comes with the second
// estate's own map kind.

#include "integration/GameStartFixture.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapEstate2.h"
#include "Static/Areas/Area.h"
#include "User/Map/UserMap.h"

#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class EstateRoadTest : public GameStartFixture {
protected:
    static constexpr int ESTATE2_AREA = 4000;

    EstateRoadTest() : GameStartFixture("estate-road") {}
};

TEST_F(EstateRoadTest, TheSecondEstateOpensAsItsOwnMapKind)
{
    Load();
    ASSERT_TRUE(Settle(Game::Instance()->GoToUserEstate(nullptr, ESTATE2_AREA)));
    auto* estate = dynamic_cast<MapEstate2*>(Game::Map());
    ASSERT_NE(estate, nullptr) << "the map shown is not the second estate";
    EXPECT_EQ(estate->UserMap().Area().Id, ESTATE2_AREA);
    EXPECT_TRUE(estate->IsHome()) << "the player's own estate";
}

} // namespace
