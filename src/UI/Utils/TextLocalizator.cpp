/*
 * Ties a text element to a localisation key and rewrites it whenever the locale changes. The key
 * comes either from ApplyTo, which adds the component to marked texts, or from the element's own
 * text in Start. Both routes end in Follow, which shows the text and subscribes.
 */
#include "UI/Utils/TextLocalizator.h"

#include "Localization/GameLocalization.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace {

constexpr char KEY_MARK = '@';

} // namespace

void TextLocalizator::ApplyTo(engine::GameObject& root)
{
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(true)) {
        const std::string& value = text->GetText();
        // "@hud_shop" yields the key "hud_shop"; a lone "@" is left as ordinary text.
        if (value.size() > 1 && value.front() == KEY_MARK) {
            text->GetGameObject().AddComponent<TextLocalizator>().Follow(value.substr(1));
        }
    }
}

void TextLocalizator::Start()
{
    // After ApplyTo the key is already set and the element holds translated words, which must not
    // be taken for a key.
    if (const auto* text = GetComponent<engine::Text>(); text != nullptr && _key.empty()) {
        Follow(text->GetText());
    }
}

void TextLocalizator::Follow(std::string key)
{
    _key = std::move(key);
    Show();
    // Dropping the earlier subscription keeps it to one refresh per locale change.
    _localeChanged.Clear();
    _localeChanged.Add(GameLocalization::OnChangeLocaleEvent.Subscribe([this] { Show(); }));
}

void TextLocalizator::Show()
{
    auto* text = GetComponent<engine::Text>();
    // Before the first write there is nothing to compare, so the text is replaced whatever it
    // says.
    if (text == nullptr || (_shown && text->GetText() != *_shown)) {
        return;
    }
    _shown = Utils::Localize(_key);
    text->SetText(*_shown);
}
