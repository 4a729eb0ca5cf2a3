// One MIDI file in the background.
#pragma once

#include <optional>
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

    // Readies the player: the sound device and the General MIDI soundfont FindSoundFont
    // finds; without one the music stays silent.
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

// Where the General MIDI soundfont the music is played with is looked for.
struct SoundFontSearch {
    std::optional<std::string> named;      // TUMIK_SOUNDFONT
    std::vector<std::string> dataFolders;  // the data folders of $XDG_DATA_DIRS, then /usr/share
};
// This machine's search, from the environment.
SoundFontSearch SystemSoundFontSearch();
// The first soundfont file that exists: the named one; then in each data folder in turn the
// ones known to hold a General MIDI set, soundfonts/default.sf2 (FluidSynth's own default)
// and sounds/sf2/TimGM6mb.sf2, default-GM.sf2 and FluidR3_GM.sf2 (Debian's); then in each data
// folder any other sounds/sf2/*.sf2 and soundfonts/*.sf2, by name. A path with a ';' is
// passed over: the mixer takes ';' between the files of a list. None when nothing is found.
std::optional<std::string> FindSoundFont(const SoundFontSearch& search);

// The standard MIDI data of a file's bytes: the whole file when it starts "MThd", the "data"
// chunk of a RIFF "RMID" file; empty when the file is neither. The mixer would take any bytes
// named ".mid" and play silence, so this is what tells a MIDI file from anything else.
std::string_view MidiData(std::string_view file);

}  // namespace tumik
