#pragma once
// Three background tiles repeating behind the forest board: a tile that
// leaves on the left moves after the rightmost one.

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <optional>

#include <vector>

class ForestGameView;

namespace engine {
class RectTransform;
}

class ForestGameBackContainer : public engine::Component {
public:
    static constexpr int BACK_COUNT = 3;

    // Set with the layout: the copies of the first tile are made from it.
    std::optional<engine::Template> tileTemplate;

    void Init(ForestGameView* gameView);
    void OnUpdate();
    const std::vector<engine::RectTransform*>& Backs() const { return backs; }

private:
    ForestGameView* _gameView = nullptr;
    std::vector<engine::RectTransform*> backs;

    void Draw();
    // Moves the leftmost tile after the rightmost when it has left the board; true when it moved.
    bool CheckMove();
};
