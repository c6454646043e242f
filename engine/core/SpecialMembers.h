#pragma once

// For the largest records (the player, the catalogue's settings, whole
// answers): copying, moving and destroying every member of their trees is a
// great deal of code, which every file that copies or drops one would compile
// again. ENGINE_DECLARE_SPECIAL_MEMBERS(T) inside the type declares them;
// ENGINE_DEFAULT_SPECIAL_MEMBERS(T) in the type's own source file compiles them
// there, once.
#define ENGINE_DECLARE_SPECIAL_MEMBERS(T) \
    T();                                  \
    T(const T&);                          \
    T(T&&) noexcept;                      \
    T& operator=(const T&);               \
    T& operator=(T&&) noexcept;           \
    ~T()

#define ENGINE_DEFAULT_SPECIAL_MEMBERS(T)            \
    T::T() = default;                                \
    T::T(const T&) = default;                        \
    T::T(T&&) noexcept = default;                    \
    T& T::operator=(const T&) = default;             \
    T& T::operator=(T&&) noexcept = default;         \
    T::~T() = default
