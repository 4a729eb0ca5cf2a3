// Game record reader: any bytes as the text of a tournament file (".psq").
#include <cstdint>

#include "record_check.h"

namespace tumik {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckRecordBytes(data, size, RecordFormat::Tournament);
    return 0;
}

}  // namespace tumik
