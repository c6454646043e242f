// What the sight check finds on a window as drawn: a white or pale box, a box
// named as a picture, a button, a picture whose file is not there or whose
// art did not load, or a box in its panel's own colour, with nothing seen on
// it, is an empty picture's box; another box drawn in a colour of its own is
// a shape of the window's art; a text on a box fills it; a text showing a key
// or an unfilled marker does not read; two texts on one place are over one
// another, unless one is the other's shadow; a stand-in labelled with the
// words of a shown text repeats it; a backdrop or a full-screen
// window stopping at the fitted 1920 x 1080 layout's edge, short of the
// screen's, leaves the map showing; a word wider than its text's box is
// broken between its letters; a text standing out from the plain colour
// under it by less than 3:1 (its shadow helping) does not read; a button's label past the button's edge (a
// title, a count or a picture may stand out of its box), a list's row past
// the list's panel where no mask cuts it, and a box of the window with the HUD
// drawn over it are out of place; a bar's fill narrower than nothing is drawn
// inside out, as a sliver.

#include "game/SceneUiFixture.h"
#include "game/Localization/FakeLocalizationServices.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "UI/IconPlacer.h"
#include "UI/HUD/HUD.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/WindowSightCheck.h"
#include "Tutors/TutorHand.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class SightWindow : public AbstractWindow {};

struct SightCase {
    const char* What;
    // One child node of the window, in the templates' words.
    const char* Node;
    bool Empty;
};

const SightCase SIGHT_CASES[] = {
    {"a white box", R"({"name": "icon", "rect": {"size": [120, 120]}, "image": {"color": [1, 1, 1, 1]}})", true},
    {"a pale card", R"({"name": "group", "rect": {"size": [160, 360]}, "image": {"color": [0.99, 0.95, 0.85, 1]}})",
        true},
    {"a coloured button", R"({"name": "rewardBox", "rect": {"size": [110, 110]},
        "image": {"color": [0.85, 0.35, 0.3, 1]}, "button": true})", true},
    {"a coloured box named as a picture", R"({"name": "picture", "rect": {"size": [220, 220]},
        "image": {"color": [0.85, 0.75, 0.5, 1]}})", true},
    {"a coloured table", R"({"name": "Table", "rect": {"size": [230, 110]}, "image": {"color": [0.95, 0.85, 0.55, 1]}})",
        false},
    {"a translucent flask", R"({"name": "flask", "rect": {"size": [140, 260]}, "image": {"color": [0.3, 0.3, 0.9, 0.6]}})",
        false},
    {"a white box with a text on it", R"({"name": "icon", "rect": {"size": [120, 120]}, "image": {"color": [1, 1, 1, 1]},
        "children": [{"name": "count", "rect": {"size": [80, 40]}, "text": {"value": "x5", "size": 24}}]})", false},
    {"a white back", R"({"name": "cardBack", "rect": {"size": [120, 120]}, "image": {"color": [1, 1, 1, 1]}})", false},
    {"a white bar", R"({"name": "bar", "rect": {"size": [400, 40]}, "image": {"color": [1, 1, 1, 1]}})", false},
    {"a coloured table in its panel's colour", R"({"name": "panel", "rect": {"size": [400, 400]},
        "image": {"color": [0.9, 0.6, 0.3, 1]}, "children": [{"name": "Table", "rect": {"size": [230, 110]},
        "image": {"color": [0.88, 0.62, 0.3, 1]}}]})", true},
    {"a face over the whole of a panel of its colour", R"({"name": "panel", "rect": {"size": [300, 300]},
        "image": {"color": [0.9, 0.6, 0.3, 1]}, "children": [{"name": "face", "rect": {"size": [300, 300]},
        "image": {"color": [0.9, 0.6, 0.3, 1]}}]})", false},
    {"a faint tick on a panel, hidden while off", R"({"name": "panel", "rect": {"size": [400, 400]},
        "image": {"color": [0.9, 0.6, 0.3, 1]}, "children": [{"name": "tick", "rect": {"size": [60, 60]},
        "image": {"color": [0.2, 0.6, 0.2, 0.05]}}]})", false},
    {"a button's icon beside its label, whose rectangle reaches over it", R"({"name": "btn", "rect": {"size": [380, 110]},
        "image": {"color": [0.35, 0.7, 0.25, 1]}, "children": [{"name": "icon", "rect": {"position": [-150, 0], "size": [50, 50]},
        "image": {"color": [1, 0.85, 0.2, 1]}}, {"name": "text", "rect": {"position": [20, 0], "size": [300, 110]},
        "text": {"value": "Take", "size": 40, "alignment": "MiddleCenter"}}]})", true},
    {"a coloured table on a panel of another colour", R"({"name": "panel", "rect": {"size": [400, 400]},
        "image": {"color": [0.9, 0.6, 0.3, 1]}, "children": [{"name": "Table", "rect": {"size": [230, 110]},
        "image": {"color": [0.6, 0.35, 0.15, 1]}}]})", false},
};

