// The check that tells a MIDI file (plain or inside RIFF "RMID") from any other bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "audio/music.h"

namespace tumik {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const std::string_view midi = MidiData(file);
    // What it finds lies inside the file and starts like a MIDI header.
    if (midi.empty()) return 0;
    if (midi.data() < file.data() || midi.data() + midi.size() > file.data() + file.size()) std::abort();
    if (midi.substr(0, 4) != "MThd") std::abort();
    return 0;
}

}  // namespace tumik
