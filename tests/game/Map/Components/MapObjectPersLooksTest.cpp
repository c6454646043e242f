// The looks of characters: the body's asset key by sex, dressing the body
// from a clothes pack, and clothes skins put on by category or as one full skin.

#include "game/Map/IslandSceneFixture.h"

#include "Map/Components/MapObjectClothesComponent.h"
#include "Map/Components/MapObjectPersBuilderComponent.h"
#include "Map/MapIsland.h"
#include "UI/Screens/CharacterWindow/PersBuilder.h"
#include "User/Character/UserClothesPack.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/SkeletonData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The slots' own attachments, "shirt" and "hat", are what shows when no skin covers them, so
// reading one of these names back means a bare slot. "prem" and "skins_full/def" cover only the
// shirt, which lets tests see a hat come off.
constexpr const char* Body = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "shirt", "bone": "root", "attachment": "shirt"}, {"name": "hat", "bone": "root", "attachment": "hat"}],
  "skins": [{"name": "default"},
            {"name": "shirt/red", "attachments": {"shirt": "shirt_red"}},
            {"name": "hat/cap", "attachments": {"hat": "hat_cap"}},
            {"name": "prem", "attachments": {"shirt": "shirt_prem"}},
            {"name": "skins_full/def", "attachments": {"shirt": "shirt_def"}},
            {"name": "skins_full/pirate", "attachments": {"shirt": "shirt_pirate", "hat": "hat_pirate"}}],
  "animations": [{"name": "stay_1", "duration": 1}]
})";

class MapObjectPersLooksTest : public test::IslandSceneFixture {
protected:
    // A figure on the island whose body has loaded.
    MapObject& DressableFigure()
    {
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void and
        // this one returns a reference.
        EXPECT_TRUE(Load(Island(), MapKind::MapIsland));
        auto& island = dynamic_cast<MapIsland&>(*Game::Map());
        auto& figure = island.CreateIsoObject<MapObject>({1, 1});
        island.AddChild(figure);
        engine::GameObject& body = engine::GameObject::Create("body", &figure.GetGameObject());
        body.AddComponent<engine::SkeletonAnimation>().SetSkeletonData(engine::SkeletonData::Parse(Body, "body"));
        figure.SetContent(&body);
        // The body is put in by hand, so its loading is also reported by hand. The check keeps a
        // promise that is already settled from being settled again.
        if (figure.LoadContentPromise.IsPending()) {
            figure.LoadContentPromise.Resolve();
        }
        return figure;
    }

    static std::string Slot(const MapObject& figure, const char* slot)
    {
        // No pointer on the way is checked, so the figure needs its content set and the slot must
        // be one of the two in Body.
        return figure.Content()->GetComponent<engine::SkeletonAnimation>()->GetSkeleton()->FindSlot(slot)->Attachment;
    }
};

TEST_F(MapObjectPersLooksTest, BodiesAreKeyedUnderTheCyrillicFolderBySex)
{
    // "С" is the Cyrillic capital Es, bytes D0 A1.
    EXPECT_EQ(MapObjectPersBuilderComponent::BodyPath("guy"), "\xD0\xA1haracterSpine/small_pers_guy");
    // The byte escape ends by itself at the "h", which is no hex digit, so the literal needs no
    // split.
    EXPECT_EQ(MapObjectPersBuilderComponent::BodyPath("girl"), "\xD0\xA1haracterSpine/small_pers_girl");
}

TEST_F(MapObjectPersLooksTest, TheBuilderDressesTheBodyInThePacksFullOutfit)
{
    if (Game::User->Character == nullptr) {
        Game::User->Character = std::make_shared<UserCharacter>();
    }
    // The sex and the pack changed on the next line have to match: a male character is dressed
    // from the "guy" pack.
    Game::User->Character->CharId.SetValue(UserCharacter::MALE_CHAR_ID);
    Game::User->Character->Packs["guy"]->SetClothesItem(UserClothesPack::CLOTHES, "pirate");
    MapObject& figure = DressableFigure();
    auto& builder = figure.AddMapComponent<MapObjectPersBuilderComponent>();

    // No pack has been given to the builder yet, so it falls back on the player's. The item
    // "pirate" selects the skin "skins_full/pirate".
    builder.CheckPersBuilder();
    ASSERT_TRUE(builder.PersBuilder);
    EXPECT_EQ(Slot(figure, "hat"), "hat_pirate") << "the player's own pack";

    // The default outfit has no hat, so the pirate hat has to be cleared for the slot to show its
    // own attachment again.
    builder.SetClothesPack(std::make_shared<UserClothesPack>());
    EXPECT_EQ(Slot(figure, "shirt"), "shirt_def") << "a pack without an outfit wears the default";
    EXPECT_EQ(Slot(figure, "hat"), "hat");
}

TEST_F(MapObjectPersLooksTest, ASkinTheBodyLacksTakesTheOldOneOffAndPutsNothingOn)
{
    MapObject& figure = DressableFigure();
    auto& clothes = figure.AddMapComponent<MapObjectClothesComponent>();
    // Category and name are joined into the skin's name, here "shirt/red". Categories add up, so
    // the cap below leaves the shirt on.
    clothes.SetSkin("shirt", "red");
    clothes.SetSkin("hat", "cap");
    EXPECT_EQ(Slot(figure, "shirt"), "shirt_red");
    EXPECT_EQ(clothes.GetCurrent("shirt"), "shirt/red");
    EXPECT_EQ(clothes.GetCurrent("boots"), std::nullopt);

    // Body has no "shirt/green", so nothing replaces the red shirt that is taken off.
    clothes.SetSkin("shirt", "green");
    EXPECT_EQ(clothes.Clothes["shirt"], "red") << "the record keeps the old name";
    // Putting the cap on again must not bring the red shirt back, even though the record still
    // says "red".
    clothes.SetSkin("hat", "cap");
    EXPECT_EQ(Slot(figure, "shirt"), "shirt") << "the red shirt came off";
    EXPECT_EQ(Slot(figure, "hat"), "hat_cap");

    // A full skin replaces the category skins together. "prem" has no hat, so the cap goes too,
    // while both records stay.
    clothes.SetFullSkin("prem");
    EXPECT_EQ(Slot(figure, "shirt"), "shirt_prem");
    EXPECT_EQ(Slot(figure, "hat"), "hat");
    EXPECT_EQ(clothes.Clothes.size(), 2u);
}

} // namespace
