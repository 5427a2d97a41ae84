/*
 * Scans the embedded files in turn for an exact, case-sensitive path match.
 */
#include "engine/core/Assets.h"

namespace engine {

std::optional<std::string_view> Assets::Find(std::string_view path) {
    for (const Asset& asset : All()) {
        if (asset.path == path) return asset.bytes;
    }
    return std::nullopt;
}

}  // namespace engine