// A picture in a 120 x 120 box whose art comes in by code.
struct SightPictureCase {
    const char* What;
    std::function<void(engine::Image& picture)> Give;
    bool Empty;
};

const char* const MISSING_ART = "no/such/art.png";

const SightPictureCase SIGHT_PICTURE_CASES[] = {
    {"a picture whose file is not there",
        [](engine::Image& picture) { picture.SetSprite(engine::Sprite{MISSING_ART, {120, 120}}); }, true},
    {"a stand-in tile", [](engine::Image& picture) {
        picture.SetSprite(engine::SpriteStandIn{engine::Color(0.4f, 0.7f, 0.3f, 1), "Hen"}.ToSprite({120, 120}));
    }, false},
    {"a picture whose file is not there under its stand-in", [](engine::Image& picture) {
        picture.SetSprite(engine::Sprite{MISSING_ART, {120, 120}});
        engine::GameObject& tile = engine::GameObject::Create("standIn", &picture.GetGameObject());
        engine::RectTransform::Ensure(tile).SetSizeDelta({100, 100});
        tile.AddComponent<engine::Image>().SetSprite(engine::SpriteStandIn{engine::Color::White(), "Hen"}.ToSprite());
    }, false},
    {"a loaded picture whose art did not come", [](engine::Image& picture) {
        IconPlacer::LoadFromAssets(&picture, MISSING_ART);
    }, true},
    {"a loaded picture whose art did not come, with its stand-in", [](engine::Image& picture) {
        IconPlacer::LoadOrStandIn(&picture, MISSING_ART, IconStandIn::SpriteOf("item", "Hen", "1"));
    }, false},
};

struct SightWordsCase {
    const char* What;
    const char* Text;
    bool Unread;
    // On a stand-in's tile, where a short word that is also a key is the tile's word.
    bool UnreadAsLabel;
};

// The window's localisation holds "shop" ("Shop"), and "profit" both as a key
// and as another key's text.
const SightWordsCase SIGHT_WORDS_CASES[] = {
    {"a missing key", "@pvp_2_tutor_text_1", true, true},
    {"a key shown as it is", "pvp_2_tutor_text_1", true, true},
    {"a known key shown as it is", "shop", true, false},
    {"the known key's own text", "Shop", false, false},
    {"a key that is another key's text", "profit", false, false},
    {"a code in capitals", "SPRING_2024", false, false},
    {"words with a stray underscore", "Save_ the hens", false, false},
    {"an unfilled place", "Lantern x{0}", true, true},
    {"a filled place and braces", "Lantern x5 {rare}", false, false},
    {"an unfilled number", "%d coins", true, true},
    {"an unfilled name", "Hello, %s!", true, true},
    {"a share", "100% fresh", false, false},
    {"an unfilled parameter", "Level @1", true, true},
    {"an at sign before a space", "Meet us @ the fair", false, false},
};

struct SightTextCase {
    const char* What;
    // Two texts of the window, in the templates' words.
    const char* Nodes;
    bool Over;
};

const SightTextCase SIGHT_TEXT_CASES[] = {
    {"two texts on one place", R"({"name": "a", "rect": {"size": [300, 60]}, "text": {"value": "-50%", "size": 40}},
        {"name": "b", "rect": {"size": [300, 60]}, "text": {"value": "sale", "size": 40}})", true},
    {"a text and its shadow", R"({"name": "shadow", "rect": {"position": [3, -3], "size": [300, 60]},
        "text": {"value": "-50%", "size": 40}}, {"name": "a", "rect": {"size": [300, 60]}, "text": {"value": "-50%", "size": 40}})",
        false},
    {"the same words far apart", R"({"name": "a", "rect": {"position": [45, 0], "size": [300, 60]},
        "text": {"value": "-50%", "size": 40}}, {"name": "b", "rect": {"size": [300, 60]}, "text": {"value": "-50%", "size": 40}})",
        true},
};

struct SightEdgeCase {
    const char* What;
    // One child node of a window over the whole 800 x 600 screen, whose fitted
    // layout frame is 800 x 450 with 75 px above and below.
    const char* Node;
    bool Short;
};

