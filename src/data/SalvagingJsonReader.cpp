#include "data/SalvagingJsonReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {

using Json = SalvagingJsonReader::Json;

// A break in the grammar, which costs the array or object that it is in.
class SyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Nesting beyond any saved record, which costs the element of the collection that it is in.
class DepthError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Json Damaged(std::string_view reason) {
    return Json::binary(std::vector<std::uint8_t>(reason.begin(), reason.end()));
}

// A byte as the log can show it.
std::string Sight(char byte) {
    if (byte > ' ' && byte < 0x7f) return fmt::format("'{}'", byte);
    return fmt::format("byte {:#04x}", static_cast<unsigned char>(byte));
}

// A long number is shown by its start.
std::string Shortened(std::string_view token) {
    constexpr std::size_t kShown = 24;
    return token.size() <= kShown ? std::string(token) : fmt::format("{}...", token.substr(0, kShown));
}

bool IsDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

bool IsBetween(unsigned char byte, unsigned char lowest, unsigned char highest) {
    return byte >= lowest && byte <= highest;
}

// The length of the UTF-8 sequence that starts there, or 0 when the bytes are not one. Overlong forms, surrogates and
// code points beyond U+10FFFF are not UTF-8.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
    };
    const unsigned char lead = byte(0);
    // The range of the second byte, which rules out what is overlong or out of bounds; the rest are 0x80 to 0xbf.
    unsigned char lowest = 0x80, highest = 0xbf;
    std::size_t length = 0;
    if (IsBetween(lead, 0xc2, 0xdf)) {
        length = 2;
    } else if (IsBetween(lead, 0xe0, 0xef)) {
        length = 3;
        if (lead == 0xe0) lowest = 0xa0;
        if (lead == 0xed) highest = 0x9f;
    } else if (IsBetween(lead, 0xf0, 0xf4)) {
        length = 4;
        if (lead == 0xf0) lowest = 0x90;
        if (lead == 0xf4) highest = 0x8f;
    } else {
        return 0;
    }
    if (!IsBetween(byte(1), lowest, highest)) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsBetween(byte(i), 0x80, 0xbf)) return 0;
    }
    return length;
}

void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xc0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xe0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        text += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        text += static_cast<char>(0xf0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        text += static_cast<char>(0x80 | (code & 0x3f));
    }
}

class Parser {
public:
    explicit Parser(std::string_view saved) : text(saved) {}

    SalvagingJsonReader::Salvage ReadWhole() {
        SalvagingJsonReader::Salvage salvage;
        SkipSpace();
        if (AtEnd()) throw SalvagingJsonReader::Unreadable("there is no value");
        if (Peek() == '[' || Peek() == '{') {
            salvage.value = ReadOutermost(salvage.damage);
            return salvage;
        }
        try {
            salvage.value = ReadValue(1);
            SkipSpace();
            if (!AtEnd()) Fail("the end");
        } catch (const std::runtime_error& failure) {
            throw SalvagingJsonReader::Unreadable(failure.what());
        }
        return salvage;
    }

private:
    bool AtEnd() const { return position >= text.size(); }
    char Peek() const { return text[position]; }

