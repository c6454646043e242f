#pragma once
// One row of the beauty salon's buy-steps window: the steps it sells and its
// buy button, bound to a single or a double click.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>

class ButtonText;

namespace engine {
class Text;
}

class BeautySaloonBuyStepItem : public engine::Component {
public:
    // Set with the layout.
    engine::Handle<engine::Text> stepsCountText;
    ButtonText* buyButton = nullptr;

    void Init(int stepsCount, const std::string& buyButtonText, std::function<void()> onBuyClick, bool needDoubleClick);

private:
    std::function<void()> _onBuyClick;
};
