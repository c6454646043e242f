#pragma once
// The speech bubble over the forest board that shows what a troll asks for,
// with a button to hand it over; it points up at a cell above it or down at
// a cell below it.

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>
#include <string>

class BasicButton;
class ForestFieldCellView;
class ForestGameController;

namespace engine {
class RectTransform;
class Text;
} // namespace engine

class ForestTrollInfoClip : public engine::Component {
public:
    static inline float OFFSET_Y = 200;

    // Set with the layout.
    BasicButton* btn = nullptr;
    engine::Text* btnText = nullptr;
    engine::RectTransform* itemsContainer = nullptr;
    engine::RectTransform* pipkaUp = nullptr;
    engine::RectTransform* pipkaDown = nullptr;
    std::optional<engine::Template> itemTemplate;

    void Init(ForestGameController* controller);
    void SetCell(ForestFieldCellView* cellView);
    void Show();
    void Hide();
    std::string GetBtnText() const;
    ForestFieldCellView* CurrentCell() const { return _curCell.Get(); }

protected:
    void OnDestroy() override;

private:
    engine::Handle<ForestFieldCellView> _curCell;
    ForestGameController* _controller = nullptr;
    engine::Tween _showTween;
    engine::Disposable _click;

    void OnBtnClick();
};
