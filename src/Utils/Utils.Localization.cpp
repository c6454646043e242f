/*
 * Fetches localized text through Game and optionally passes it through the replaceable
 * MapTextRewriter hook.
 */
#include "Utils/Utils.h"

#include "Game.h"
#include "Localization/GameLocalization.h"

std::string Utils::Localize(std::optional<std::string_view> key, const std::vector<std::string>& parameters)
{
    return Game::Localize(key, parameters);
}

bool Utils::HasLocalize(std::string_view key)
{
    return Game::Localization && Game::Localization->ContainsKey(key);
}

std::string Utils::RegexString(const std::string& text)
{
    if (!MapTextRewriter) {
        return text;
    }
    return MapTextRewriter(text).value_or(text);
}

std::string Utils::LocalizeByRegex(const std::string& key)
{
    // The hook sees the key before the lookup and the found text after it.
    return RegexString(Localize(RegexString(key)));
}
