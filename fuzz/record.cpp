// Game record reader: any bytes as a ".mlf" file.
#include <cstdint>

#include "files/record.h"
#include "scratch_file.h"

namespace tumik {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFolder scratch;
    ReadRecordFile(scratch.Write("game.mlf", data, size), Human, AIMedium);
    return 0;
}

}  // namespace tumik
