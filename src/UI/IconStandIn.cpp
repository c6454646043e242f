#include "UI/IconStandIn.h"

#include "UI/StandInLabel.h"
#include "Utils/Utf8.h"

#include "engine/scene/SpriteStandIn.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

struct StandInKindColor {
    std::string_view Kind;
    engine::Color Fill;
};

// Kinds of the catalogue whose items a player meets most, each its own hue.
constexpr std::array<StandInKindColor, 14> STAND_IN_KIND_COLORS{{
    {"currency", {0.95f, 0.76f, 0.20f, 1}},
    {"Common", {0.36f, 0.52f, 0.78f, 1}},
    {"silos", {0.56f, 0.76f, 0.26f, 1}},
    {"shed", {0.82f, 0.52f, 0.26f, 1}},
    {"collection", {0.62f, 0.42f, 0.78f, 1}},
    {"collbox", {0.50f, 0.32f, 0.66f, 1}},
    {"storyitem", {0.20f, 0.62f, 0.60f, 1}},
    {"storybackpack", {0.18f, 0.54f, 0.52f, 1}},
    {"storybuyablebackpack", {0.26f, 0.70f, 0.66f, 1}},
    {"island_add_energy", {0.26f, 0.72f, 0.92f, 1}},
    {"island_refill_energy", {0.20f, 0.60f, 0.84f, 1}},
    {"party", {0.90f, 0.46f, 0.66f, 1}},
    {"production_boost", {0.88f, 0.36f, 0.26f, 1}},
    {"storage_ticket", {0.58f, 0.46f, 0.40f, 1}},
}};

constexpr std::array<engine::Color, 8> STAND_IN_OTHER_COLORS{{
    {0.74f, 0.30f, 0.36f, 1},
    {0.30f, 0.62f, 0.42f, 1},
    {0.44f, 0.40f, 0.80f, 1},
    {0.80f, 0.62f, 0.30f, 1},
    {0.28f, 0.56f, 0.70f, 1},
    {0.66f, 0.54f, 0.34f, 1},
    {0.76f, 0.40f, 0.20f, 1},
    {0.46f, 0.58f, 0.30f, 1},
}};

constexpr std::size_t WHOLE_WORD_LETTERS = 4;
constexpr std::size_t ONE_WORD_LETTERS = 3;
constexpr std::size_t INITIALS = 3;

// FNV-1a: the same kind gets the same colour on every run and machine.
std::uint32_t StandInKindHash(std::string_view kind)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : kind) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

bool IsLabelWordBreak(char32_t c)
{
    return c == U' ' || c == U'_' || c == U'-' || c == U'\t' || c == U'\n';
}

// Letters and digits of the scripts names are written in; punctuation and
// symbols never start a label.
bool IsLabelCharacter(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')
        || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

char32_t LabelCapital(char32_t c)
{
    if (c >= U'a' && c <= U'z') {
        return c - 0x20;
    }
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x430 && c <= 0x44F)) {
        return c - 0x20;
    }
    if (c >= 0x450 && c <= 0x45F) {
        return c - 0x50;
    }
    return c;
}

// The words of the name, each as its label characters.
std::vector<std::vector<char32_t>> LabelWords(std::string_view name)
{
    std::vector<std::vector<char32_t>> words;
    bool inWord = false;
    for (const char32_t c : Utf8::CodePoints(name)) {
        if (IsLabelWordBreak(c)) {
            inWord = false;
            continue;
        }
        if (!IsLabelCharacter(c)) {
            continue;
        }
        if (!inWord) {
            words.emplace_back();
            inWord = true;
        }
        words.back().push_back(c);
    }
    return words;
}

// The word's first letters, so many as it has up to the count, the first capitalised.
void AppendLabelLetters(std::string& letters, const std::vector<char32_t>& word, std::size_t count)
{
    Utf8::Append(letters, LabelCapital(word[0]));
    for (std::size_t i = 1; i < std::min(count, word.size()); ++i) {
        Utf8::Append(letters, word[i]);
    }
}

} // namespace

