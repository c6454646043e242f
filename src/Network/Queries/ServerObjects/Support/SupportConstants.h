/*
 * Holds the support page request's parameter names as compile-time string views, so no instance is
 * needed.
 */
#pragma once
// Parameter names of the support page request.

#include <string_view>

struct SupportConstants {
    static constexpr std::string_view PARAMS_UID = "uid";
    static constexpr std::string_view PARAMS_SKEY = "skey";
    // The name that goes out is "project", whatever the constant is called.
    static constexpr std::string_view PARAMS_BUNDLE_ID = "project";
    static constexpr std::string_view PARAMS_LOCALE = "lang";
    static constexpr std::string_view PARAMS_SN_NAME = "sn";
    static constexpr std::string_view PARAMS_TUTOR = "tutor";
};