const SightEdgeCase SIGHT_EDGE_CASES[] = {
    {"a backdrop over the screen", R"({"name": "UIBlock", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
        "image": {"color": [0, 0, 0, 0.55]}})", false},
    {"a backdrop over the fitted layout only", R"({"name": "UIBlock", "rect": {"size": [800, 450]},
        "image": {"color": [0, 0, 0, 0.55]}})", true},
    {"a band along the screen's bottom", R"({"name": "shop", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0],
        "pivot": [0.5, 0], "size": [0, 200]}, "image": {"color": [0.96, 0.9, 0.74, 1]}})", false},
    {"a band along the fitted layout's bottom", R"({"name": "shop", "rect": {"position": [0, -125],
        "size": [800, 200]}, "image": {"color": [0.96, 0.9, 0.74, 1]}})", true},
    {"a dialog in the middle", R"({"name": "Panel", "rect": {"size": [600, 400]}, "image": {"color": [0.5, 0.3, 0.2, 1]}})",
        false},
    {"an invisible blocker over the fitted layout", R"({"name": "UIBlock", "rect": {"size": [800, 450]},
        "image": {"color": [0, 0, 0, 0]}})", false},
    {"a backdrop left with no size", R"({"name": "UIBlock", "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
        "size": [0, 0]}, "image": {"color": [0, 0, 0, 0.55]}})", true},
    {"a backdrop over the dialog only", R"({"name": "UIBlock", "rect": {"size": [600, 400]},
        "image": {"color": [0, 0, 0, 0.55]}})", true},
};

// A cream panel with texts on it, in the templates' words.
struct SightCutCase {
    const char* What;
    const char* Text;
    // The text's box is this wide; the test's measure gives a glyph half the font's 30 px.
    int Width;
    bool Cut;
};

const SightCutCase SIGHT_CUT_CASES[] = {
    {"a long word in a narrow box", "Strawberries", 100, true},
    {"words wrapped between them", "Hens lay eggs", 100, false},
    {"a number wider than its counter", "1000000", 80, true},
    {"a word just as wide as its box", "Hens", 60, false},
    {"a sprite tag beside a count", "<sprite name=coinsBigPile> 5", 100, false},
    {"a long word after a tag", "<sprite name=coin>Strawberries", 100, true},
};

struct SightContrastCase {
    const char* What;
    const char* Texts;
    bool Faint;
};

const char* const CREAM_PANEL = R"({"name": "panel", "rect": {"size": [600, 400]}, "image": {"color": [0.96, 0.9, 0.74, 1]},
    "children": [)";

const SightContrastCase SIGHT_CONTRAST_CASES[] = {
    {"white on cream", R"({"name": "title", "rect": {"size": [400, 60]}, "text": {"value": "Harvest", "size": 30,
        "color": [1, 1, 1, 1]}})", true},
    {"brown on cream", R"({"name": "title", "rect": {"size": [400, 60]}, "text": {"value": "Harvest", "size": 30,
        "color": [0.35, 0.2, 0.1, 1]}})", false},
    {"white over a brown shadow on cream", R"({"name": "shadow", "rect": {"position": [2, -2], "size": [400, 60]},
        "text": {"value": "Harvest", "size": 30, "color": [0.35, 0.2, 0.1, 1]}}, {"name": "title", "rect": {"size": [400, 60]},
        "text": {"value": "Harvest", "size": 30, "color": [1, 1, 1, 1]}})", false},
    {"brown half faded into cream", R"({"name": "title", "rect": {"size": [400, 60]}, "text": {"value": "Harvest",
        "size": 30, "color": [0.35, 0.2, 0.1, 0.25]}})", true},
    {"white on a dark veil over cream", R"({"name": "veil", "rect": {"size": [500, 100]}, "image": {"color": [0, 0, 0, 0.8]},
        "children": [{"name": "title", "rect": {"size": [400, 60]}, "text": {"value": "Harvest", "size": 30,
        "color": [1, 1, 1, 1]}}]})", false},
    {"white on a faint veil over cream", R"({"name": "veil", "rect": {"size": [500, 100]}, "image": {"color": [0, 0, 0, 0.1]},
        "children": [{"name": "title", "rect": {"size": [400, 60]}, "text": {"value": "Harvest", "size": 30,
        "color": [1, 1, 1, 1]}}]})", true},
    {"white on a labelled picture over cream", R"({"name": "tile", "rect": {"size": [500, 100]},
        "image": {"color": [1, 1, 1, 1], "label": "Barn"}, "children": [{"name": "title", "rect": {"size": [400, 60]},
        "text": {"value": "Harvest", "size": 30, "color": [1, 1, 1, 1]}}]})", false},
};

struct SightPlaceCase {
    const char* What;
    const char* Node;
    bool OffPanel;
};

