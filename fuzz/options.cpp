// Settings reader: any bytes as "options.ttt" in the program's folder.
#include <cstdint>

#include "files/options.h"
#include "scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFolder scratch;
    static const bool folderSet = (SetOptionsProgramFolder(scratch.Path()), true);
    (void)folderSet;
    scratch.Write("options.ttt", data, size);
    c_MoveList players;
    LoadOptions(players);
    return 0;
}
