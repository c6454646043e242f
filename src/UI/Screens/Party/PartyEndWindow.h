#pragma once
// The party's farewell: its animated character comes in and stays idle; the
// button closes it. The texts and guest cards are the template's.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class BasicButton;

class PartyEndWindow : public AbstractWindow {
public:
    static constexpr const char* IN = "in";
    static constexpr const char* IDLE = "idle";

    // Null when the current window is one already, without a window controller or when refused.
    static PartyEndWindow* Of();

    std::string ClassName() const override { return "PartyEndWindow"; }

    void Init() {}

    engine::GameObject* scrollContent = nullptr;
    std::optional<engine::Template> guestTemplate;
    engine::Handle<engine::Text> influenceStars;
    engine::Handle<engine::Text> desc;
    engine::Handle<BasicButton> button;
    engine::GameObject* character = nullptr;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::CompositeDisposable _clicks;
};
