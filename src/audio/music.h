// MusicModule: one MIDI file in the background.
#pragma once

#include <string>
#include <string_view>

extern bool MusicEnabled;
extern std::string MusicFile;
extern std::string MusicFileStatus;   // "" or "Invalid file"

void InitMusic();
bool PlayMusicFile(const std::string& path);
void StopMusic();

// Stops and frees the music player; PlayMusicFile fails until the next InitMusic.
void ReleaseMusic();

// The standard MIDI data of a file's bytes: the whole file when it starts "MThd", the "data"
// chunk of a RIFF "RMID" file; empty when the file is neither. The mixer would take any bytes
// named ".mid" and play silence, so this is what tells a MIDI file from anything else.
std::string_view MidiData(std::string_view file);
