#pragma once
// The forest event's world rating: the shared rating window with the forest's
// key, rows and opening sound.

#include "UI/Screens/MiniGame/MiniGameRatingWindow.h"

class ForestGameRatingWindow : public MiniGameRatingWindow {
public:
    // Opens over the others, minimising the top one; null when refused.
    static ForestGameRatingWindow* Of(std::shared_ptr<CurrentMiniGame> current, int needBookmark);

    std::string ClassName() const override { return "ForestGameRatingWindow"; }
    std::string MINI_GAME_KEY() const override { return "forest"; }

protected:
    void OnShowPlaySound() override;
    MiniGameRatingItemClip& AddRow(engine::GameObject& node) override;
};