const SightPlaceCase SIGHT_PLACE_CASES[] = {
    {"a label wider than its button", R"({"name": "btn", "rect": {"size": [200, 60]}, "image": {"color": [0.35, 0.7, 0.25, 1]},
        "button": true, "children": [{"name": "text", "rect": {"size": [400, 60]},
        "text": {"value": "Collect all now", "size": 30}}]})", true},
    {"a label within its button", R"({"name": "btn", "rect": {"size": [300, 60]}, "image": {"color": [0.35, 0.7, 0.25, 1]},
        "button": true, "children": [{"name": "text", "rect": {"size": [400, 60]}, "text": {"value": "Collect", "size": 30}}]})",
        false},
    {"a label below its button", R"({"name": "btn", "rect": {"size": [100, 100]}, "image": {"color": [0.95, 0.75, 0.2, 1]},
        "button": true, "children": [{"name": "text", "rect": {"position": [0, -45], "size": [100, 40]},
        "text": {"value": "5", "size": 30}}]})", true},
    {"a tab standing out of its panel", R"({"name": "panel", "rect": {"size": [200, 200]}, "image": {"color": [0.5, 0.3, 0.2, 1]},
        "children": [{"name": "tab", "rect": {"position": [0, 130], "size": [120, 60]}, "image": {"color": [0.8, 0.6, 0.3, 1]},
        "button": true}]})", false},
    {"a tab's label on the tab, out of the panel", R"({"name": "panel", "rect": {"size": [200, 200]},
        "image": {"color": [0.5, 0.3, 0.2, 1]}, "children": [{"name": "tab", "rect": {"position": [0, 130], "size": [120, 60]},
        "image": {"color": [0.8, 0.6, 0.3, 1]}, "children": [{"name": "text", "rect": {"size": [120, 60]},
        "text": {"value": "Main", "size": 30}}]}]})", false},
    {"a count on its cell's edge", R"({"name": "cell", "rect": {"size": [100, 100]}, "image": {"color": [1, 0.97, 0.85, 1]},
        "children": [{"name": "count", "rect": {"position": [40, -45], "size": [60, 40]}, "text": {"value": "x12", "size": 30}}]})",
        false},
    {"a close button over its panel's corner", R"({"name": "panel", "rect": {"size": [200, 200]},
        "image": {"color": [0.5, 0.3, 0.2, 1]}, "children": [{"name": "close", "rect": {"position": [100, 100], "size": [60, 60]},
        "image": {"color": [0.8, 0.2, 0.2, 1]}, "button": true}]})", false},
    {"a title above its box, on the window's panel", R"({"name": "panel", "rect": {"size": [500, 400]},
        "image": {"color": [0.96, 0.9, 0.74, 1]}, "children": [{"name": "box", "rect": {"size": [300, 200]},
        "image": {"color": [0.9, 0.85, 0.7, 1]}, "children": [{"name": "title", "rect": {"position": [0, 130], "size": [300, 60]},
        "text": {"value": "Prize", "size": 30}}]}]})", false},
    {"a count past its picture's corner", R"({"name": "hen", "rect": {"size": [100, 100]},
        "image": {"color": [1, 1, 1, 1], "label": "Hen"}, "children": [{"name": "count", "rect": {"position": [60, -50],
        "size": [80, 40]}, "text": {"value": "x12", "size": 30}}]})", false},
};

// A list 300 x 200 with one row, in a window or on a plain panel 500 x 400.
struct SightListCase {
    const char* What;
    bool Masked;
    bool OnPanel;
    float RowY;
    bool Past;
};

const SightListCase SIGHT_LIST_CASES[] = {
    {"a row in the view", false, false, 0, false},
    {"a row half below the view, unmasked", false, false, -100, true},
    {"a row half below the view, masked", true, false, -100, false},
    {"a neighbour past the view, on the list's panel", false, true, -100, false},
    {"a row past the list's panel, unmasked", false, true, -200, true},
    {"a far page off the screen, unmasked", false, true, -500, false},
};

// A HUD button 100 x 100 and a window panel 400 x 300, both in the screen's middle.
// A bar 300 x 40 whose fill stands in from the bar's edges by the inset, in
// the templates' way, and reaches this share of the bar.
struct SightFillCase {
    const char* What;
    float Share;
    float Inset;
    bool InsideOut;
};

const SightFillCase SIGHT_FILL_CASES[] = {
    {"an inset fill at nothing", 0, 12, true},
    {"an inset fill at less than its inset", 0.02f, 12, true},
    {"an inset fill at half", 0.5f, 12, false},
    {"a fill inset only top and bottom, at nothing", 0, 0, false},
};

struct SightHudCase {
    const char* What;
    // The HUD button's place.
    float X;
    float Y;
    bool HudFirst;
    bool Under;
};

const SightHudCase SIGHT_HUD_CASES[] = {
    {"a HUD button over the panel", 0, 0, false, true},
    {"a HUD button over the panel's edge", 230, 0, false, true},
    {"a HUD button beside the panel", 300, 0, false, false},
    {"a HUD button under the window", 0, 0, true, false},
};

