#pragma once
// One native advert of the AdMob partner as the game's own widgets show it:
// its pictures and texts, each with a stand-in when the advert lacks it (or
// there is none), and the calls that tell the SDK which object shows which
// part, so that it counts views and clicks.

#include "engine/json/Value.h"
#include "engine/scene/Texture.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
}

class NativeAdWrapper {
public:
    static constexpr float BLANK_TEXTURE_SIZE = 128.0f;

    explicit NativeAdWrapper(std::optional<engine::json::Value> nativeAd = std::nullopt);

    bool HasAd() const { return _nativeAd.has_value(); }
    engine::Texture GetIconTexture() const;
    engine::Texture GetAdChoicesLogoTexture() const;
    std::string GetHeadlineText() const;
    std::string GetCallToActionText() const;
    std::string GetAdvertiserText() const;
    std::string GetBodyText() const;

    // Nothing is registered without an advert.
    void RegisterIconImageGameObject(const engine::GameObject& object) const;
    void RegisterAdChoicesLogoGameObject(const engine::GameObject& object) const;
    void RegisterHeadlineTextGameObject(const engine::GameObject& object) const;
    void RegisterCallToActionGameObject(const engine::GameObject& object) const;
    void RegisterBodyTextGameObject(const engine::GameObject& object) const;
    void RegisterAdvertiserTextGameObject(const engine::GameObject& object) const;

private:
    engine::Texture TextureOf(const char* key) const;
    std::string TextOf(const char* key, const char* fallback) const;
    void Register(const char* part, const engine::GameObject& object) const;

    std::optional<engine::json::Value> _nativeAd;
};
