#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace engine {

// A file embedded in the program. A zero byte follows its bytes, so text can be handed to C libraries.
struct Asset {
    std::string_view path;
    std::string_view bytes;
};

// The files under assets/, by their path below it, and the font as "fonts/ui.ttf".
namespace Assets {
std::span<const Asset> All();
std::optional<std::string_view> Find(std::string_view path);
}  // namespace Assets

}  // namespace engine
