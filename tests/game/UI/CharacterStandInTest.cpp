// A character whose skeleton did not load is shown by a named tile in its
// holder; a character that loaded, or a holder that has its tile, gets none.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/SceneUiFixture.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "UI/CharacterStandIn.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Puts a localization with a single text into the global Game, so the expected label can come only
// from that text and not from a key.
class CharacterStandInTest : public SceneUiFixture {
protected:
    CharacterStandInTest()
    {
        Game::Create();
        GameLocalization::Texts texts{{"stand_in_forest_girl", "Лесничая"}};
        Game::Localization = std::make_shared<GameLocalization>(_services);
        Game::Localization->Load(&texts);
    }
    // The destructor body runs before members are destroyed, so the global lets go of the
    // localization while the _services it was built from still exist.
    ~CharacterStandInTest() override { Game::Localization.reset(); }

    // The labels of the tiles under the holder, in order.
    static std::vector<std::string> TilesOf(const engine::GameObject& holder)
    {
        std::vector<std::string> labels;
        for (const engine::GameObject* child : holder.Children()) {
            const auto* image = child->GetComponent<engine::Image>();
            const auto standIn = image != nullptr && image->GetSprite()
                ? engine::SpriteStandIn::FromPath(image->GetSprite()->PicturePath)
                : std::nullopt;
            if (standIn) {
                labels.push_back(standIn->Label);
            }
        }
        return labels;
    }

private:
    FakeLocalizationServices _services;
};

TEST_F(CharacterStandInTest, OnlyAMissingSkeletonGetsOneTileNamedInThePlayersLanguage)
{
    engine::GameObject& holder = engine::GameObject::Create("pers");
    engine::RectTransform& rect = engine::RectTransform::Ensure(holder);
    // The empty handle plays the failed load. Both calls share one holder, because the check for
    // an existing tile is made per holder.
    CharacterStandIn::PlaceIfMissing({}, &rect, CharacterStandIn::FOREST_GIRL);
    CharacterStandIn::PlaceIfMissing({}, &rect, CharacterStandIn::FOREST_GIRL);
    EXPECT_EQ(TilesOf(holder), std::vector<std::string>{"Лесничая"}) << "a second failed load adds no second tile";

    engine::GameObject& loadedHolder = engine::GameObject::Create("pers");
    engine::GameObject& skeleton = engine::GameObject::Create("skeleton", &loadedHolder);
    // A live controller on a child object plays the successful load. The holder has no tile
    // beforehand, so an empty result means none was added.
    const engine::Handle<AbstractAnimationController> loaded(&AnimationControllerFactory::CreateAnimationController(skeleton));
    CharacterStandIn::PlaceIfMissing(loaded, &engine::RectTransform::Ensure(loadedHolder), CharacterStandIn::FOREST_GIRL);
    EXPECT_TRUE(TilesOf(loadedHolder).empty());

    // Without a holder there is nowhere to put a tile. No expectation follows: the call only has
    // to return without crashing.
    CharacterStandIn::PlaceIfMissing({}, nullptr, CharacterStandIn::DIVER);
}

} // namespace
