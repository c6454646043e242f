#pragma once
// The submarine event's world rating: the shared rating window with the
// submarine's key, rows and opening sound.

#include "UI/Screens/MiniGame/MiniGameRatingWindow.h"

class SubmarineGameRatingWindow : public MiniGameRatingWindow {
public:
    // Opens over the others, minimising the top one; null when refused.
    static SubmarineGameRatingWindow* Of(std::shared_ptr<CurrentMiniGame> current, int needBookmark);

    std::string ClassName() const override { return "SubmarineGameRatingWindow"; }
    std::string MINI_GAME_KEY() const override { return "submarine"; }

protected:
    void OnShowPlaySound() override;
    MiniGameRatingItemClip& AddRow(engine::GameObject& node) override;
};
