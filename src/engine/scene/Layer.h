#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

// One of 32 groups of objects, by which queries, triggers and cameras filter. The game gives them their names.
using Layer = int;

inline constexpr int kLayerCount = 32;
inline constexpr Layer kDefaultLayer = 0;

// A set of layers: LayerMask{Layers::Enemy, Layers::Wall}.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits |= 1u << layer;
    }
    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr bool Has(Layer layer) const { return (bits >> layer & 1) != 0; }
    constexpr std::uint32_t Bits() const { return bits; }

    constexpr LayerMask operator~() const { return FromBits(~bits); }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(bits | other.bits); }
    constexpr LayerMask operator&(LayerMask other) const { return FromBits(bits & other.bits); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    static constexpr LayerMask FromBits(std::uint32_t value) {
        LayerMask mask;
        mask.bits = value;
        return mask;
    }

    std::uint32_t bits = 0;
};

}  // namespace engine
