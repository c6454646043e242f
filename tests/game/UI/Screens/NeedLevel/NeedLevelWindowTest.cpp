// The level gate on the game's window controller: each opener's title (with
// its fallbacks), text, picture and referrer, the picture-only gates, and the
// callers that open it by name or by the refused check.

#include "game/GameStartFixture.h"
#include "game/Localization/FakeLocalizationServices.h"

#include "Localization/GameLocalization.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "Static/Entities/Entities.h"
#include "UI/Screens/NeedLevel/NeedLevelWindow.h"
#include "User/GameChecksWindows.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test starts a game with known level settings, a catalogue of three entities and a short
// list of texts, calls an opener and reads the window it left open. Gate looks the window up
// afresh after each opening, while TextAt and PictureParent read its nodes by path under
// Content/Panel. Tests that open one gate after another close each one and run two frames before
// going on, so that Gate cannot return the previous window. The last test reaches the same openers
// by name and through the game checks instead of calling them directly.
class NeedLevelWindowTest : public GameStartFixture {
protected:
    NeedLevelWindowTest()
    {
        // Settings go in before the player is made and the game starts, while the catalogue and
        // the texts are assigned after the start, so the tests read these and not what the start
        // left there.
        BuildMainScene();
        Settings settings;
        settings.LEVEL_NEED_CINEMA = 12;
        settings.LEVEL_NEED_DELIVERY = 7;
        settings.LEVEL_NEED_ESTATE = 30;
        settings.LEVEL_NEED_STORY_ISLANDS = 15;
        settings.ISLAND_NEED_ACADEMY = 4;
        UseSettings(settings);
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
        Game::Static->Entities = std::make_shared<Entities>();
        AddEntity(50, "Kino");
        AddEntity(51, "pomestie");
        AddEntity(52, "Tresher");
        // Entity names are looked up under "entity_" plus the id. Entity 52 has no text here,
        // which makes it the untranslated case, and "@1" in the description is where the needed
        // level goes: 12 gives "Reach level 12".
        const GameLocalization::Texts texts = {{"entity_50", "Cinema house"}, {"entity_51", "Estate"},
            {"cinema_title", "Cinema"}, {"delivery_title", "Deliveries"}, {"not_available", "Not yet"},
            {"need_level_new_desc", "Reach level @1"}, {"island_need_desc_4", "Finish island four"},
            {"soon_in_game", "Soon"}, {"ok", "OK"}, {"need_level_expansion", "New land"}};
        Game::Localization = std::make_shared<GameLocalization>(_services);
        Game::Localization->Load(&texts);
    }
    // The body runs before the members are destroyed, so the global localization goes before the
    // _services it was built on.
    ~NeedLevelWindowTest() override { Game::Localization.reset(); }

