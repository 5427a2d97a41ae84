#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The names of a scoped enum's values, read from the compiler so that no list can fall out of step with the enum.
// Values from -1 up to, but not including, `kLimit` are known.
namespace engine {
namespace detail {

template <auto kValue>
constexpr std::string_view EnumeratorName() {
    // The signature holds "kValue = Scope::Name", or a cast such as "kValue = (Scope)7" for a value with no name.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("kValue = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(" :)") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view{} : text;
}

template <class E, int kLimit>
inline constexpr auto kEnumeratorNames = []<int... kIndex>(std::integer_sequence<int, kIndex...>) {
    return std::array{EnumeratorName<static_cast<E>(kIndex - 1)>()...};
}
(std::make_integer_sequence<int, kLimit + 1>{});

}  // namespace detail

// The value's name, or its number when it has none.
template <int kLimit = 48, class E>
std::string EnumName(E value) {
    const int number = static_cast<int>(value);
    const bool known = number >= -1 && number < kLimit;
    const std::string_view name = known ? detail::kEnumeratorNames<E, kLimit>[number + 1] : "";
    return name.empty() ? std::to_string(number) : std::string(name);
}

// Every named value, in rising order.
template <class E, int kLimit = 48>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int number = -1; number < kLimit; ++number) {
        if (!detail::kEnumeratorNames<E, kLimit>[number + 1].empty()) values.push_back(static_cast<E>(number));
    }
    return values;
}

}  // namespace engine