class WindowSightCheckTest : public SceneUiFixture {
protected:
    WindowSightCheckTest()
    {
        const GameLocalization::Texts texts{{"shop", "Shop"}, {"profit", "Best value"}, {"sale_word", "profit"}};
        Game::Localization = std::make_shared<GameLocalization>(_texts);
        Game::Localization->Load(&texts);
    }
    ~WindowSightCheckTest() override
    {
        Game::Localization.reset();
        Game::HUD = {};
    }

    // `give` finishes the window's nodes by code before it is drawn.
    std::vector<std::string> FaultsWith(
        const std::string& node, const std::function<void(engine::GameObject& window)>& give = {})
    {
        return WindowSightCheck::FaultsOf(Build(node, give));
    }
    // A HUD with one element, in the templates' words, under the canvas.
    void MakeHud(const std::string& node)
    {
        engine::GameObject& hudObject = engine::GameObject::Create("HUD", Canvas);
        engine::RectTransform::Ensure(hudObject).SetSizeDelta({800, 600});
        auto& hud = hudObject.AddComponent<HUD>();
        engine::GameObject& content = engine::GameObject::Create("Content", &hudObject);
        engine::RectTransform::Ensure(content).SetSizeDelta({800, 600});
        hud.Content = &content.AddComponent<HudContent>();
        const auto builder = engine::UiDescription::FromText("Hud", R"({"children": [)" + node + "]}");
        ASSERT_TRUE(builder.has_value());
        (*builder)(content);
        Game::HUD = &hud;
    }
    std::vector<std::string> FaultsWithPicture(const std::function<void(engine::Image& picture)>& give)
    {
        const SightWindow& window = Build(R"({"name": "picture", "rect": {"size": [120, 120]}, "image": {}})");
        engine::GameObject* picture = window.GetGameObject().Find("picture");
        EXPECT_NE(picture, nullptr);
        if (picture != nullptr) {
            give(*picture->GetComponent<engine::Image>());
        }
        Frames(2);
        return WindowSightCheck::FaultsOf(window);
    }
    static std::string TextNode(const std::string& value)
    {
        return R"({"name": "words", "rect": {"size": [500, 60]}, "text": {"value": ")" + value + R"(", "size": 30}})";
    }
    static bool FoundIn(const std::vector<std::string>& faults, const std::string& words)
    {
        return std::any_of(faults.begin(), faults.end(), [&words](const std::string& fault) {
            return fault.find(words) != std::string::npos;
        });
    }
    // A window of the nodes, drawn over the windows built before it.
    SightWindow& Build(const std::string& node, const std::function<void(engine::GameObject& window)>& give = {})
    {
        engine::GameObject& root = engine::GameObject::Create("SightWindow", Canvas);
        engine::RectTransform::Ensure(root).SetSizeDelta({800, 600});
        auto& window = root.AddComponent<SightWindow>();
        const auto builder = engine::UiDescription::FromText("SightWindow", R"({"children": [)" + node + "]}");
        EXPECT_TRUE(builder.has_value());
        if (builder) {
            (*builder)(root);
        }
        if (give) {
            give(root);
        }
        Frame();
        return window;
    }

private:
    FakeLocalizationServices _texts;
};

TEST_F(WindowSightCheckTest, AnEmptyBoxIsAPaleOrPictureNamedBoxOrAButtonWithNothingOnIt)
{
    for (const SightCase& sight : SIGHT_CASES) {
        EXPECT_EQ(FoundIn(FaultsWith(sight.Node), "shows nothing"), sight.Empty) << sight.What;
    }
}

TEST_F(WindowSightCheckTest, APictureWithoutArtIsEmptyUnlessItsStandInIsDrawn)
{
    for (const SightPictureCase& sight : SIGHT_PICTURE_CASES) {
        EXPECT_EQ(FoundIn(FaultsWithPicture(sight.Give), "picture shows nothing"), sight.Empty) << sight.What;
    }
}

TEST_F(WindowSightCheckTest, AKeyOrAnUnfilledMarkerDoesNotRead)
{
    for (const SightWordsCase& sight : SIGHT_WORDS_CASES) {
        EXPECT_EQ(FoundIn(FaultsWith(TextNode(sight.Text)), "shows \""), sight.Unread) << sight.What;
    }
}

// A stand-in's label is read as a text, but a short word that is also a key
// ("shop" on a shop's tile) is the tile's word.
TEST_F(WindowSightCheckTest, AStandInLabelledWithANameDoesNotRead)
{
    for (const SightWordsCase& sight : SIGHT_WORDS_CASES) {
        const std::vector<std::string> faults = FaultsWithPicture([&sight](engine::Image& picture) {
            picture.SetSprite(engine::SpriteStandIn{engine::Color(0.4f, 0.7f, 0.3f, 1), sight.Text}.ToSprite({120, 120}));
        });
        EXPECT_EQ(FoundIn(faults, "is labelled"), sight.UnreadAsLabel) << sight.What;
    }
}

