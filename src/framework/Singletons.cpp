/*
 * Turns compiler type information into readable names, which the singleton templates use in
 * warnings and as object names.
 */
#include "framework/Singletons.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete. On failure it returns null, and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    const std::size_t scopeEnd = name.rfind(':');
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 1);
}
