// The one sound device shared by the effects and the music.
#pragma once

namespace tumik {

// The app's audio players own one and hand it to the effects and the music when they load.
class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice() { Close(); }
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the device on the first call; later calls give that first call's result
    // without trying again.
    bool Open();
    // Closes the device (sound and music must be released first); the next Open tries
    // afresh.
    void Close();

private:
    enum class State { Untried, Open, Failed };
    State state_ = State::Untried;
};

}  // namespace tumik
