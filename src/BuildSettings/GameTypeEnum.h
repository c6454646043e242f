#pragma once

// The game itself, or the build of the farm editor.
enum class GameTypeEnum {
    Farm = 1,
    FarmEditor = 2,
};
