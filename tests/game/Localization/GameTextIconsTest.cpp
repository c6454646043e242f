/*
 * Checks which items get an inline icon tag and which locales need a special font.
 */
#include "Localization/GameTextIcons.h"
#include "Localization/LOCALE.h"

#include <gtest/gtest.h>

namespace {

// Carries just the two predicates the lookup asks for; "Wheat" meets neither and gets no value
// instead of an empty tag.
struct FakeItem {
    const char* ModelId;
    // The string_view makes == compare characters, where two plain pointers would compare
    // addresses.
    bool IsMoney1() const { return std::string_view(ModelId) == "Money1"; }
    bool IsMoney2() const { return std::string_view(ModelId) == "Money2"; }
};

TEST(GameTextIconsTest, OnlyTheTwoMoneysHaveAnIcon)
{
    EXPECT_EQ(GameTextIcons::GetTextSpriteFromItem(FakeItem{"Money1"}), GameTextIcons::MONEY_1);
    EXPECT_EQ(GameTextIcons::GetTextSpriteFromItem(FakeItem{"Money2"}), GameTextIcons::MONEY_2);
    EXPECT_EQ(GameTextIcons::GetTextSpriteFromItem(FakeItem{"Wheat"}), std::nullopt);
    EXPECT_EQ(GameTextIcons::MONEY_1, "<sprite=\"money_icons\" name=\"money1\">");
}

TEST(LOCALETest, ScriptsThatNeedAFontOfTheirOwn)
{
    for (auto locale : {LOCALE::JA, LOCALE::ZH, LOCALE::KO, LOCALE::TH}) {
        EXPECT_TRUE(LOCALE::NeedSpecialFont(locale)) << locale;
    }
    for (auto locale : {LOCALE::EN, LOCALE::RU, LOCALE::KK, LOCALE::UK}) {
        EXPECT_FALSE(LOCALE::NeedSpecialFont(locale)) << locale;
    }
}

} // namespace
