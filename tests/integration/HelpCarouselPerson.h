#pragma once
// Who the open help carousel shows: without art its character's picture is a
// tile, whose label must be the character's name, never the picture's file name.

#include "Game.h"
#include "UI/Screens/CarouselHelpWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>

namespace help_carousel {

inline ::testing::AssertionResult ShowsPersonNamed(const std::string& name)
{
    const WindowsController* windows = Game::Windows();
    const auto* help = windows != nullptr ? windows->GetOpenWindow<CarouselHelpWindow>() : nullptr;
    if (help == nullptr || !help->person || !help->person->GetSprite()) {
        return ::testing::AssertionFailure() << "no help carousel with a character's picture is open";
    }
    const std::string& path = help->person->GetSprite()->PicturePath;
    const auto tile = engine::SpriteStandIn::FromPath(path);
    if (!tile.has_value()) {
        return ::testing::AssertionFailure() << "the character's picture is no tile: " << path;
    }
    if (tile->Label != name) {
        return ::testing::AssertionFailure() << "the tile reads \"" << tile->Label << "\", not \"" << name << "\"";
    }
    return ::testing::AssertionSuccess();
}

} // namespace help_carousel
