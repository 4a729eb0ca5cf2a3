// Plain-text helpers that folders on both sides of the layering read their input with: the
// platform layer, the files and the tournament brain.
#pragma once

#include <string>
#include <string_view>

namespace tumik {

// text without the ASCII white space (space, tab, CR, LF, vertical tab, form feed) at
// either end.
std::string_view Trim(std::string_view text);
// text with the ASCII letters a..z in upper case and every other byte as it was, whatever
// the locale.
std::string Upper(std::string_view text);

}  // namespace tumik
