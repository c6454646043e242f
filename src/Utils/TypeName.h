#pragma once
// Readable names of C++ types for messages and object names.

#include <string>
#include <typeinfo>

// The demangled name with its namespaces, e.g. "engine::Vector2".
std::string FullTypeName(const std::type_info& type);
// Without namespaces and enclosing classes, e.g. "Vector2" (template arguments keep theirs).
std::string ShortTypeName(const std::type_info& type);
