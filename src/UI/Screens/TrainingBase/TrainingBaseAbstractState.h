#pragma once
// The base of the training base's four state views: the shared drawing of the
// sport's title, its background (with a top layer for swimming) and the
// animal's animation for the sport. A view is current or disabled.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine
class TrainingBaseWindow;

class TrainingBaseAbstractState : public engine::Component {
public:
    engine::Handle<engine::Text> sportTitleField;
    engine::Handle<engine::Image> bgSportImage;
    engine::Handle<engine::Image> bgTopSportImage;
    engine::Handle<engine::RectTransform> trainingAnimalAnimRectTransform;
    engine::Handle<TrainingBaseWindow> trainingBaseWindow;

    virtual void Init(TrainingBaseWindow& window);
    virtual void UpdateState();
    virtual void DisableState();

    static bool HasTopImage(const std::string& modelId) { return modelId == "swim"; }

protected:
    void ShowCommon(bool shown);
};
