// MusicModule: one MIDI file in the background.
#pragma once

#include <string>

extern bool MusicEnabled;
extern std::string MusicFile;
extern std::string MusicFileStatus;   // "" or "Invalid file"

void InitMusic();
bool PlayMusicFile(const std::string& path);
void StopMusic();

// Stops and frees the music player; PlayMusicFile fails until the next InitMusic.
void ReleaseMusic();