    bool Consume(char expected) {
        if (AtEnd() || Peek() != expected) return false;
        ++position;
        return true;
    }

    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++position;
    }

    [[noreturn]] void Fail(std::string_view expected) const {
        if (AtEnd()) throw SyntaxError(fmt::format("cut short after byte {}", text.size()));
        throw SyntaxError(fmt::format("{} at byte {} in place of {}", Sight(Peek()), position + 1, expected));
    }

    // Every element of the collection that can be read is kept, and a damaged one stands in its place. What breaks
    // the list itself is noted, and the reading goes on from the next comma.
    Json ReadOutermost(engine::List<std::string>& damage) {
        const bool isArray = Peek() == '[';
        const char close = isArray ? ']' : '}';
        ++position;
        Json whole = isArray ? Json::array() : Json::object();
        while (true) {
            SkipSpace();
            if (AtEnd()) {
                damage.Add(fmt::format("the closing '{}' is missing", close));
                return whole;
            }
            if (Consume(close)) break;
            const std::size_t start = position;
            std::optional<std::string> name;
            try {
                if (!isArray) name = ReadMemberName();
                Add(whole, name, ReadValue(2));
            } catch (const std::runtime_error& failure) {
                if (isArray || name) {
                    Add(whole, name, Damaged(failure.what()));
                } else {
                    damage.Add(fmt::format("a member left out: {}", failure.what()));
                }
                position = SkipElement(start);
                // A closer of the other kind ends no element, and is passed over.
                if (position == start && Peek() != ',') ++position;
            }
            SkipSpace();
            if (AtEnd() || Consume(',') || Peek() == close) continue;
            damage.Add(fmt::format("{} at byte {} in place of ',' or '{}'", Sight(Peek()), position + 1, close));
        }
        SkipSpace();
        if (!AtEnd()) damage.Add(fmt::format("text after the end, from byte {}", position + 1));
        return whole;
    }

    // The name, and the colon after it. A name that cannot be read costs the object.
    std::string ReadMemberName() {
        SkipSpace();
        if (AtEnd() || Peek() != '"') Fail("a member's name");
        const std::size_t start = position;
        const Json name = ReadString();
        if (const auto damage = SalvagingJsonReader::DamageOf(name))
            throw SyntaxError(fmt::format("a member's name at byte {} that cannot be read: {}", start + 1, *damage));
        SkipSpace();
        if (!Consume(':')) Fail("':'");
        return name.get<std::string>();
    }

    // A name given twice leaves it unknown which value was meant.
    static void Add(Json& container, const std::optional<std::string>& name, Json value) {
        if (!name) {
            container.push_back(std::move(value));
        } else if (container.contains(*name)) {
            (*container.find(*name)) = Damaged(fmt::format("\"{}\" is named twice", Shortened(*name)));
        } else {
            container[*name] = std::move(value);
        }
    }

    Json ReadValue(int depth) {
        SkipSpace();
        if (AtEnd()) Fail("a value");
        switch (Peek()) {
            case '{':
            case '[':
                if (depth > SalvagingJsonReader::kMaxDepth)
                    throw DepthError(
                        fmt::format("nested deeper than {} at byte {}", SalvagingJsonReader::kMaxDepth, position + 1));
                return ReadContainer(depth);
            case '"':
                return ReadString();
            case 't':
                return ReadWord("true", true);
            case 'f':
                return ReadWord("false", false);
            case 'n':
                return ReadWord("null", nullptr);
            default:
                if (Peek() == '-' || IsDigit(Peek())) return ReadNumber();
                Fail("a value");
        }
    }

    // An array or object inside another is damaged as a whole by a break in it, and the reading picks up after it.
    Json ReadInner(int depth) {
        SkipSpace();
        const std::size_t start = position;
        if (AtEnd() || (Peek() != '{' && Peek() != '[')) return ReadValue(depth);
        try {
            return ReadValue(depth);
        } catch (const SyntaxError& failure) {
            position = SkipElement(start);
            return Damaged(failure.what());
        }
    }

    Json ReadContainer(int depth) {
        const bool isArray = Peek() == '[';
        const char close = isArray ? ']' : '}';
        ++position;
        Json container = isArray ? Json::array() : Json::object();
        SkipSpace();
        if (Consume(close)) return container;
        while (true) {
            const std::optional<std::string> name = isArray ? std::nullopt : std::optional(ReadMemberName());
            Add(container, name, ReadInner(depth + 1));
            SkipSpace();
            if (Consume(',')) continue;
            if (Consume(close)) return container;
            Fail(isArray ? "',' or ']'" : "',' or '}'");
        }
    }

    template <class Value>
    Json ReadWord(std::string_view word, Value value) {
        if (text.substr(position, word.size()) != word) Fail("a value");
        position += word.size();
        return value;
    }

    Json ReadNumber() {
        const std::size_t start = position;
        Consume('-');
        const auto digits = [this] {
            if (AtEnd() || !IsDigit(Peek())) Fail("a digit");
            while (!AtEnd() && IsDigit(Peek())) ++position;
        };
        if (!Consume('0')) digits();
        bool whole = true;
        if (Consume('.')) {
            whole = false;
            digits();
        }
        if (Consume('e') || Consume('E')) {
            whole = false;
            if (!Consume('+')) Consume('-');
            digits();
        }
        const std::string_view token = text.substr(start, position - start);
        const char* end = token.data() + token.size();
        if (whole) {
            std::int64_t integer = 0;
            if (const auto [stop, error] = std::from_chars(token.data(), end, integer); error == std::errc{})
                return integer;
        }
        double real = 0;
        if (std::from_chars(token.data(), end, real).ec == std::errc::result_out_of_range)
            return Damaged(fmt::format("{} is beyond the range of a number", Shortened(token)));
        return real;
    }

    // The bounds of a string are always found, so a string that cannot be used costs only itself.
    Json ReadString() {
        ++position;
        std::string value;
        std::optional<std::string> damage;
        const auto note = [&](std::string_view what, std::size_t at) {
            if (!damage) damage = fmt::format("{} at byte {}", what, at + 1);
        };
        while (true) {
            if (AtEnd()) Fail("'\"'");
            const char byte = Peek();
            if (byte == '"') {
                ++position;
                break;
            }
            if (byte == '\\') {
                ReadEscape(value, note);
            } else if (static_cast<unsigned char>(byte) < 0x20) {
                note("a control character", position++);
            } else if (static_cast<unsigned char>(byte) < 0x80) {
                value += byte;
                ++position;
            } else if (const std::size_t length = Utf8Length(text, position); length > 0) {
                value += text.substr(position, length);
                position += length;
            } else {
                note("a byte that is not UTF-8", position++);
            }
        }
        return damage ? Damaged(*damage) : Json(std::move(value));
    }

    template <class Note>
    void ReadEscape(std::string& value, const Note& note) {
        const std::size_t start = position++;
        if (AtEnd()) Fail("an escape");
        const char kind = text[position++];
        switch (kind) {
            case '"':
            case '\\':
            case '/':
                value += kind;
                return;
            case 'b':
                value += '\b';
                return;
            case 'f':
                value += '\f';
                return;
            case 'n':
                value += '\n';
                return;
            case 'r':
                value += '\r';
                return;
            case 't':
                value += '\t';
                return;
            case 'u':
                break;
            default:
                note("an unknown escape", start);
                return;
        }
        std::optional<char32_t> code = ReadHex();
        if (code && *code >= 0xd800 && *code < 0xdc00) {
            // The first half of a pair; the second must follow at once.
            std::optional<char32_t> low;
            if (text.substr(position, 2) == "\\u") {
                position += 2;
                low = ReadHex();
            }
            if (low && *low >= 0xdc00 && *low < 0xe000) {
                code = char32_t{0x10000} + ((*code - 0xd800) << 10) + (*low - 0xdc00);
            } else {
                code = std::nullopt;
            }
        } else if (code && *code >= 0xdc00 && *code < 0xe000) {
            code = std::nullopt;
        }
        if (code) {
            AppendUtf8(value, *code);
        } else {
            note("a \\u escape that names no character", start);
        }
    }

    // Four hexadecimal digits; those that are there are passed over in any case.
    std::optional<char32_t> ReadHex() {
        char32_t code = 0;
        for (int i = 0; i < 4; ++i) {
            if (AtEnd()) return std::nullopt;
            const char digit = Peek();
            const int value = IsDigit(digit)                 ? digit - '0'
                              : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                              : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                             : -1;
            if (value < 0) return std::nullopt;
            code = code * 16 + static_cast<char32_t>(value);
            ++position;
        }
        return code;
    }

    // Where the element that starts there ends: at the comma or the closer that follows it at its own depth, or at the
    // end of the text. Strings are passed over whole, so that a bracket in one is not counted.
    std::size_t SkipElement(std::size_t start) const {
        int depth = 0;
        std::size_t at = start;
        while (at < text.size()) {
            const char byte = text[at];
            if (byte == '"') {
                for (++at; at < text.size() && text[at] != '"'; ++at) {
                    if (text[at] == '\\') ++at;
                }
            } else if (byte == '{' || byte == '[') {
                ++depth;
            } else if (byte == '}' || byte == ']') {
                if (depth == 0) return at;
                --depth;
            } else if (byte == ',' && depth == 0) {
                return at;
            }
            ++at;
        }
        return text.size();
    }

    std::string_view text;
    std::size_t position = 0;
};

}  // namespace

SalvagingJsonReader::Salvage SalvagingJsonReader::Read(std::string_view text) {
    return Parser(text).ReadWhole();
}

std::optional<std::string> SalvagingJsonReader::DamageOf(const Json& value) {
    if (!value.is_binary()) return std::nullopt;
    const auto& bytes = value.get_binary();
    return std::string(bytes.begin(), bytes.end());
}
