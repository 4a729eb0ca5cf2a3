// The process's environment, read where the program's place and looks are chosen.
#pragma once

#include <cstdlib>
#include <optional>
#include <string_view>

namespace tumik {

// The value of the environment variable name; absent when it is not set.
inline std::optional<std::string_view> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string_view(value);
}

}  // namespace tumik
