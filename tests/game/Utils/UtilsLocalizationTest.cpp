// The localisation shortcuts: before the texts exist, with them, and with the
// current map's text rewriting.

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Utils/Utils.h"

#include "game/Localization/FakeLocalizationServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// Game::Localization and Utils::MapTextRewriter are static, so a value left by one test would
// reach the next; the destructor clears both, also after a failed assertion. A test that doesn't
// call LoadTexts runs without a localisation.
class UtilsLocalizationTest : public ::testing::Test {
protected:
    ~UtilsLocalizationTest() override
    {
        Game::Localization.reset();
        Utils::MapTextRewriter = nullptr;
    }

    void LoadTexts(const GameLocalization::Texts& texts)
    {
        Game::Localization = std::make_shared<GameLocalization>(_services);
        Game::Localization->Load(&texts);
    }

    FakeLocalizationServices _services;
};

TEST_F(UtilsLocalizationTest, WithoutTextsTheKeyIsTheText)
{
    // The parameter has no effect here, as the key holds no place to put it.
    EXPECT_EQ(Utils::Localize("hello", {"x"}), "hello");
    EXPECT_EQ(Utils::Localize(std::nullopt), "");
    EXPECT_FALSE(Utils::HasLocalize("hello"));
    EXPECT_EQ(Utils::LocalizeByRegex("hello"), "hello");
}

TEST_F(UtilsLocalizationTest, LoadedTextsAreLookedUpWithTheirParameters)
{
    // @1 takes the first parameter, so counting starts at one.
    LoadTexts({{"greet", "Hello, @1!"}});
    EXPECT_EQ(Utils::Localize("greet", {"Ann"}), "Hello, Ann!");
    EXPECT_TRUE(Utils::HasLocalize("greet"));
    EXPECT_FALSE(Utils::HasLocalize("absent"));
}

TEST_F(UtilsLocalizationTest, LocalizeByRegexRewritesTheKeyAndThenTheText)
{
    // No text is stored under "title". The rewriter turns it into "title_island", the lookup gives
    // "The {place}", and a second pass through the rewriter gives "The island".
    LoadTexts({{"title_island", "The {place}"}});
    Utils::MapTextRewriter = [](const std::string& text) -> std::optional<std::string> {
        if (text == "title") {
            return "title_island";
        }
        if (text == "The {place}") {
            return "The island";
        }
        // An empty result means no rewriting, so RegexString hands "untouched" back as it was.
        return std::nullopt;
    };
    EXPECT_EQ(Utils::LocalizeByRegex("title"), "The island");
    EXPECT_EQ(Utils::RegexString("untouched"), "untouched");
}

} // namespace
