#pragma once
// Shared pieces of the UI tests: a fixture with an 800 x 600 screen, an event
// system and a frame driver; builders that place boxes by their centre inside
// the parent (from its lower-left corner, so a box under an overlay canvas is
// given in screen pixels); a component that records the pointer events it gets;
// and the small test window registered as a template.

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace uitest {

using EventLog = std::vector<std::string>;

inline engine::GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0)
{
    engine::GameObject& object = engine::GameObject::Create(name);
    engine::RectTransform::Ensure(object);
    object.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    return object;
}

// A box whose centre sits at `centre` from the parent's lower-left corner.
inline engine::GameObject& MakeBox(const std::string& name, engine::GameObject& parent, engine::Vector2 centre,
    engine::Vector2 size)
{
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = engine::RectTransform::Ensure(object);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(centre);
    return object;
}

inline engine::GameObject& MakeImage(const std::string& name, engine::GameObject& parent, engine::Vector2 centre,
    engine::Vector2 size, engine::Color color = engine::Color::White())
{
    engine::GameObject& object = MakeBox(name, parent, centre, size);
    object.AddComponent<engine::Image>().SetColor(color);
    return object;
}

inline engine::Button& MakeButton(const std::string& name, engine::GameObject& parent, engine::Vector2 centre,
    engine::Vector2 size)
{
    return MakeImage(name, parent, centre, size).AddComponent<engine::Button>();
}

inline void Stretch(engine::RectTransform& rect)
{
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({});
    rect.SetAnchoredPosition({});
}

// The test window: a 400 x 300 panel centred on the screen, covering
// (200, 150)..(600, 450), with "btnOk" centred at (300, 200) and "btnCancel"
// at (500, 200), both 120 x 40, and a title text across the top.
inline void RegisterTestWindow()
{
    engine::Resources::Register("Windows/TestWindow", [](engine::GameObject& root) {
        Stretch(engine::RectTransform::Ensure(root));
        engine::GameObject& panel = MakeImage("Panel", root, {400, 300}, {400, 300}, engine::Color(0.2f, 0.3f, 0.8f));
        MakeButton("btnOk", panel, {100, 50}, {120, 40});
        MakeButton("btnCancel", panel, {300, 50}, {120, 40});
        engine::GameObject& title = MakeBox("Title", panel, {200, 270}, {380, 40});
        engine::Text& text = title.AddComponent<engine::Text>();
        text.SetText("Level up!");
        text.SetFontSize(24);
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
    });
}

// Appends "<object>.<event>" for every pointer event it receives.
class PointerRecorder : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    explicit PointerRecorder(std::shared_ptr<EventLog> log) : _log(std::move(log)) {}

    void OnPointerDown(engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("Click"); }
    void OnPointerEnter(engine::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("Exit"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(engine::PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Note("EndDrag"); }

private:
    void Note(const char* event) { _log->push_back(Name() + "." + event); }

    std::shared_ptr<EventLog> _log;
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartOver();
        engine::Screen::SetSize(800, 600);
        _application = std::make_unique<engine::Application>();
        _hooks.push_back(engine::SceneManager::DriveFrames(*_application));
        Events = &engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    }

    void TearDown() override
    {
        for (auto& hook : _hooks) {
            hook.Dispose();
        }
        _application.reset();
        StartOver();
        engine::Screen::SetSize(0, 0);
    }

    static void StartOver()
    {
        engine::SceneManager::Reset();
        engine::Resources::Clear();
        engine::Text::SetMeasure({});
    }

    void RunFrame(float seconds = 1.0f / 60.0f) { _application->Step(seconds); }
    void RunFrames(int count, float seconds = 1.0f / 60.0f)
    {
        for (int i = 0; i < count; ++i) {
            RunFrame(seconds);
        }
    }

    engine::GameObject& OpenTestWindow(engine::GameObject& canvas)
    {
        RegisterTestWindow();
        return engine::Resources::Load("Windows/TestWindow")->Instantiate(&canvas);
    }

    // Takes the recorded events and empties the log.
    EventLog TakeLog()
    {
        EventLog taken = std::move(*Log);
        Log->clear();
        return taken;
    }

    engine::EventSystem* Events = nullptr;
    std::shared_ptr<EventLog> Log = std::make_shared<EventLog>();

private:
    std::unique_ptr<engine::Application> _application;
    std::vector<engine::Disposable> _hooks;
};

// Counts the clicks of a button.
struct ClickCounter {
    explicit ClickCounter(engine::Button& button)
        : Subscription(button.OnClick().Subscribe([this](const engine::Unit&) { ++Count; }))
    {
    }
    int Count = 0;
    engine::Disposable Subscription;
};

// The same rectangle within a thousandth of a unit.
inline void ExpectRect(const engine::Rect& actual, const engine::Rect& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

} // namespace uitest
