#pragma once
// The kinds of community race task. Types 1 to 3 ask for a product; a type
// above 9 is dynamic: its name, title and icon follow the type number.

struct RacingTaskType {
    static constexpr int HELP = 4;
    static constexpr int CAR = 5;
    static constexpr int TRAIN = 6;
    static constexpr int HIDDEN = 7;
    static constexpr int DYNAMIC = 10;
    static constexpr int FEED_ANIMALS = 11;
    static constexpr int TRAIN_WAGON = 12;
    static constexpr int SEND_TRAIN = 13;
    static constexpr int USE_AXE_ON_FARM = 33;
    static constexpr int USE_SAW_ON_FARM = 34;
    static constexpr int MINE_DYNAMITE = 35;
    static constexpr int MINE_DYN_BOX = 36;
    static constexpr int CARIER_SHOVEL = 37;
    static constexpr int MINE_PICKAXE = 38;
    static constexpr int CARIER_PICKAXE = 39;

    static constexpr bool IsDynamic(int type) { return type > 9; }
};
