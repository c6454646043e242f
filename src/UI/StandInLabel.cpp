#include "UI/StandInLabel.h"

#include "Static/Items/Item.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// Joined to the lowercased words of a label, so "Poster 2" asks for the text "stand_in_poster".
constexpr std::string_view KEY_PREFIX = "stand_in_";
// Signs this short ("X", "Zz", "T1") read as they stand.
constexpr std::size_t SIGN_LENGTH = 2;

constexpr std::string_view TICK = "\xE2\x9C\x93";
// Not "$": the shop prices real money with it.
constexpr std::string_view COINS = "\xE2\x97\x8E";
constexpr std::string_view CRYSTALS = "\xE2\x97\x86";
constexpr std::string_view ENERGY = "\xE2\x9A\xA1";
constexpr std::string_view STAR = "\xE2\x98\x85";
// A clock's face, so that a countdown beside it reads as time left.
constexpr std::string_view CLOCK = engine::SpriteStandIn::ClockSign;

constexpr engine::Color COINS_FILL{0.98f, 0.82f, 0.25f, 1};
constexpr engine::Color CRYSTALS_FILL{0.62f, 0.38f, 0.90f, 1};
constexpr engine::Color ENERGY_FILL{0.26f, 0.66f, 0.92f, 1};
// Shared by the "exp" mark and the estates' experience item, so both tiles keep one colour.
constexpr engine::Color EXPERIENCE_FILL{0.40f, 0.68f, 0.30f, 1};
// No mark is named "cup", so this colour reaches a tile through OfCurrency alone.
constexpr engine::Color CUP_FILL{0.75f, 0.80f, 0.95f, 1};

// One row of the lookup. Name must be lowercase, because MarkOf lowercases the label before
// comparing; a row with a capital would never match. Without a Fill, Show leaves the image's own
// colour alone.
struct Mark {
    std::string_view Name;
    std::string_view Sign;
    std::optional<engine::Color> Fill;
};

// Names whose tile shows a sign; an empty sign is a frame or a back, which
// says nothing.
constexpr std::array<Mark, 41> MARKS{{
    {"lock", StandInLabel::LOCK, {}},
    {"check", TICK, {}},
    {"done", TICK, {}},
    {"taken", TICK, {}},
    {"take", TICK, {}},
    {"ok", TICK, {}},
    {"v", TICK, {}},
    {"coin", COINS, COINS_FILL},
    {"coins", COINS, COINS_FILL},
    {"cr", CRYSTALS, CRYSTALS_FILL},
    {"crystal", CRYSTALS, CRYSTALS_FILL},
    {"crystals", CRYSTALS, CRYSTALS_FILL},
    {"energy", ENERGY, ENERGY_FILL},
    {"battery", ENERGY, ENERGY_FILL},
    {"exp", STAR, EXPERIENCE_FILL},
    {"score", STAR, {}},
    {"star", STAR, {}},
    {"clock", CLOCK, {}},
    {"sparkle", "\xE2\x9C\xA6", {}},
    {"hand", "\xE2\x98\x9B", {}},
    {"inf", "\xE2\x88\x9E", {}},
    {"up", "\xE2\x96\xB2", {}},
    {"down", "\xE2\x96\xBC", {}},
    {"arrow", "\xE2\x9E\x9C", {}},
    {"go", "\xE2\x9E\x9C", {}},
    {"close", "X", {}},
    {"cancel", "X", {}},
    {"help", "?", {}},
    {"alert", "!", {}},
    {"gear", "\xE2\x9A\x99", {}},
    {"illustration", StandInLabel::ILLUSTRATION, {}},
    {"frames", "", {}},
    {"tab", "", {}},
    {"icon", "", {}},
    {"element", "", {}},
    {"item", "", {}},
    {"part", "", {}},
    {"progress", "", {}},
    {"show", "", {}},
    {"now", "", {}},
    {"price", "", {}},
}};

// Plain marker squares the templates name after the mark they stand for.
struct NamedMark {
    // Compared with the node's name after lowercasing and dropping its leading underscores, so an
    // entry needs to be lowercase and start with another character.
    std::string_view Node;
    // Has to be a Name in MARKS; any other word would pass through Of as text to localize.
    std::string_view Mark;
};

