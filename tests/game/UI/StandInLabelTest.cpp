// What the tile of a template's picture without art shows: a mark for a tick,
// a padlock or a currency, nothing on a frame, else the named thing in the
// player's words.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/SceneUiFixture.h"

#include "Localization/GameLocalization.h"
#include "Static/Items/Item.h"
#include "UI/StandInLabel.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDescription.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// The member _services is built before the constructor body and destroyed after the destructor
// body. The localization made from it is therefore reset while its services still exist; move the
// reset out of the destructor and that order is lost.
class StandInLabelTest : public SceneUiFixture {
protected:
    StandInLabelTest()
    {
        Game::Create();
        // Each key is "stand_in_" plus the label's word, with spaces turned into underscores, the
        // same form KeyOf returns. These three are the texts loaded here, so a test that expects
        // another translated word needs its entry added.
        GameLocalization::Texts texts{{"stand_in_chest", "Сундук"}, {"stand_in_poster", "Афиша"},
            {"stand_in_week_prize", "Приз недели"}};
        Game::Localization = std::make_shared<GameLocalization>(_services);
        Game::Localization->Load(&texts);
    }
    ~StandInLabelTest() override { Game::Localization.reset(); }

private:
    FakeLocalizationServices _services;
};

// Colours as stand-ins keep them: to the byte.
std::string HexOf(engine::Color c)
{
    // Both sides of a comparison pass through the same path with the same label, so two results
    // differ only when the colours do. Comparing the floats directly could fail on differences
    // smaller than a byte.
    return engine::SpriteStandIn{c, ""}.Path();
}

std::string LabelOf(const engine::GameObject& node)
{
    const auto* image = node.GetComponent<engine::Image>();
    const auto standIn = image != nullptr && image->GetSprite()
        ? engine::SpriteStandIn::FromPath(image->GetSprite()->PicturePath)
        : std::nullopt;
    return standIn ? standIn->Label : "(no stand-in)";
}

TEST_F(StandInLabelTest, ANamedTileShowsItsMarkNothingOrItsWordInThePlayersLanguage)
{
    struct Case {
        std::string Label;
        std::string Shown;
    };
    // In "poster 2" the number is set aside, "poster" finds its text and the number goes back on,
    // giving "Афиша 2". The pair "lock" and "Lock" shows that case does not matter, and "clock"
    // that a word merely containing "lock" gets no padlock. Labels with neither sign nor text,
    // such as "Zz", come back unchanged, as does a label that is already the tick.
    const Case cases[] = {
        {"chest", "Сундук"},
        {"poster 2", "Афиша 2"},
        {"week prize 3", "Приз недели 3"},
        {"lock", std::string(StandInLabel::LOCK)},
        {"Lock", std::string(StandInLabel::LOCK)},
        {"done", "\xE2\x9C\x93"},
        {"OK", "\xE2\x9C\x93"},
        {"clock", std::string(engine::SpriteStandIn::ClockSign)},
        {"frames", ""},
        {"tab", ""},
        {"X", "X"},
        {"Zz", "Zz"},
        {"\xE2\x9C\x93", "\xE2\x9C\x93"},
        {"...", "..."},
        {"illustration", "\xE2\x98\x80"},
    };
    for (const Case& c : cases) {
        // A failed EXPECT lets the loop go on, so the label is printed to tell which case broke.
        EXPECT_EQ(StandInLabel::Of(c.Label).Label, c.Shown) << c.Label;
    }
}

// KeyOf lowers the case, joins words with underscores and drops a number standing apart, so
// "poster 2" and "poster 7" would share one text. It returns nullopt for a label that shows a
// sign, shows nothing or is a short code such as "T1", where the digit is attached.
TEST_F(StandInLabelTest, OnlyWordsHaveAKeyAndANumberIsNoPartOfIt)
{
    EXPECT_EQ(StandInLabel::KeyOf("poster 2"), "stand_in_poster");
    EXPECT_EQ(StandInLabel::KeyOf("workshop room"), "stand_in_workshop_room");
    EXPECT_EQ(StandInLabel::KeyOf("Barman"), "stand_in_barman");
    EXPECT_EQ(StandInLabel::KeyOf("lock"), std::nullopt);
    EXPECT_EQ(StandInLabel::KeyOf("T1"), std::nullopt);
    EXPECT_EQ(StandInLabel::KeyOf("frames"), std::nullopt);
}

TEST_F(StandInLabelTest, EachCurrencyHasItsOwnSignAndColour)
{
    const StandInLabel::Shown coins = StandInLabel::Of("coin");
    const StandInLabel::Shown crystals = StandInLabel::Of("Cr");
    // This has to be an ASSERT: both fills are dereferenced below, and the test must stop here if
    // either is missing.
    ASSERT_TRUE(coins.Fill && crystals.Fill);
    EXPECT_NE(coins.Label, crystals.Label);
    EXPECT_NE(HexOf(*coins.Fill), HexOf(*crystals.Fill));
    EXPECT_EQ(StandInLabel::Of("crystal").Label, crystals.Label) << "one currency, one sign, however a template names it";
    EXPECT_EQ(StandInLabel::OfCurrency(Item::MONEY1)->Label, coins.Label);
    EXPECT_EQ(StandInLabel::OfCurrency(Item::MONEY2)->Label, crystals.Label);
    // An item that is no currency gives an empty result, so a caller has to check before reading
    // the label.
    EXPECT_FALSE(StandInLabel::OfCurrency("Corn"));
    // As the HUD's estate bars draw them, so a flight lands on its own picture.
    EXPECT_EQ(StandInLabel::OfCurrency(Item::EXP_DEF_ITEM)->Label, StandInLabel::Of("estate exp").Label);
    EXPECT_EQ(StandInLabel::OfCurrency(Item::ESTATE_CUP)->Label, StandInLabel::Of("cup").Label);
    EXPECT_FALSE(StandInLabel::Of("chest").Fill) << "only currencies change a tile's colour";
}

