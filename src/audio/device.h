// The one sound device shared by the effects and the music.
#pragma once

namespace tumik {

// Opens the device on the first call; later calls give that first call's result
// without trying again.
bool OpenAudioDevice();
// Closes the device (sound and music must be released first); the next
// OpenAudioDevice tries afresh.
void CloseAudioDevice();

}  // namespace tumik
