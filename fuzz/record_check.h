// The check both record targets make: any bytes in one format, read as a file of it would be.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/record.h"

namespace tumik {

// A text that reads as a record is written again and read back: the record reader and
// writer agree on every record the reader takes, so a saved game opens as it was.
inline void CheckRecordBytes(const std::uint8_t* data, std::size_t size, RecordFormat format) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const RecordRead read = ReadRecordText(bytes, format, Human, AIMedium);
    if (!read.record) return;
    const std::string written = RecordText(*read.record, format);
    const RecordRead back = ReadRecordText(written, format, Human, AIMedium);
    if (!back.record || RecordText(*back.record, format) != written) std::abort();
    if (back.position.markCount != read.position.markCount || back.position.turn != read.position.turn) std::abort();
}

}  // namespace tumik
