// The forest board's plain-colour looks: shades alone do not tell a rock from
// a bush, so what lies on top of a kind's ground names the kind.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/SceneUiFixture.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "UI/Screens/MiniGames/ForestGame/ForestGameLayout.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/FieldCellType.h"

#include "engine/scene/SpriteStandIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// Looks are built only after Game exists and the two cell names are loaded, because a label is the
// localized name of the kind. No text is loaded for a cleared cell.
class ForestGameLayoutTest : public SceneUiFixture {
protected:
    ForestGameLayoutTest()
    {
        Game::Create();
        GameLocalization::Texts texts{{"forest_cell_bush", "Bush"}, {"forest_cell_grass", "Grass"}};
        Game::Localization = std::make_shared<GameLocalization>(_services);
        Game::Localization->Load(&texts);
    }
    // The body runs before _services is destroyed, so the localization built on it goes first and
    // no later test finds it in Game.
    ~ForestGameLayoutTest() override { Game::Localization.reset(); }

    // Empty covers two cases: no sprite at all, or a sprite whose path yields no label.
    static std::string LabelOf(const std::optional<engine::Sprite>& sprite)
    {
        const auto standIn = sprite ? engine::SpriteStandIn::FromPath(sprite->PicturePath) : std::nullopt;
        return standIn ? standIn->Label : std::string();
    }

private:
    FakeLocalizationServices _services;
};

TEST_F(ForestGameLayoutTest, TheTopOfEachKindsGroundNamesItAndClearedGroundSaysNothing)
{
    const engine::Color green{0.2f, 0.5f, 0.2f, 1};
    // One green for all parts leaves the label as the only thing that can tell the kinds apart.
    // The last argument gives the colours of the hits.
    const FieldCellType bush = ForestGameLayout::Look("bush", green, green, green, {green, green});
    EXPECT_EQ(LabelOf(bush.FrontSprite), "Bush") << "its face";
    for (const auto& hit : bush.HpSprites) {
        EXPECT_EQ(LabelOf(hit), "Bush") << "a hit's mark, which covers the face";
    }
    EXPECT_EQ(LabelOf(bush.MiddleSprite), "") << "under the face, unseen";

    const FieldCellType grass = ForestGameLayout::Look("grass", green, green, std::nullopt, {green});
    EXPECT_EQ(LabelOf(grass.MiddleSprite), "Grass") << "without a face the middle is on top";

    // Neither a face nor hits: the middle is on top as with grass, yet it must stay unnamed.
    const FieldCellType cleared = ForestGameLayout::Look("cleared", green, green, std::nullopt, {});
    EXPECT_EQ(LabelOf(cleared.MiddleSprite), "");
    EXPECT_EQ(LabelOf(cleared.BackSprite), "");
}

} // namespace
