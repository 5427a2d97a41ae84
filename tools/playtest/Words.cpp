/*
 * Splits a script line into spans once, at construction, then hands the words out through a cursor
 * that only moves forward. Spans are positions in the kept line, which lets the rest of it be
 * returned with its inner spacing intact.
 */
#include "playtest/Words.h"

#include <algorithm>

namespace playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

// Just past the quote that closes the word at `begin`; npos when that word is not a quoted one.
size_t EndOfQuote(std::string_view line, size_t begin) {
    if (line[begin] != '"' && line[begin] != '\'') return line.npos;
    const size_t closing = line.find(line[begin], begin + 1);
    if (closing == line.npos) return line.npos;
    // A quote closes a word only before a blank or the line's end, so 'a'b is read as a plain word
    // with its quotes kept.
    const bool endsWord = closing + 1 == line.size() || kBlanks.find(line[closing + 1]) != line.npos;
    return endsWord ? closing + 1 : line.npos;
}

}  // namespace

Words::Words(std::string text) : line(std::move(text)) {
    size_t begin = line.find_first_not_of(kBlanks);
    while (begin != line.npos && line[begin] != '#') {
        const size_t quoteEnd = EndOfQuote(line, begin);
        const bool quoted = quoteEnd != line.npos;
        const size_t end = quoted ? quoteEnd : std::min(line.find_first_of(kBlanks, begin), line.size());
        spans.push_back({begin, end, quoted});
        begin = line.find_first_not_of(kBlanks, end);
    }
}

Words::Word Words::TakeWord() {
    if (AtEnd()) throw Failure("an argument is missing");
    const auto [begin, end, quoted] = spans[next++];
    // In tap "a b" the quoted span is 4 to 9, so 3 characters from position 5 give a b.
    return {quoted ? line.substr(begin + 1, end - begin - 2) : line.substr(begin, end - begin), quoted};
}

std::string Words::Take() {
    return TakeWord().text;
}

Words::Word Words::TakeRest() {
    // A single last word loses its quotes here, and none left throws; several words keep theirs.
    if (next + 1 >= spans.size()) return TakeWord();
    const size_t begin = spans[std::exchange(next, spans.size())].begin;
    return {line.substr(begin, spans.back().end - begin)};
}

}  // namespace playtest
