/*
 * Explains story decorations with texts and a picture of one entity. Of hands the entity to Init,
 * which fills the texts, draws the picture and wires the button; the handles it uses are found in
 * OnAwake, so that must have run first. The picture arrives asynchronously, and its callback holds
 * on to the icon holder rather than to the window. Close records the setting before the base class
 * closes.
 */
#include "UI/Screens/Story/StoryDecorTutorWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Entities/Entity.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/Utils/RectFitter.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"
#include "engine/core/Unit.h"
#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

constexpr float DECOR_TUTOR_SQUARE_MIN = 0.9f;
constexpr float DECOR_TUTOR_SQUARE_MAX = 1.1f;

// Used when no picture comes: a child image with no sprite, given the holder's size delta.
void DecorTutorPlaceholder(engine::RectTransform& holder)
{
    engine::GameObject& empty = engine::GameObject::Create("empty_icon");
    empty.SetParent(&holder.GetGameObject(), false);
    engine::RectTransform& rect = engine::RectTransform::Ensure(empty);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetSizeDelta(holder.SizeDelta());
    rect.SetLocalScale({1, 1, 1});
    empty.AddComponent<engine::Image>();
}

} // namespace

engine::Promise<void> StoryDecorTutorWindow::Of(std::shared_ptr<Entity> entity)
{
    // The lambda moves the entity out of this call's own parameter, so it is usable only while Of
    // is running.
    WindowsController* windows = Game::Windows();
    auto* window = windows != nullptr
        ? windows->ScreenChange<StoryDecorTutorWindow>(
              false, [&entity](StoryDecorTutorWindow& opened) { opened.Init(std::move(entity)); }, false)
        : nullptr;
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

void StoryDecorTutorWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    titleTextField = WindowLayout::TextAt(root, "titleTextField");
    descTextField = WindowLayout::TextAt(root, "descTextField");
    desc2TextField = WindowLayout::TextAt(root, "desc2TextField");
    if (engine::GameObject* holder = WindowLayout::Node(root, "entityIconHolder")) {
        entityIconHolder = &engine::RectTransform::Ensure(*holder);
    }
    okButton = WindowLayout::ButtonAt(root, "okButton");
}

void StoryDecorTutorWindow::Init(std::shared_ptr<Entity> shown)
{
    entity = std::move(shown);
    WindowLayout::SetText(titleTextField, Utils::Localize("story_decor_tutor_title"));
    WindowLayout::SetText(descTextField, Utils::Localize("story_decor_tutor_desc"));
    WindowLayout::SetText(desc2TextField, Utils::Localize("story_decor_tutor_desc_2"));
    ShowPicture();
    if (ButtonText* ok = okButton.Get()) {
        ok->SetText(Utils::Localize("ok"));
        ok->onClick().Clear();
        ok->onClick().Subscribe([this](const engine::Unit&) { Close(); });
    }
}

void StoryDecorTutorWindow::ShowPicture()
{
    engine::RectTransform* holder = entityIconHolder.Get();
    if (holder == nullptr || entity == nullptr) {
        return;
    }
    // Clears the previous picture, so a second call replaces it instead of stacking.
    Utils::RemoveAllChilds(holder->GetGameObject());
    engine::Handle<engine::RectTransform> place(holder);
    IconPlacer::InstantiateEntityIconInsideRect(*holder, entity.get(), 1, 5)
        .Done([place](const engine::Handle<engine::GameObject>& picture) {
            // The load may finish after the holder is gone; the handle then tests false and
            // nothing is touched.
            if (!place) {
                return;
            }
            if (!picture) {
                DecorTutorPlaceholder(*place);
                engine::Log::Write(engine::LogLevel::Debug, "Content is null StoryDecorTutorWindow");
                return;
            }
            auto* rect = picture->GetComponent<engine::RectTransform>();
            const engine::Vector2 size = rect != nullptr ? rect->SizeDelta() : engine::Vector2{};
            // A missing rect or a zero height makes the ratio 0, which is outside the bounds, so
            // the fit below never gets a null rect.
            const float ratio = size.y > 0 ? size.x / size.y : 0;
            if (ratio > DECOR_TUTOR_SQUARE_MIN && ratio < DECOR_TUTOR_SQUARE_MAX) {
                RectFitter::FitRectTransformScale(rect, place.Get(), SQUARE_FIT_MARGIN);
            }
        });
}

// The back key comes here too, so every way out marks the explanation seen.
void StoryDecorTutorWindow::Close()
{
    // Set before the base close, so code waiting on the close promise already finds the setting
    // on.
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->SetWasStoryDecorTutor(true);
    }
    AbstractWindow::Close();
}