constexpr std::array<NamedMark, 25> NAMED_MARKS{{
    {"galka", "check"},
    {"galkaimg", "check"},
    {"tickicon", "check"},
    {"checkmark", "check"},
    {"checker", "check"},
    {"check", "check"},
    {"icondone", "check"},
    {"completeicon", "check"},
    {"task_desk_tick", "check"},
    {"questshasdone", "check"},
    {"lock", "lock"},
    {"lockicon", "lock"},
    {"lockimg", "lock"},
    {"pricelock", "lock"},
    {"coin", "coin"},
    {"coinicon", "coin"},
    {"crystal", "crystal"},
    {"gear", "gear"},
    {"clock", "clock"},
    {"clockicon", "clock"},
    {"clockimage", "clock"},
    {"timericon", "clock"},
    {"timeicon", "clock"},
    {"alarm", "alert"},
    {"informer", "alert"},
}};

// A marker is small; a panel or a row named so is not one.
constexpr float MARKER_SIZE = 96;

std::string Lower(std::string_view text)
{
    // Works on a copy, since the view may point at constant text. The lambda takes unsigned char
    // because std::tolower is undefined for negative values other than EOF.
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Matches the whole label, so "Coin" finds a mark but "coin 2" does not and goes on to be a word
// with a number. The pointer refers to the constant table and stays valid.
const Mark* MarkOf(std::string_view label)
{
    const std::string name = Lower(label);
    const auto found = std::find_if(MARKS.begin(), MARKS.end(), [&](const Mark& mark) { return mark.Name == name; });
    return found != MARKS.end() ? &*found : nullptr;
}

// Lets labels such as "100" through unchanged. In the default C locale the bytes of a non-ASCII
// sign are not letters either, so a sign that is already a mark is not taken for a word.
bool HasLetters(std::string_view label)
{
    return std::any_of(label.begin(), label.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

// A name's trailing number ("poster 2"), kept as the player reads it; empty when there is none.
std::string_view TrailingNumber(std::string_view label)
{
    // Only the part after the last space counts: "poster 2" gives "2", while "poster2" and "poster
    // two" give nothing. The result is a view into the label and must not outlive it.
    const std::size_t space = label.rfind(' ');
    if (space == std::string_view::npos) {
        return {};
    }
    const std::string_view last = label.substr(space + 1);
    const bool digits = !last.empty() && std::all_of(last.begin(), last.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    return digits ? last : std::string_view();
}

std::string_view WordsOf(std::string_view label)
{
    const std::string_view number = TrailingNumber(label);
    // The extra 1 removes the space before the number: "poster 2" has 8 characters, 8 - 1 - 1 = 6,
    // which leaves "poster".
    return number.empty() ? label : label.substr(0, label.size() - number.size() - 1);
}

} // namespace

std::optional<std::string> StandInLabel::KeyOf(std::string_view label)
{
    // The mark check comes first, so "ok" and "v" become ticks although they are short enough to
    // stand as signs. SIGN_LENGTH is compared with bytes, not with characters.
    if (MarkOf(label) != nullptr || label.size() <= SIGN_LENGTH || !HasLetters(label)) {
        return std::nullopt;
    }
    std::string key(KEY_PREFIX);
    for (const char c : Lower(WordsOf(label))) {
        key += c == ' ' ? '_' : c;
    }
    return key;
}

StandInLabel::Shown StandInLabel::Of(std::string_view label)
{
    // A mark with an empty sign also returns here, giving an empty label rather than a word to
    // translate.
    if (const Mark* mark = MarkOf(label)) {
        return {std::string(mark->Sign), mark->Fill};
    }
    const std::optional<std::string> key = KeyOf(label);
    if (!key) {
        return {std::string(label), std::nullopt};
    }
    std::string shown = Utils::Localize(*key);
    // The key leaves the number out, so all numbered posters share one translation; it is put back
    // here, and "poster 2" shows the localized word followed by " 2".
    const std::string_view number = TrailingNumber(label);
    if (!number.empty()) {
        shown += " ";
        shown += number;
    }
    return {std::move(shown), std::nullopt};
}

std::optional<StandInLabel::Shown> StandInLabel::OfCurrency(std::string_view code)
{
    // The labels passed to Of below are rows of MARKS that have a Fill, which is how these four
    // results come with a colour.
    if (code == Item::MONEY1) {
        return Of("coins");
    }
    if (code == Item::MONEY2) {
        return Of("crystals");
    }
    if (code == Item::EXP) {
        return Of("exp");
    }
    if (code == Item::ISLAND_ENERGY) {
        return Of("energy");
    }
    // The estates' bar items look as their HUD bars draw them, so what flies
    // to a bar is what the bar shows.
    if (code == Item::EXP_DEF_ITEM) {
        // "estate exp" is not a mark, so Of returns a localized word without a colour, and the
        // fill is supplied here.
        return Shown{Of("estate exp").Label, EXPERIENCE_FILL};
    }
    if (code == Item::ESTATE_CUP) {
        return Shown{Of("cup").Label, CUP_FILL};
    }
    return std::nullopt;
}

namespace {

// Whether the image shows nothing but its colour: no sprite, or a blank tile.
bool IsPlain(const engine::Image& image)
{
    const std::optional<engine::Sprite>& sprite = image.GetSprite();
    const std::optional<engine::SpriteStandIn> standIn = sprite ? engine::SpriteStandIn::FromPath(sprite->PicturePath) : std::nullopt;
    return !sprite || (standIn && standIn->Label.empty());
}

// The mark a plain square stands for by its node's name; none for any other image.
std::optional<std::string_view> MarkNamedBy(const engine::Image& image)
{
    if (!IsPlain(image)) {
        return std::nullopt;
    }
    const engine::GameObject& node = image.GetGameObject();
    const auto* rect = node.GetComponent<engine::RectTransform>();
    const engine::Vector2 size = rect != nullptr ? rect->SizeDelta() : engine::Vector2{};
    // Both sides must be above 0 and at most 96: a 96 by 96 square passes, a 300 by 40 row does
    // not. This keeps a large element that happens to be called "lock" from being drawn as a
    // padlock.
    if (size.x <= 0 || size.y <= 0 || size.x > MARKER_SIZE || size.y > MARKER_SIZE) {
        return std::nullopt;
    }
    std::string name = Lower(node.Name());
    // "__LockIcon" becomes "lockicon". A name made only of underscores gives npos, which erases
    // everything, and the empty name matches no row.
    name.erase(0, name.find_first_not_of('_'));
    const auto found = std::find_if(NAMED_MARKS.begin(), NAMED_MARKS.end(), [&](const NamedMark& mark) { return mark.Node == name; });
    return found != NAMED_MARKS.end() ? std::optional(found->Mark) : std::nullopt;
}

// Takes the size by value, because ApplyTo reads it from the very sprite that SetSprite replaces.
void Show(engine::Image& image, engine::Color fill, std::string_view label, engine::Vector2 size)
{
    StandInLabel::Shown shown = StandInLabel::Of(label);
    // Set only for marks with a colour of their own; a tick or a padlock keeps the tint the
    // template gave the image.
    if (shown.Fill) {
        image.SetColor(*shown.Fill);
        image.SetArtColor(*shown.Fill);
    }
    image.SetSprite(engine::SpriteStandIn{fill, std::move(shown.Label)}.ToSprite(size));
}

} // namespace

void StandInLabel::ApplyTo(engine::GameObject& root)
{
    for (engine::Image* image : root.GetComponentsInChildren<engine::Image>(true)) {
        // Tested first, and a match ends the work on this image, so the label just drawn is not
        // read back as a name.
        if (const std::optional<std::string_view> mark = MarkNamedBy(*image)) {
            Show(*image, engine::Color::White(), *mark, {});
            continue;
        }
        const std::optional<engine::Sprite>& sprite = image->GetSprite();
        const std::optional<engine::SpriteStandIn> standIn = sprite ? engine::SpriteStandIn::FromPath(sprite->PicturePath) : std::nullopt;
        // A tile that carries its name already tells what it stands for.
        if (standIn && !standIn->Label.empty() && standIn->Name.empty()) {
            // The tile keeps its fill and size; only the text on it changes.
            Show(*image, standIn->Fill, standIn->Label, sprite->Size);
        }
    }
}