TEST_F(StandInLabelTest, AWindowsTemplateShowsWhatItsTilesStandFor)
{
    // Children with a label are resolved by it; those without one go by name and size. "galka" at
    // 40 by 40 becomes a tick, while the last child, named "lock" but 400 by 300, is too large to
    // be a marker. Two children share the name "lock" on purpose.
    const auto builder = engine::UiDescription::FromText("test", R"({"name": "root", "children": [
        {"name": "chest", "image": {"label": "chest"}},
        {"name": "price", "image": {"color": [0.9, 0.8, 0.2, 1], "label": "crystal"}},
        {"name": "lock", "image": {"label": "lock"}},
        {"name": "back", "image": {"color": [0.5, 0.5, 0.5, 1]}},
        {"name": "galka", "rect": {"size": [40, 40]}, "image": {"color": [0.2, 0.7, 0.2, 1]}},
        {"name": "_lockIcon", "rect": {"size": [50, 60]}, "image": {"color": [0.4, 0.4, 0.4, 1]}},
        {"name": "gear", "rect": {"size": [50, 50]}, "image": {"color": [0.4, 0.4, 0.4, 1]}},
        {"name": "informer", "rect": {"size": [30, 30]}, "image": {"color": [0.9, 0.2, 0.15, 1], "rounded": true}},
        {"name": "_clockIcon", "rect": {"size": [34, 34]}, "image": {"color": [0.9, 0.75, 0.3, 1]}},
        {"name": "timerIcon", "rect": {"size": [66, 38]}, "image": {"label": "clock"}},
        {"name": "lock", "rect": {"size": [400, 300]}, "image": {"color": [0.4, 0.4, 0.4, 1]}}]})");
    ASSERT_TRUE(builder);
    // The builder has to run before ApplyTo, which works on the images the builder has just made.
    // In the other order it would meet a root without children.
    engine::GameObject& root = engine::Template("test", [&](engine::GameObject& made) {
        (*builder)(made);
        StandInLabel::ApplyTo(made);
    }).Instantiate();
    EXPECT_EQ(LabelOf(*root.Find("chest")), "Сундук");
    // Find returns the first of the two children named "lock", the labelled one. The panel of the
    // same name is reached below as the last child instead.
    EXPECT_EQ(LabelOf(*root.Find("lock")), std::string(StandInLabel::LOCK));
    EXPECT_EQ(LabelOf(*root.Find("price")), StandInLabel::Of("crystal").Label);
    const engine::Color fill = root.Find("price")->GetComponent<engine::Image>()->GetColor();
    EXPECT_EQ(HexOf(fill), HexOf(*StandInLabel::Of("crystal").Fill))
        << "a currency's colour, not the template's yellow of coins";
    EXPECT_EQ(LabelOf(*root.Find("back")), "(no stand-in)") << "a plain colour stays one";
    // Blank squares where a tick, a padlock, a gear or an alert goes, named after it.
    EXPECT_EQ(LabelOf(*root.Find("galka")), StandInLabel::Of("check").Label);
    EXPECT_EQ(LabelOf(*root.Find("_lockIcon")), std::string(StandInLabel::LOCK));
    EXPECT_EQ(LabelOf(*root.Find("gear")), "\xE2\x9A\x99") << "the settings' gear";
    EXPECT_EQ(LabelOf(*root.Find("informer")), "!") << "an alert mark, not a blank red square";
    // A countdown's clock: a dial beside the time, not a blank square or a word too small to read.
    EXPECT_EQ(LabelOf(*root.Find("_clockIcon")), StandInLabel::Of("clock").Label);
    EXPECT_EQ(LabelOf(*root.Find("timerIcon")), StandInLabel::Of("clock").Label);
    EXPECT_EQ(LabelOf(*root.Children().back()), "(no stand-in)") << "a panel is no marker, whatever its name";
    // The root was instantiated without a parent, so the test removes it itself and leaves nothing
    // for the next one.
    engine::Object::DestroyImmediate(&root);
}

TEST_F(StandInLabelTest, AStoredItemsExchangeMarkIsTheExperienceSignNotABlankSquare)
{
    // This reads the window's own layout rather than one written in the test, and there is no
    // ApplyTo call: the mark must already be right in what ReadLayout returns. Renaming
    // "expExchangeImage" in the layout breaks the test at the null check.
    const auto layout = WindowTemplates::ReadLayout("Windows/StorageSlotView");
    ASSERT_TRUE(layout);
    engine::GameObject& slot = engine::Template("slot", *layout).Instantiate();
    const engine::GameObject* mark = slot.Find("expExchangeImage");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(LabelOf(*mark), StandInLabel::OfCurrency(Item::EXP)->Label);
    engine::Object::DestroyImmediate(&slot);
}

} // namespace