struct SightRepeatCase {
    const char* What;
    const char* Label;
    const char* Text;
    bool Repeats;
};

const SightRepeatCase SIGHT_REPEAT_CASES[] = {
    {"a help page's words on its picture", "Clear the forest with your tools", "Clear the forest with your tools", true},
    {"the same words wrapped and capitalised otherwise", "Launch the submarine  and dive", "launch the Submarine and dive",
        true},
    {"a name under a tab of the same name", "Forest", "Forest", false},
    {"a short title on its picture", "The week's prize", "The week's prize", false},
    {"a picture naming what the text explains", "Chest", "Fill every slot, then buy the chest", false},
    {"the text's first words", "Clear the forest", "Clear the forest with your tools", false},
};

// A picture's stand-in that says the very sentence a text beside it says tells
// the player nothing; a name or a short title may stand beside the same words.
TEST_F(WindowSightCheckTest, AStandInRepeatingAShownTextIsFound)
{
    for (const SightRepeatCase& sight : SIGHT_REPEAT_CASES) {
        const std::string nodes = std::string(R"({"name": "image", "rect": {"position": [0, 150], "size": [200, 200]},
            "image": {"color": [0.45, 0.4, 0.8, 1], "label": ")") + sight.Label + R"("}}, )" + TextNode(sight.Text);
        EXPECT_EQ(FoundIn(FaultsWith(nodes), "repeats the text"), sight.Repeats) << sight.What;
    }
}

TEST_F(WindowSightCheckTest, TextsOverOneAnotherAreFoundButAShadowIsNot)
{
    for (const SightTextCase& sight : SIGHT_TEXT_CASES) {
        EXPECT_EQ(FoundIn(FaultsWith(sight.Nodes), "over one another"), sight.Over) << sight.What;
    }
}

TEST_F(WindowSightCheckTest, ABackdropOrAFullScreenWindowShortOfTheScreenIsFound)
{
    for (const SightEdgeCase& sight : SIGHT_EDGE_CASES) {
        const std::vector<std::string> faults = FaultsWith(sight.Node);
        EXPECT_EQ(FoundIn(faults, "stops short of the screen's edge") || FoundIn(faults, "covers less than the screen"),
            sight.Short)
            << sight.What;
    }
}

TEST_F(WindowSightCheckTest, AWordWiderThanItsBoxIsBrokenBetweenItsLetters)
{
    for (const SightCutCase& sight : SIGHT_CUT_CASES) {
        const std::string node = R"({"name": "words", "rect": {"size": [)" + std::to_string(sight.Width)
            + R"(, 200]}, "text": {"value": ")" + sight.Text + R"(", "size": 30}})";
        EXPECT_EQ(FoundIn(FaultsWith(node), "breaks the word"), sight.Cut) << sight.What;
    }
}

TEST_F(WindowSightCheckTest, ATextFadedIntoWhatItLiesOnDoesNotRead)
{
    for (const SightContrastCase& sight : SIGHT_CONTRAST_CASES) {
        const std::vector<std::string> faults = FaultsWith(std::string(CREAM_PANEL) + sight.Texts + "]}");
        EXPECT_EQ(FoundIn(faults, "it lies on by"), sight.Faint) << sight.What;
        EXPECT_FALSE(FoundIn(faults, "shadow \"Harvest\" stands out")) << sight.What;
    }
}

TEST_F(WindowSightCheckTest, AButtonsLabelRunningPastItsEdgeIsOutOfPlace)
{
    for (const SightPlaceCase& sight : SIGHT_PLACE_CASES) {
        EXPECT_EQ(FoundIn(FaultsWith(sight.Node), "runs past the edge of its button"), sight.OffPanel) << sight.What;
    }
}

