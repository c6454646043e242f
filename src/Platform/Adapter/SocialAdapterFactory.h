#pragma once
// Turns a network code into its adapter through a fixed table.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class AbstractSocialAdapter;
class SocialAdapterParams;

class SocialAdapterFactory {
public:
    using Creator = std::function<std::shared_ptr<AbstractSocialAdapter>(std::shared_ptr<SocialAdapterParams>)>;

    // The fourteen codes that have an adapter.
    static const std::map<std::string, Creator, std::less<>>& CREATORS();

    // The new adapter of the code (of "local" when the page variables say
    // "isLocal" true), or null with a warning for a code without one. Throws
    // std::invalid_argument "No arguments" without `params`, and for an
    // "isLocal" that is no boolean.
    static std::shared_ptr<AbstractSocialAdapter> Create(std::string_view sn, const std::shared_ptr<SocialAdapterParams>& params);
};
