// One MIDI file in the background.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "audio/device.h"

typedef struct _Mix_Music Mix_Music;

namespace tumik {

// The music player and the file it plays. One is made at start-up and handed to whoever
// starts or stops the music.
class Music {
public:
    Music() = default;
    ~Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    // Readies the player: the sound device and a General MIDI sound font.
    void Init(AudioDevice& device);
    // Plays path from its start, stopping what played before; false when it cannot.
    bool Play(const std::string& path);
    void Stop();
    // Stops and frees the player; Play fails until the next Init.
    void Release();

private:
    void FreeCurrent();

    bool playerReady_ = false;
    Mix_Music* current_ = nullptr;
    std::vector<char> currentBytes_;   // the file current_ was made from, kept while it plays
};

// The standard MIDI data of a file's bytes: the whole file when it starts "MThd", the "data"
// chunk of a RIFF "RMID" file; empty when the file is neither. The mixer would take any bytes
// named ".mid" and play silence, so this is what tells a MIDI file from anything else.
std::string_view MidiData(std::string_view file);

}  // namespace tumik