TEST_F(WindowSightCheckTest, AListsRowPastItsViewIsOutOfPlaceUnlessAMaskCutsIt)
{
    for (const SightListCase& sight : SIGHT_LIST_CASES) {
        const std::string list = R"({"name": "list", "rect": {"size": [300, 200]}, "children": [{"name": "content",
            "rect": {"size": [300, 200]}, "children": [{"name": "row", "rect": {"position": [0, )"
            + std::to_string(sight.RowY) + R"(], "size": [300, 80]}, "text": {"value": "Eggs", "size": 30}}]}]})";
        const std::string node = sight.OnPanel ? R"({"name": "panel", "rect": {"size": [500, 400]},
            "image": {"color": [0.96, 0.9, 0.74, 1]}, "children": [)" + list + "]}" : list;
        const std::string at = sight.OnPanel ? "panel/list" : "list";
        const auto makeList = [&sight, &at](engine::GameObject& window) {
            engine::GameObject* list = window.Find(at);
            ASSERT_NE(list, nullptr);
            list->AddComponent<engine::ScrollRect>().SetContent(&engine::RectTransform::Ensure(*window.Find(at + "/content")));
            if (sight.Masked) {
                list->AddComponent<engine::RectMask2D>();
            }
        };
        EXPECT_EQ(FoundIn(FaultsWith(node, makeList), "past its list's panel"), sight.Past) << sight.What;
    }
}

TEST_F(WindowSightCheckTest, ARowsTextCutByItsListsMaskLiesOverNoTextBesideTheList)
{
    // The row hangs half over the list's top edge, under the title just above the list.
    const std::string node = R"({"name": "panel", "rect": {"size": [500, 400]}, "image": {"color": [0.96, 0.9, 0.74, 1]},
        "children": [{"name": "title", "rect": {"position": [0, 120], "size": [300, 60]}, "text": {"value": "Notices", "size": 30}},
        {"name": "list", "rect": {"size": [300, 200]}, "children": [{"name": "content", "rect": {"size": [300, 200]},
        "children": [{"name": "row", "rect": {"position": [0, 100], "size": [300, 80]}, "text": {"value": "Eggs", "size": 30}}]}]}]})";
    for (const bool masked : {false, true}) {
        const auto makeList = [masked](engine::GameObject& window) {
            engine::GameObject* list = window.Find("panel/list");
            ASSERT_NE(list, nullptr);
            list->AddComponent<engine::ScrollRect>().SetContent(&engine::RectTransform::Ensure(*window.Find("panel/list/content")));
            if (masked) {
                list->AddComponent<engine::RectMask2D>();
            }
        };
        EXPECT_EQ(FoundIn(FaultsWith(node, makeList), "over one another"), !masked) << (masked ? "masked" : "unmasked");
    }
}

