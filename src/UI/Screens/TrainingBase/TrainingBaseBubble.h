#pragma once
// The speech bubble beside the animal: a default pair of texts, a second pair
// for what is not available, and the animal's portrait.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class TrainingBaseWindow;

class TrainingBaseBubble : public engine::Component {
public:
    enum class BubbleTextType { TEXT_TYPE_DEFAULT = 0, TEXT_TYPE_UNAVAILABLE = 1 };

    engine::Handle<engine::Text> titleBubbleField;
    engine::Handle<engine::Text> descBubbleField;
    engine::Handle<engine::Text> titleBubbleFieldVariant2;
    engine::Handle<engine::Text> descBubbleFieldVariant2;
    engine::Handle<engine::Image> animalBubbleImage;
    engine::Handle<TrainingBaseWindow> trainingBaseWindow;

    void Init(TrainingBaseWindow& window);
    void HideAllTexts();
    void UpdateBubbleAnimal();
    void SetText(BubbleTextType type, const std::string& text1, const std::string& text2);
};
