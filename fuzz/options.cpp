// Settings reader: any bytes as "options.ttt" in the program's folder.
#include <cstdint>

#include "files/settings.h"
#include "scratch_file.h"

namespace tumik {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFolder scratch;
    scratch.Write("options.ttt", data, size);
    ReadSettings(scratch.Path(), Settings{});
    return 0;
}

}  // namespace tumik
