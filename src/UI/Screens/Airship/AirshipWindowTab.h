#pragma once
// One tab button of the airship window: its caption, its tint by state and
// the content it shows when chosen.

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class AirshipContentBase;

class AirshipWindowTab : public engine::Component {
public:
    static constexpr float FADE_TIME = 0.5f;

    ~AirshipWindowTab() override { _click.Dispose(); }

    void Init(int id, const std::string& text, std::function<void()> onClick, const std::string& imagePath);
    // A deactivated content goes at once; an activated one fades in unless `instant`.
    void Active(bool active, bool instant);
    int Id() const { return _id; }

    engine::Handle<engine::Text> _text;
    engine::Handle<engine::Image> _image;
    engine::Handle<AirshipContentBase> _content;
    engine::Handle<engine::Image> _background;
    engine::Color _activeColor{1.0f, 0.86f, 0.5f, 1.0f};
    engine::Color _inactiveColor{0.7f, 0.62f, 0.48f, 1.0f};

private:
    int _id = 0;
    engine::Disposable _click;
};
