#pragma once
// A HUD with its hint builder over the widget fixture's 800 x 600 canvas: its registry
// holds a text, an item-count and a header-and-text hint resource, and hints are made on a
// plane that covers the whole canvas, so a hint's local position is its
// screen point less the screen centre.

#include "game/UI/WidgetFixture.h"

#include "Game.h"
#include "UI/General/ItemCountView.h"
#include "UI/HUD/HUD.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintsList.h"
#include "UI/Hints/ItemCountHint.h"
#include "UI/Hints/TextHint.h"

#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

class HintFixture : public WidgetFixture {
protected:
    HintFixture()
    {
        auto& hud = engine::GameObject::Create("Hud", Canvas);
        uitest::Stretch(engine::RectTransform::Ensure(hud));
        List = &hud.AddComponent<HintsList>();
        Builder = &hud.AddComponent<HintBuilder>();
        auto& plane = engine::GameObject::Create("hintPlane", &hud);
        uitest::Stretch(engine::RectTransform::Ensure(plane));
        Builder->Setup(List, &engine::RectTransform::Ensure(plane));
        auto& hudComponent = hud.AddComponent<HUD>();
        hudComponent.builder = Builder;
        Game::HUD = &hudComponent;
        List->Add(TextHintResource());
        List->Add(ItemCountHintResource());
        List->Add(HeaderTextHintResource());
    }
    ~HintFixture() override { Game::HUD = {}; }

    // A 200 x 80 picture with a text child, so a press on it is over the UI.
    static void HintBody(engine::GameObject& root)
    {
        engine::RectTransform::Ensure(root).SetSizeDelta({200, 80});
        root.AddComponent<engine::Image>();
        root.AddComponent<engine::CanvasGroup>();
    }
    static engine::Template TextHintResource()
    {
        return engine::Template("TextHint", [](engine::GameObject& root) {
            HintBody(root);
            auto& hint = root.AddComponent<TextHint>();
            auto& label = engine::GameObject::Create("text", &root);
            engine::RectTransform::Ensure(label);
            hint.text = &label.AddComponent<engine::Text>();
        });
    }
    static engine::Template HeaderTextHintResource()
    {
        return engine::Template("HeaderTextHint", [](engine::GameObject& root) {
            HintBody(root);
            auto& hint = root.AddComponent<HeaderTextHint>();
            hint.header = &engine::GameObject::Create("header", &root).AddComponent<engine::Text>();
            hint.description = &engine::GameObject::Create("description", &root).AddComponent<engine::Text>();
        });
    }
    static engine::Template ItemCountHintResource()
    {
        return engine::Template("ItemCountHint", [](engine::GameObject& root) {
            HintBody(root);
            auto& hint = root.AddComponent<ItemCountHint>();
            auto& counters = engine::GameObject::Create("counters", &root);
            engine::RectTransform::Ensure(counters);
            hint.counters = &counters;
            hint.counter = engine::Template("counter", [](engine::GameObject& view) {
                engine::RectTransform::Ensure(view).SetSizeDelta({40, 40});
                view.AddComponent<ItemCountView>();
            });
        });
    }

    // An element of 80 x 40 centred at that point of the screen.
    engine::GameObject& Element(const std::string& name, engine::Vector2 centre)
    {
        return uitest::MakeImage(name, *Canvas, centre, {80, 40});
    }
    void Click(engine::GameObject& element) { Tap(element); }
    static float Alpha(HintBase& hint) { return hint.Group().Alpha(); }

    HintsList* List = nullptr;
    HintBuilder* Builder = nullptr;
};
