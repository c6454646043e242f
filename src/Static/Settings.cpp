#include "Static/Settings.h"

#include "GameLogger.h"

#include "engine/core/Log.h"

#include <utility>

namespace {

constexpr std::string_view Tag = "[Settings] ";

} // namespace

Settings::LoggerLimit::operator int() const
{
    return GameLogger::MaxLogs;
}

Settings::LoggerLimit& Settings::LoggerLimit::operator=(int value)
{
    GameLogger::MaxLogs = value;
    return *this;
}

bool LoggerLimitConverter::Read(
    const engine::json::Node& node, Settings::LoggerLimit& out, engine::json::ReadContext& context) const
{
    int value = 0;
    if (!engine::json::Codec<int>::Read(node, value, context)) {
        return false;
    }
    out = value;
    return true;
}

engine::json::Value LoggerLimitConverter::Write(const Settings::LoggerLimit& value) const
{
    return engine::json::Value(static_cast<int>(value));
}

bool Vector3Converter::Read(const engine::json::Node& node, engine::Vector3& out, engine::json::ReadContext& context) const
{
    if (!node.IsObject()) {
        if (!node.IsNull()) {
            context.ReportWrongType("object", node);
        }
        return false;
    }
    for (auto [key, coordinate] : {std::pair{"x", &out.x}, std::pair{"y", &out.y}, std::pair{"z", &out.z}}) {
        if (auto member = node.Find(key)) {
            auto step = context.Enter(key);
            engine::json::Codec<float>::Read(*member, *coordinate, context);
        }
    }
    return true;
}

engine::json::Value Vector3Converter::Write(const engine::Vector3& value) const
{
    return engine::json::Value::object({{"x", engine::json::Codec<float>::Write(value.x)},
        {"y", engine::json::Codec<float>::Write(value.y)}, {"z", engine::json::Codec<float>::Write(value.z)}});
}

std::shared_ptr<Settings> Settings::FromText(std::string_view text)
{
    auto settings = engine::json::FromText<Settings>(text);
    if (!settings) {
        engine::Log::Write(engine::LogLevel::Error, std::string(Tag) + "sett.json is not a JSON object");
        return nullptr;
    }
    auto record = std::make_shared<Settings>(std::move(*settings));
    record->OnDeserialized();
    return record;
}

void Settings::OnDeserialized()
{
    LEVEL_NEED_EXPEDITION = LEVEL_NEED_ZOO;
    PRIVACY_POLICY = PRIVACY_POLICY_AND;
    TOS = TOS_AND;
    TakeSearchCoord();
    if (!OK_GROUP_LINK.empty()) {
        SOCIAL_GROUP_LINKS["ok"] = OK_GROUP_LINK;
    }
    if (!VK_GROUP_LINK.empty()) {
        SOCIAL_GROUP_LINKS["vk"] = VK_GROUP_LINK;
    }
    TakeDeleteConfirmLangs();
}

// A short array would make the whole file unreadable; only this member keeps its default.
void Settings::TakeSearchCoord()
{
    if (!exp_search_coord) {
        return;
    }
    if (exp_search_coord->size() < 2) {
        engine::Log::Write(engine::LogLevel::Error,
            std::string(Tag) + "exp_search_coord needs two numbers, got " + std::to_string(exp_search_coord->size())
                + "; the expansion search starts at its default cell");
        return;
    }
    EXPANSION_START_SEARCH_COORD = engine::Vector3((*exp_search_coord)[0], (*exp_search_coord)[1], 0.0f);
}

void Settings::TakeDeleteConfirmLangs()
{
    DeleteConfirmLangs = Links();
    if (!_deleteConfirmLangs) {
        return;
    }
    for (const auto& [lang, entry] : *_deleteConfirmLangs) {
        if (entry.Confirm) {
            DeleteConfirmLangs[lang] = *entry.Confirm;
        }
    }
}

std::optional<std::string> Settings::GetSocialGroupLink(std::string_view sn) const
{
    auto found = SOCIAL_GROUP_LINKS.find(std::string(sn));
    return found == SOCIAL_GROUP_LINKS.end() ? std::nullopt : std::optional<std::string>(found->second);
}

std::string Settings::GetDeleteConfirmStringForLang(std::string_view lang) const
{
    for (const auto& choice : {std::string(lang), std::string("en")}) {
        auto found = DeleteConfirmLangs.find(choice);
        if (found != DeleteConfirmLangs.end()) {
            return found->second;
        }
    }
    return "OK";
}
