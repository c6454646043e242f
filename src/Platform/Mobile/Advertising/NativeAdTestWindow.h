#pragma once
// A window that shows the AdMob partner's current native advert alone, for
// checking the advert's parts by hand; nothing in the game's flow opens it.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class NativeAdTestWindow : public AbstractWindow {
public:
    // Opens over the others, minimising the top one; null when refused.
    static NativeAdTestWindow* Of();

    engine::Handle<engine::Image> adIcon;
    engine::Handle<engine::Image> adChoices;
    engine::Handle<engine::Text> adHeadline;
    engine::Handle<engine::Text> adAdvertiser;
    engine::Handle<engine::Text> adCallToAction;

protected:
    void OnAwake() override;

private:
    void Setup();
};
