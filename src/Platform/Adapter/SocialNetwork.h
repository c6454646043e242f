#pragma once
// The holder of the network code the game runs under and of the one adapter
// that speaks to that network (Game::Social). The code goes to the game server
// with every command as "sn"; the class-wide switches tell screens which login
// options and platform features to offer.

#include "engine/core/Promise.h"
#include "engine/json/Value.h"
#include "engine/scene/Template.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class AbstractSocialAdapter;
class ISocialAction;

class SocialNetwork {
public:
    static constexpr std::string_view ODNOKLASSNIKI = "ok";
    static constexpr std::string_view VKONTAKTE = "vk";
    static constexpr std::string_view FACEBOOK = "fb";
    static constexpr std::string_view FACEBOOK_2 = "fb_2";
    static constexpr std::string_view MOJMIR = "mm";
    static constexpr std::string_view NK = "nk";
    static constexpr std::string_view DRAUGIEM = "dg";
    static constexpr std::string_view KONGREGATE = "kg";
    static constexpr std::string_view DRAUGAS = "dgs";
    static constexpr std::string_view YABAGE = "yb";
    static constexpr std::string_view SPIELAFFE = "sl";
    static constexpr std::string_view BIGFISH = "bf";
    static constexpr std::string_view HYVES = "hv";
    static constexpr std::string_view FOTOSTRANA = "fs";
    static constexpr std::string_view WASD = "wd";
    static constexpr std::string_view NICONICO = "nn";
    static constexpr std::string_view YAHOO = "yh";
    static constexpr std::string_view WYSEPLAY = "wp";
    static constexpr std::string_view SITE = "site";
    static constexpr std::string_view RAMBLER = "rb";
    static constexpr std::string_view PLINGA = "pg";
    static constexpr std::string_view GAMES_MAIL_RU = "gmr";
    static constexpr std::string_view APPLE = "apple";
    static constexpr std::string_view MOBILE_FB = "mfb";
    static constexpr std::string_view IOS = "ios";
    static constexpr std::string_view AND_RU = "and_ru";
    static constexpr std::string_view AND_HW = "and_hw";
    static constexpr std::string_view AND_ZH = "and_zh";
    static constexpr std::string_view AND_RU_STORE = "and_rs";
    static constexpr std::string_view MOBILE_SITE = "msite";
    static constexpr std::string_view WINDOWS_STORE = "wnds";
    static constexpr std::string_view AND_AMZ = "and_amz";
    static constexpr std::string_view OKMM = "mscode";
    static constexpr std::string_view GOOGLE_PLAY_GAMES = "gpg";
    static constexpr std::string_view GOOGLE_SIGN_IN = "gsi";
    static constexpr std::string_view HUAWEI_SIGN_IN = "hsi";
    static constexpr std::string_view LOCAL = "local";
    static constexpr std::string_view NONE = "none";

    // The login options and platform features this build offers.
    static constexpr bool NeedAppleSignIn = false;
    static constexpr bool NeedSoc = true;
    static constexpr bool HaveNotify = true;
    static constexpr bool CanDeleteProfile = true;
    static constexpr bool NeedSupport = true;
    static constexpr bool NeedGPG = true;
    static constexpr bool NeedGSI = true;
    static constexpr bool NeedHSI = false;
    // The Russian networks, offered in the Russian interface only.
    static bool NeedRusSoc();
    static bool NeedVK() { return NeedRusSoc(); }
    // Game::Social runs under "fb" or "fb_2".
    static bool IsFacebook();
    // Game::Social's adapter is the local developer one.
    static bool IsLocal();

    SocialNetwork() = default;
    // As its scene object goes, the holder frees its adapter.
    virtual ~SocialNetwork();
    SocialNetwork(const SocialNetwork&) = delete;
    SocialNetwork& operator=(const SocialNetwork&) = delete;

    // What the holder is when its scene object has been made: the phone's network, no adapter yet.
    static std::shared_ptr<SocialNetwork> OnSceneObject();

    // Makes the adapter for the locale and the page's variables (none in the
    // phone app, where the code stays Network); `onInitCallback` runs once it is
    // ready. A page variable "isLocal" that is no boolean throws std::invalid_argument.
    void Init(const std::string& locale, const std::optional<engine::json::Value>& iframeVars,
        std::function<void(const std::shared_ptr<AbstractSocialAdapter>&)> onInitCallback);
    // The adapter's promise; without an adapter one rejected with an error without text.
    engine::Promise<engine::json::Value> Request(const std::shared_ptr<ISocialAction>& action);
    // Frees the adapter and forgets it.
    void Free();

    // The VK phone SDK's host object, made once under the holder by the VK phone
    // login; the holder itself never reads it.
    std::optional<engine::Template> VkApiObjectTemplate;
    // Written by whoever switches the code; none is logged by the commands that send it.
    std::optional<std::string> Network = std::string(NONE);
    // Null before Init, when the code has no adapter, and after Free.
    std::shared_ptr<AbstractSocialAdapter> Adapter;
};