std::string IconStandIn::Letters(std::string_view name)
{
    const std::vector<std::vector<char32_t>> words = LabelWords(name);
    std::string letters;
    if (words.size() == 1) {
        // Two letters collide too often ("Co" for corn, coins and a coupon): a
        // short word stays whole, a longer one keeps three letters.
        const std::size_t size = words[0].size();
        AppendLabelLetters(letters, words[0], size <= WHOLE_WORD_LETTERS ? size : ONE_WORD_LETTERS);
        return letters;
    }
    for (std::size_t i = 0; i < std::min(words.size(), INITIALS); ++i) {
        AppendLabelLetters(letters, words[i], 1);
    }
    // Two names of two words keep apart by the second's next letter
    // ("Tasty cake" and "Tea cup" as "TCa" and "TCu").
    if (words.size() == 2 && words[1].size() > 1) {
        Utf8::Append(letters, words[1][1]);
    }
    return letters;
}

std::string IconStandIn::Initials(std::string_view name)
{
    const std::vector<std::vector<char32_t>> words = LabelWords(name);
    std::string initials;
    if (words.size() == 1) {
        AppendLabelLetters(initials, words[0], 2);
    } else if (words.size() > 1) {
        AppendLabelLetters(initials, words[0], 1);
        AppendLabelLetters(initials, words[1], 1);
    }
    return initials;
}

engine::Color IconStandIn::ColorOf(std::string_view kind)
{
    for (const StandInKindColor& known : STAND_IN_KIND_COLORS) {
        if (known.Kind == kind) {
            return known.Fill;
        }
    }
    return STAND_IN_OTHER_COLORS[StandInKindHash(kind) % STAND_IN_OTHER_COLORS.size()];
}

engine::SpriteStandIn IconStandIn::TileOf(std::string_view kind, std::string_view name, std::string_view code)
{
    // A player is known by the initials of the first and last name.
    const auto letters = kind == PLAYER_KIND ? Initials : Letters;
    std::string label = name.starts_with('@') ? std::string() : letters(name);
    // Letters alone do not tell "Submarine gear" from "Submarine valve": the
    // tile keeps the name it abbreviates.
    std::string whole = label.empty() || label == name ? std::string() : std::string(name);
    if (label.empty()) {
        label = letters(code);
    }
    if (label.empty()) {
        label = "?";
    }
    return engine::SpriteStandIn{ColorOf(kind), std::move(label), std::move(whole)};
}

engine::Sprite IconStandIn::SpriteOf(std::string_view kind, std::string_view name, std::string_view code)
{
    return TileOf(kind, name, code).ToSprite({SIZE, SIZE});
}

engine::Sprite IconStandIn::LettersOf(std::string_view kind, std::string_view name, std::string_view code)
{
    engine::SpriteStandIn tile = TileOf(kind, name, code);
    tile.Name.clear();
    return tile.ToSprite({SIZE, SIZE});
}

engine::Sprite IconStandIn::IllustrationOf(std::string_view kind)
{
    return engine::SpriteStandIn{ColorOf(kind), std::string(StandInLabel::ILLUSTRATION)}.ToSprite({SIZE, SIZE});
}

engine::Sprite IconStandIn::PortraitOf(std::string_view kind, std::string_view name, std::string_view code)
{
    const bool named = !name.starts_with('@') && !Letters(name).empty();
    std::string label(named ? name : code);
    if (Letters(label).empty()) {
        label = "?";
    }
    return engine::SpriteStandIn{ColorOf(kind), std::move(label)}.ToSprite({SIZE, SIZE});
}

engine::Sprite IconStandIn::LockOf(std::string_view kind)
{
    return engine::SpriteStandIn{ColorOf(kind), std::string(engine::SpriteStandIn::LockSign)}.ToSprite({SIZE, SIZE});
}
