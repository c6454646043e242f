#pragma once
// Replaces its text element's text, taken as a localisation key, by the
// localised text when it starts, and again after each language switch. A
// layout names a key instead of words with a leading "@" ("@hud_shop").

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
}

class TextLocalizator : public engine::Component {
public:
    // Every text under the root, the root's own and switched-off ones included,
    // whose value names a key ("@hud_shop") shows the key's text at once.
    static void ApplyTo(engine::GameObject& root);

protected:
    void Start() override;

private:
    void Follow(std::string key);
    void Show();

    std::string _key;
    // What the localiser wrote last: a text the code has written since is the code's.
    std::optional<std::string> _shown;
    engine::CompositeDisposable _localeChanged;
};
