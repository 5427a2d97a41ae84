#pragma once

#include <cstdint>
#include <string_view>

// The key under which registries file a name (FNV-1a). Callers may work it out once, at compile time.
constexpr int NameHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(hash);
}
