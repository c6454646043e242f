#pragma once
// The picture an icon shows when its item or building has no art: a tile
// coloured by the catalogue kind, with the first letters of the name the
// player reads, so that icons still tell apart at a glance.

#include "engine/core/Color.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteStandIn.h"

#include <string>
#include <string_view>

class IconStandIn {
public:
    IconStandIn() = delete;

    // Square, so that an aspect-keeping image shows it whole.
    static constexpr float SIZE = 128;
    // The kind of a player's picture: every player in one colour.
    static constexpr std::string_view PLAYER_KIND = "player";

    // A one-word name whole up to four letters, else its first three; the
    // initials of the first three words of a longer name, a two-word name's
    // second initial followed by its next letter. Initials capitalised, whole
    // characters in any script; words part at spaces, '_' and '-'. Empty for
    // a name with no letters.
    static std::string Letters(std::string_view name);
    // The initials of the first two words, or the first two letters of a
    // one-word name, capitalised, as a player's tile shows them ("OB" for
    // "Oleg Brook"); empty for a name with no letters.
    static std::string Initials(std::string_view name);
    // One fixed colour per kind; a kind without its own colour always gets the
    // same one of a small set.
    static engine::Color ColorOf(std::string_view kind);
    // The tile of the kind labelled from the name, which it carries whole; a
    // name that did not localise ("@key") or has no letters is labelled from
    // the code, and "?" when that has none either.
    static engine::Sprite SpriteOf(std::string_view kind, std::string_view name, std::string_view code);
    // The same tile with the letters only, for a view that writes the name
    // beside it: the name twice would read as two things.
    static engine::Sprite LettersOf(std::string_view kind, std::string_view name, std::string_view code);
    // A help page's picture without art: a tile of the kind with the
    // picture sign, as no word on it would read as anything but the page's
    // name.
    static engine::Sprite IllustrationOf(std::string_view kind);
    // A portrait's tile (a character, a guest): big enough for the name
    // whole, so it carries the name rather than its letters, with the same
    // fall-backs to the code and "?".
    static engine::Sprite PortraitOf(std::string_view kind, std::string_view name, std::string_view code);
    // The tile of something still locked: a padlock on the kind's colour, for a
    // picture whose words the window writes beside it.
    static engine::Sprite LockOf(std::string_view kind);

private:
    static engine::SpriteStandIn TileOf(std::string_view kind, std::string_view name, std::string_view code);
};
