#pragma once

namespace engine {

// From left to right, or from top to bottom.
enum class Align { Start, Center, End };

// The share of the spare room that goes before whatever is aligned.
constexpr float ShareOf(Align align) {
    return align == Align::Start ? 0 : align == Align::Center ? 0.5f : 1;
}

}  // namespace engine
