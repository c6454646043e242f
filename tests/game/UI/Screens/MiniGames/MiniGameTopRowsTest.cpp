// The submarine and forest competitor rows: the shared cup pictures, the
// submarine's distance text and the forest's bare score.

#include "game/Core/Controllers/SubmarineEventFixture.h"

#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestTopUserClip.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineTopUserClip.h"
#include "User/MiniGames/UserMiniGameData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds competitor rows by hand on bare nodes, gives each a user with a chosen place and score,
// and reads the result back through the base type both games share. The text and cup nodes are
// attached before Init, because Init fills them and no template does so here.
class MiniGameTopRowsTest : public test::SubmarineEventFixture {
protected:
    template <class Row>
    Row& MakeRow(int place, int score)
    {
        engine::GameObject& node = engine::GameObject::Create("row");
        auto& row = node.AddComponent<Row>();
        row.distanceText = &engine::GameObject::Create("distanceText", &node).AddComponent<engine::Text>();
        row.cupImage = &engine::GameObject::Create("cup", &node).AddComponent<engine::Image>();
        auto user = std::make_shared<UserMiniGameData>(nullptr, 7);
        user->Place = place;
        user->Score = score;
        row.Init(user);
        return row;
    }
};

TEST_F(MiniGameTopRowsTest, EachGamesRowTakesTheSharedCupAndWritesItsOwnScore)
{
    struct Case {
        const char* what;
        MiniGameTopUserClip* row;
        std::string cup;
        std::string score;
    };
    // The cup's number follows the place, 2 giving cup_2 and 1 giving cup_1. The score 40 goes
    // through the "distance" phrase for the submarine, while the forest writes 17 as it stands.
    for (const Case& c : {Case{"submarine", &MakeRow<SubmarineTopUserClip>(2, 40), "img/airship/cup_2", Utils::Localize("distance", {"40"})},
             Case{"forest", &MakeRow<ForestTopUserClip>(1, 17), "img/airship/cup_1", "17"}}) {
        EXPECT_EQ(c.row->GetCup(), c.cup) << c.what;
        EXPECT_EQ(c.row->distanceText->GetText(), c.score) << c.what;
        EXPECT_TRUE(c.row->cupImage->GetGameObject().ActiveSelf()) << c.what;
    }
    // Place 4 switches the whole cup node off, so the check reads the node's active flag and not
    // the picture's name.
    EXPECT_FALSE(MakeRow<ForestTopUserClip>(4, 3).cupImage->GetGameObject().ActiveSelf()) << "no cup below the podium";
}

} // namespace
