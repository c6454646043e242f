/*
 * Turns mangled type names into readable ones, falling back to the raw name when demangling fails.
 */
#include "Utils/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string FullTypeName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates with malloc, so std::free releases the buffer.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type)
{
    std::string name = FullTypeName(type);
    // Searching back from the first '<' skips scopes in template arguments: "a::Box<b::C>" gives
    // "Box<b::C>".
    auto lastScope = name.rfind("::", name.find('<'));
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}