TEST_F(WindowSightCheckTest, ABarsFillSmallerThanNothingIsDrawnInsideOutAsASliver)
{
    for (const SightFillCase& sight : SIGHT_FILL_CASES) {
        const std::string bar = R"({"name": "bar", "rect": {"size": [300, 40]}, "image": {"color": [0.4, 0.3, 0.2, 1]},
            "children": [{"name": "fill", "rect": {"anchorMin": [0, 0], "anchorMax": [)" + std::to_string(sight.Share)
            + R"(, 1], "size": [)" + std::to_string(-sight.Inset) + R"(, -12]}, "image": {"color": [0.4, 0.8, 0.3, 1]}}]})";
        EXPECT_EQ(FoundIn(FaultsWith(bar), "is drawn inside out"), sight.InsideOut) << sight.What;
    }
}

TEST_F(WindowSightCheckTest, AWindowsBoxWithTheHudDrawnOverItLiesUnderTheHud)
{
    const std::string panel = R"({"name": "Panel", "rect": {"size": [400, 300]}, "image": {"color": [0.5, 0.3, 0.2, 1]}})";
    for (const SightHudCase& sight : SIGHT_HUD_CASES) {
        const std::string button = R"({"name": "btnShop", "rect": {"position": [)" + std::to_string(sight.X) + ", "
            + std::to_string(sight.Y) + R"(], "size": [100, 100]}, "image": {"color": [0.3, 0.6, 0.9, 1]}})";
        if (sight.HudFirst) {
            MakeHud(button);
        }
        const std::vector<std::string> faults = FaultsWith(panel, [&](engine::GameObject&) {
            if (!sight.HudFirst) {
                MakeHud(button);
            }
        });
        EXPECT_EQ(FoundIn(faults, "Panel lies under the HUD's btnShop"), sight.Under) << sight.What;
        engine::Object::DestroyImmediate(&Game::HUD->GetGameObject());
        Game::HUD = {};
    }
}

// A tutorial hand lying over words hides what the player is asked to read or
// press: on the button's label, or on the line above it when the hand comes
// from above; from below, where nothing is written, it hides nothing.
TEST_F(WindowSightCheckTest, ATutorialHandOverATextHidesIt)
{
    const std::string node = R"({"name": "Panel", "rect": {"size": [500, 500]}, "image": {"color": [0.98, 0.88, 0.7, 1]},
        "children": [
            {"name": "Where", "rect": {"position": [0, 20], "size": [400, 40]},
                "text": {"value": "Find it on the island", "size": 24, "color": [0.3, 0.2, 0.1, 1]}},
            {"name": "btnGo", "rect": {"position": [0, -50], "size": [200, 80]}, "image": {"color": [0.3, 0.65, 0.3, 1]},
                "button": true, "children": [{"name": "text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                    "size": [0, 0]}, "text": {"value": "Go", "size": 30, "color": [1, 1, 1, 1]}}]}]})";
    const struct {
        const char* What;
        float Turn;
        bool OnTheMiddle;
        const char* Covered;
    } cases[] = {
        {"a hand from above", 0.0f, false, "Where"},
        {"a hand from below", 180.0f, false, nullptr},
        {"a hand put on the button's middle", 0.0f, true, "btnGo/text"},
    };
    for (const auto& sight : cases) {
        SCOPED_TRACE(sight.What);
        TutorHand* hand = nullptr;
        engine::GameObject* shown = nullptr;
        const std::vector<std::string> before = FaultsWith(node, [&](engine::GameObject& window) {
            shown = &window;
            engine::GameObject* go = window.Find("Panel/btnGo");
            ASSERT_NE(go, nullptr);
            TutorHand::CreateHandUI(&go->GetTransform(), 0.0f).Done([&](const engine::Handle<TutorHand>& made) {
                hand = made.Get();
            });
        });
        ASSERT_NE(hand, nullptr);
        EXPECT_TRUE(before.empty()) << "a hand not faded in yet hides nothing: " << before.front();
        hand->GetTransform().SetLocalRotation(sight.Turn);
        if (sight.OnTheMiddle) {
            // A caller's own place for it, a little below the button's middle.
            hand->GetTransform().SetLocalPosition({0.0f, -30.0f, 0.0f});
        }
        Frames(12, 0.05f);
        const std::vector<std::string> faults = WindowSightCheck::FaultsOf(*shown->GetComponent<SightWindow>());
        EXPECT_EQ(FoundIn(faults, "tutorial hand"), sight.Covered != nullptr) << (faults.empty() ? "" : faults.front());
        if (sight.Covered != nullptr) {
            EXPECT_TRUE(FoundIn(faults, std::string("the text Panel/") + sight.Covered)) << (faults.empty() ? "" : faults.front());
        }
        engine::Object::DestroyImmediate(shown);
    }
}

// A tutorial's window lets the window under it show through: a hand, its own
// or the lower window's, hides that window's words too, unless a panel of
// the tutorial covers them.
TEST_F(WindowSightCheckTest, ATutorialHandHidesTheWordsOfAWindowUnderIt)
{
    const std::string line = R"({"name": "line", "rect": {"position": [0, 250], "size": [400, 40]},
        "text": {"value": "Tap the count", "size": 24, "color": [1, 1, 1, 1]}})";
    const std::string card = R"({"name": "Card", "rect": {"size": [600, 560]}, "image": {"color": [0.2, 0.3, 0.5, 1]}})";
    const struct {
        const char* What;
        std::string Nodes;
        bool HandOnTop;
        bool Hidden;
    } cases[] = {
        {"the tutorial's hand, through its clear backdrop", line, true, true},
        {"the tutorial's hand, on its own panel", card + ", " + line, true, false},
        {"the lower window's own hand, under the tutorial's line", line, false, true},
    };
    for (const auto& sight : cases) {
        SCOPED_TRACE(sight.What);
        SightWindow& below = Build(R"({"name": "Board", "rect": {"size": [500, 500]}, "image": {"color": [0.98, 0.88, 0.7, 1]},
            "children": [{"name": "count", "rect": {"size": [100, 40]},
                "text": {"value": "7", "size": 30, "color": [0.3, 0.2, 0.1, 1]}},
                {"name": "distance", "rect": {"position": [0, -150], "size": [300, 40]},
                "text": {"value": "Your distance", "size": 24, "color": [0.3, 0.2, 0.1, 1]}}]})");
        engine::GameObject* count = below.GetGameObject().Find("Board/count");
        ASSERT_NE(count, nullptr);
        TutorHand* hand = nullptr;
        engine::GameObject* shown = nullptr;
        FaultsWith(sight.Nodes, [&](engine::GameObject& window) {
            shown = &window;
            engine::Transform& parent = sight.HandOnTop ? window.GetTransform() : count->GetTransform();
            TutorHand::CreateHandUI(&parent, 0.0f).Done([&](const engine::Handle<TutorHand>& made) {
                hand = made.Get();
                hand->AimAt(count->GetTransform());
            });
        });
        ASSERT_NE(hand, nullptr);
        // From below, over the board's line under the count.
        hand->GetTransform().SetLocalRotation(180.0f);
        Frames(12, 0.05f);
        const std::vector<std::string> faults = WindowSightCheck::FaultsOf(*shown->GetComponent<SightWindow>());
        EXPECT_EQ(FoundIn(faults, "lies over the text SightWindow/Board/distance"), sight.Hidden)
            << (faults.empty() ? "" : faults.front());
        engine::Object::DestroyImmediate(shown);
        engine::Object::DestroyImmediate(&below.GetGameObject());
    }
}

} // namespace
