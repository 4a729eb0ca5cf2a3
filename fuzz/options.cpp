// Settings reader: any bytes as the text of "options.ttt".
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/settings.h"

namespace tumik {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SettingsRead read = ReadSettingsText(text, "/opt/tumik", Settings{});
    // A stored music name becomes a full path, and one that names no file leaves none, never a folder.
    const std::string& music = read.values.musicFile;
    if (!music.empty() && (music.back() == '/' || music.front() != '/')) std::abort();
    return 0;
}

}  // namespace tumik
