#pragma once
// A header row of the airship rating before places 1 to 4: the place's title
// and, for the first three, the prize chest, which opens its help page.

#include "UI/Screens/Airship/AirshipRatingTableCell.h"

#include "engine/core/Disposable.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class AirshipRatingTopTableCell : public AirshipRatingTableCell {
public:
    static constexpr const char* CHEST_PATH = "img/fp/Chest_";

    ~AirshipRatingTopTableCell() override { _chestClick.Dispose(); }

    // Just before the player row of the same place.
    float Position() const override { return static_cast<float>(_place) - 0.1f; }
    AirshipRatingTableCell& Init(int place) override;
    void DrawChest();
    int Place() const { return _place; }

    engine::Handle<engine::Image> _chestImage;
    engine::Handle<engine::Text> _titleText;
    engine::Handle<engine::Text> _rewardText;

protected:
    void BindLayout() override;

private:
    int _place = 0;
    engine::Disposable _chestClick;
};
