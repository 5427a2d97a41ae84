#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/List.h"

// Reads the JSON of a saved collection, and saves what it can of a text that was damaged on the disk.
//
// A value that is well formed but cannot be held stands as a damaged value in its place: a number beyond a double, a
// string that is not UTF-8, a member named twice. An array or object that breaks off, or holds something that is not
// JSON, is a damaged value as a whole, seen from the array or object around it, and the reading picks up after it.
// The outermost array or object is the collection itself: every element of it that was read whole is kept, and when
// one is damaged the reading picks up again at the next comma, so that only the one is lost. Nesting deeper than any
// saved record costs the outermost element it is in.
class SalvagingJsonReader {
public:
    using Json = nlohmann::ordered_json;

    // The text as a whole is not JSON: it is empty, or neither an array nor an object and not a whole value.
    class Unreadable : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    struct Salvage {
        Json value;
        // What the outermost array or object lost beside its damaged elements: a text cut short, text after its end.
        engine::List<std::string> damage;
    };

    // No saved record nests half as deep. The reading stops at this depth, so that no text can overflow the stack.
    static constexpr int kMaxDepth = 16;

    static Salvage Read(std::string_view text);

    // What was wrong with a damaged value, and nothing for any other.
    static std::optional<std::string> DamageOf(const Json& value);
};