    // Needs the catalogue to be in place already. An id that is taken gets the new entity instead
    // of a second one.
    static void AddEntity(int id, const std::string& modelId)
    {
        auto entity = Entity::GetFake(modelId);
        entity->Id = id;
        Game::Static->Entities->All->insert_or_assign(id, entity);
    }
    static std::string TextAt(const AbstractWindow& window, const std::string& path)
    {
        engine::GameObject* node = window.GetGameObject().Find("Content/Panel/" + path);
        auto* text = node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    static std::string PictureParent(const AbstractWindow& window)
    {
        engine::GameObject* img = window.GetGameObject().Find("Content/Panel/containerTop/img");
        if (img != nullptr) {
            return "containerTop";
        }
        return window.GetGameObject().Find("Content/Panel/containerCenter/img") != nullptr ? "containerCenter" : "none";
    }
    // Null when no gate is open.
    NeedLevelWindow* Gate() const { return Windows->GetOpenWindow<NeedLevelWindow>(); }

    FakeLocalizationServices _services;
};

TEST_F(NeedLevelWindowTest, EachOpenerShowsItsTitleTextPictureAndReferrer)
{
    struct Case {
        const char* Name;
        std::function<void()> Opener;
        const char* Title;
        const char* Desc; // null: no description shown
        const char* Picture;
        const char* Referrer;
    };
    // The rows walk down the title's fallbacks. The cinema finds entity 50 and its text,
    // deliveries use the text "delivery_title", and where neither is to be had "not_available"
    // gives "Not yet". In island mode the setting 4 picks the text "island_need_desc_4" instead of
    // a level being filled in.
    const Case cases[] = {
        {"catalogue name", NeedLevelWindow::OfCinema, "Cinema house", "Reach level 12", "cinema", "cinema"},
        {"no entity code, fallback key", NeedLevelWindow::OfDelivery, "Deliveries", "Reach level 7", "delivery",
            "delivery"},
        {"no entity code, no fallback", NeedLevelWindow::OfStoryIslands, "Not yet", "Reach level 15", "expedition",
            "storyislands"},
        {"entity missing from the catalogue", NeedLevelWindow::OfExpansion, "Not yet", "Reach level 0", "expansion",
            "expansion"},
        {"untranslated name", NeedLevelWindow::OfTresher, "Not yet", "Reach level 15", "thresher", "tresher"},
        {"helicopter base is the estate", NeedLevelWindow::OfHelicopterBase, "Estate", "Reach level 30", "estate",
            "estate"},
        {"island mode", NeedLevelWindow::OfAcademyNew, "Not yet", "Finish island four", "academy", "academy"},
        {"picture only", NeedLevelWindow::OfAfisha, "Soon", nullptr, "afisha", "afisha"},
        {"picture only estate", NeedLevelWindow::OfEstateSoon, "Soon", nullptr, "estate", "estate"},
    };
    for (const Case& c : cases) {
        c.Opener();
        NeedLevelWindow* gate = Gate();
        ASSERT_NE(gate, nullptr) << c.Name;
        EXPECT_EQ(TextAt(*gate, "title"), c.Title) << c.Name;
        EXPECT_EQ(gate->PicturePath(), std::string("img/need_level/") + c.Picture) << c.Name;
        EXPECT_EQ(gate->LogParams()->Params.at("ref"), c.Referrer) << c.Name;
        engine::GameObject* desc = gate->GetGameObject().Find("Content/Panel/descContainer");
        ASSERT_NE(desc, nullptr);
        // The description's node exists in the picture-only gates too; it is merely switched off,
        // so its active state is what tells the two kinds apart.
        EXPECT_EQ(desc->ActiveSelf(), c.Desc != nullptr) << c.Name;
        if (c.Desc != nullptr) {
            EXPECT_EQ(TextAt(*gate, "descContainer/desc"), c.Desc) << c.Name;
        }
        // A gate with a description keeps its picture in the top container, and one without moves
        // it to the centre.
        EXPECT_EQ(PictureParent(*gate), c.Desc != nullptr ? "containerTop" : "containerCenter") << c.Name;
        EXPECT_EQ(TextAt(*gate, "btn/text"), "OK") << c.Name;
        gate->Close();
        Frames(2);
    }
}

TEST_F(NeedLevelWindowTest, APictureWithoutArtNamesWhatTheGateLocks)
{
    struct Case {
        const char* Name;
        std::function<void()> Opener;
        const char* Tile;
    };
    // Expansion's title is only the generic "Not yet", so the tile takes the text
    // "need_level_expansion". The cinema has no such text, and its title already names the place.
    const Case cases[] = {
        {"generic title, own caption", NeedLevelWindow::OfExpansion, "New land"},
        {"no caption: the title", NeedLevelWindow::OfCinema, "Cinema house"},
    };
    for (const Case& c : cases) {
        c.Opener();
        NeedLevelWindow* gate = Gate();
        ASSERT_NE(gate, nullptr) << c.Name;
        Frames(2);
        engine::GameObject* img = gate->GetGameObject().Find("Content/Panel/containerTop/img");
        ASSERT_NE(img, nullptr) << c.Name;
        const auto& sprite = img->GetComponent<engine::Image>()->GetSprite();
        ASSERT_TRUE(sprite.has_value()) << c.Name;
        const auto tile = engine::SpriteStandIn::FromPath(sprite->PicturePath);
        ASSERT_TRUE(tile.has_value()) << c.Name;
        EXPECT_EQ(tile->Label, c.Tile) << c.Name;
        gate->Close();
        Frames(2);
    }
}

TEST_F(NeedLevelWindowTest, TheOkButtonClosesAndTheCinemaFallsBackWhenItsNameIsUntranslated)
{
    // With entity 50 gone the text "entity_50" is out of reach, and the title drops from "Cinema
    // house" to the "cinema_title" text.
    Game::Static->Entities->All->erase(50);
    NeedLevelWindow::OfCinema();
    NeedLevelWindow* gate = Gate();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(TextAt(*gate, "title"), "Cinema");
    gate->GetGameObject().Find("Content/Panel/btn")->GetComponent<engine::Button>()->OnClick().OnNext({});
    EXPECT_TRUE(gate->WasClose());
}

TEST_F(NeedLevelWindowTest, MapObjectsAndChecksOpenTheGateAndWaitForItsClose)
{
    engine::Promise<void> closed = MapObjectWindows::Instance().Open("NeedLevelWindow.OfTresher");
    NeedLevelWindow* gate = Gate();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->Referrer(), "tresher");
    EXPECT_TRUE(closed.IsPending());
    // The promise settles within Close itself, as no frame runs between the call and the check.
    gate->Close();
    EXPECT_FALSE(closed.IsPending());
    Frames(2);

    // An unknown name must give back a settled promise, or a caller waiting for the gate's close
    // would wait for ever.
    EXPECT_FALSE(MapObjectWindows::Instance().Open("NeedLevelWindow.OfNothing").IsPending()) << "an unknown gate";
    EXPECT_EQ(Gate(), nullptr);

    // The helicopter base has no gate of its own here: the check ends in the estate's, as the
    // referrer shows.
    GameChecksWindows().OpenNeedLevel(GameChecksWindows::NeedLevel::HelicopterBase);
    ASSERT_NE(Gate(), nullptr);
    EXPECT_EQ(Gate()->Referrer(), "estate");
}

} // namespace
