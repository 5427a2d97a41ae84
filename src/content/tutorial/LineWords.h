#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the tutorial says about the troop lines on the board, so that its words always match what the player sees.
namespace content {

// Where the store remembers that the rule of a line's open end has been said.
inline constexpr std::string_view kEndRuleSaidKey = "LineEndRuleSaid";

enum class LineFault {
    // Every house on the board has a sound line.
    None,
    NoHouse,
    // A house with no pipe joined to it.
    LoneHouse,
    // A line whose end runs into a stone, another piece or another house.
    BlockedEnd,
};

LineFault FindLineFault();
// How to mend it, in a few short lines. Empty for `LineFault::None`.
std::string MendingWords(LineFault fault);

}  // namespace content
