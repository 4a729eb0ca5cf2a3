// Game record reader: any bytes as the text of a moves list file (".mlf").
#include <cstdint>

#include "record_check.h"

namespace tumik {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckRecordBytes(data, size, RecordFormat::MovesList);
    return 0;
}

}  // namespace tumik
