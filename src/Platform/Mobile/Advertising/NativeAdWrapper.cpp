/*
 * Reads the parts of a native advert out of an optional JSON value and reports to the advert SDK
 * which scene object shows each part. The getters go through TextureOf and TextOf, which replace a
 * missing part with a blank texture or a test string, so callers can draw without checking for an
 * advert first. The register methods go through Register, which stays silent when there is no
 * advert.
 */
#include "Platform/Mobile/Advertising/NativeAdWrapper.h"

#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/FakeAdvertSdk.h"

#include "engine/scene/GameObject.h"

#include <utility>

NativeAdWrapper::NativeAdWrapper(std::optional<engine::json::Value> nativeAd) : _nativeAd(std::move(nativeAd)) {}

// The string under the key becomes the picture's path and the key its name: with "icon" set to
// "a.png" the texture has that path and the name "icon". If the value is a number or absent, the
// path is empty and the name is "blank". The size is the blank texture's in both cases.
engine::Texture NativeAdWrapper::TextureOf(const char* key) const
{
    const bool present = _nativeAd && _nativeAd->is_object() && _nativeAd->contains(key) && (*_nativeAd)[key].is_string();
    const std::string path = present ? (*_nativeAd)[key].get<std::string>() : std::string();
    return engine::Texture{path, {BLANK_TEXTURE_SIZE, BLANK_TEXTURE_SIZE}, present ? key : "blank"};
}

std::string NativeAdWrapper::TextOf(const char* key, const char* fallback) const
{
    // Tested left to right, so the key is looked up only in an existing object. An empty string
    // counts as present and is returned instead of the fallback.
    const bool present = _nativeAd && _nativeAd->is_object() && _nativeAd->contains(key) && (*_nativeAd)[key].is_string();
    return present ? (*_nativeAd)[key].get<std::string>() : std::string(fallback);
}

engine::Texture NativeAdWrapper::GetIconTexture() const { return TextureOf("icon"); }
engine::Texture NativeAdWrapper::GetAdChoicesLogoTexture() const { return TextureOf("ad_choices"); }
std::string NativeAdWrapper::GetHeadlineText() const { return TextOf("headline", "Test headline"); }
std::string NativeAdWrapper::GetCallToActionText() const { return TextOf("call_to_action", "Test action text"); }
std::string NativeAdWrapper::GetAdvertiserText() const { return TextOf("advertiser", "Test advertiser text"); }
std::string NativeAdWrapper::GetBodyText() const
{
    return TextOf("body", "Test body text. Test body text. Test body text.");
}

void NativeAdWrapper::Register(const char* part, const engine::GameObject& object) const
{
    // Only the advert's presence is checked, not the part's, so a widget showing a fallback text
    // is still registered. The SDK receives the object's name, not a reference to it.
    if (_nativeAd) {
        FakeAdvertSdk::Instance().Invoke(
            AdmobAdvertising::SDK, "register_native_object", engine::json::Value{{"part", part}, {"object", object.Name()}});
    }
}

void NativeAdWrapper::RegisterIconImageGameObject(const engine::GameObject& object) const { Register("icon", object); }
void NativeAdWrapper::RegisterAdChoicesLogoGameObject(const engine::GameObject& object) const
{
    Register("ad_choices", object);
}
void NativeAdWrapper::RegisterHeadlineTextGameObject(const engine::GameObject& object) const
{
    Register("headline", object);
}
void NativeAdWrapper::RegisterCallToActionGameObject(const engine::GameObject& object) const
{
    Register("call_to_action", object);
}
void NativeAdWrapper::RegisterBodyTextGameObject(const engine::GameObject& object) const { Register("body", object); }
void NativeAdWrapper::RegisterAdvertiserTextGameObject(const engine::GameObject& object) const
{
    Register("advertiser", object);
}
