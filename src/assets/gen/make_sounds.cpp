// Synthesises the seven sound effects as 16-bit mono PCM WAV files at 44100 Hz.
//
//   make_sounds FOLDER
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace tumik {

namespace {

// Both the tone formulas and the WAV header use this rate, so a change keeps pitch and length
// right only while the two still agree.
constexpr int SampleRate = 44100;
constexpr double Tau = 6.283185307179586;

using Samples = std::vector<double>;

// The fraction of a sample is dropped: Click's 0.045 s is 1984.5 samples and gives a buffer of
// 1984.
Samples Silence(double seconds) { return Samples(std::size_t(seconds * SampleRate), 0.0); }

// Deterministic white noise in -1..1.
struct Noise {
    std::uint32_t state = 12345;
    double Next() {
        // Unsigned arithmetic wraps modulo 2^32, so a given seed yields the same sequence on every
        // run.
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits, the least random ones of such a generator, leaves 0 to
        // 16777215; dividing by 8388608 and subtracting 1 maps that to -1 up to just under 1.
        return (state >> 8) / double(1 << 23) - 1.0;
    }
};

// A struck mode: a sine starting at `at` seconds that dies away with time constant `decay`.
void AddMode(Samples& s, double at, double freq, double amp, double decay) {
    // The mode is added to what the buffer already holds and rings until the buffer ends, so the
    // length given to Silence is what cuts it off. A negative `at` is not allowed, because the
    // start is an unsigned index.
    for (std::size_t i = std::size_t(at * SampleRate); i < s.size(); ++i) {
        // The start index is rounded down, so t can begin a hair below zero: for 0.001 s it is
        // sample 44 instead of 44.1.
        double t = double(i) / SampleRate - at;
        s[i] += amp * std::exp(-t / decay) * std::sin(Tau * freq * t);
    }
}

// The first milliseconds of a strike: a burst of noise, smoothed by a one-pole filter.
void AddTap(Samples& s, double amp, double length, double smoothing, std::uint32_t seed) {
    Noise n{seed};
    double y = 0;
    for (std::size_t i = 0; i < s.size() && i < std::size_t(length * SampleRate); ++i) {
        double t = double(i) / SampleRate;
        // Each step moves y part of the way to the new noise value: a smoothing of 1 would pass
        // the noise unchanged, smaller values make it duller.
        y += (n.Next() - y) * smoothing;
        // The time constant is a quarter of the burst, so the level is down to about 2 percent (e
        // to the -4) where the loop stops.
        s[i] += amp * y * std::exp(-t / (length / 4));
    }
}

// A mallet note: fundamental with a few partials, a soft attack and a long fade.
void AddNote(Samples& s, double at, double freq, double amp, double length, double brightness) {
    // Each row is a multiple of the fundamental and its level; 4.2 is deliberately no whole
    // multiple, as in a struck bar.
    const double partials[][2] = {{1, 1.0}, {2, 0.35}, {3, 0.12}, {4.2, 0.05}};
    std::size_t begin = std::size_t(at * SampleRate), end = std::min(s.size(), begin + std::size_t(length * SampleRate));
    for (std::size_t i = begin; i < end; ++i) {
        double t = double(i - begin) / SampleRate;
        double attack = std::min(1.0, t / 0.006);
        // The last 40 ms fall in a straight line to zero at `length`, since the exponential alone
        // would still be audible there and end in a click.
        double release = std::min(1.0, (length - t) / 0.04);
        double env = attack * release * std::exp(-t / (length * 0.45));
        double v = 0;
        // Brightness is raised to the multiple minus one, so the fundamental keeps its level; at
        // 0.8 the second partial drops from 0.35 to 0.28.
        for (const auto& p : partials) v += p[1] * std::pow(brightness, p[0] - 1) * std::sin(Tau * freq * p[0] * t);
        s[i] += amp * env * v;
    }
}

// A tone gliding exponentially from f0 to f1 under a rounded envelope.
Samples Sweep(double f0, double f1, double seconds) {
    Samples s = Silence(seconds);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double u = double(i) / s.size();
        // Equal steps of u give equal musical intervals: from 330 to 1320 Hz the halfway point is
        // 660, one octave up.
        double f = f0 * std::pow(f1 / f0, u);
        // The phase is summed sample by sample because the frequency changes; computing it as
        // frequency times time would bend the pitch wrongly.
        phase += Tau * f / SampleRate;
        double env = std::sin(3.14159265 * u);
        env *= env;
        double shimmer = 1 + 0.25 * std::sin(Tau * 18 * u * seconds);
        s[i] = env * (std::sin(phase) + 0.3 * std::sin(2 * phase) * shimmer + 0.1 * std::sin(3 * phase));
    }
    return s;
}

// Scales to the given peak and fades the first and last milliseconds to silence.
Samples Finish(Samples s, double peak) {
    double top = 0;
    for (double v : s) top = std::max(top, std::abs(v));
    std::size_t fade = SampleRate / 500;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // An all-zero buffer gets gain 0 instead of a division by zero.
        double g = top > 0 ? peak / top : 0;
        // The fade-in takes 22 samples, half a millisecond, against 88 at the end, so a knock
        // keeps its sharp start.
        if (i < fade / 4) g *= double(i) / (fade / 4);
        if (s.size() - 1 - i < fade) g *= double(s.size() - 1 - i) / fade;
        s[i] *= g;
    }
    return s;
}

Samples KnockX() {
    Samples s = Silence(0.16);
    AddTap(s, 0.9, 0.004, 0.5, 7);
    AddMode(s, 0.0, 820, 1.0, 0.022);
    AddMode(s, 0.0, 1930, 0.45, 0.012);
    AddMode(s, 0.0, 3150, 0.2, 0.006);
    AddMode(s, 0.0, 410, 0.25, 0.03);
    return Finish(s, 0.85);
}

Samples KnockO() {
    Samples s = Silence(0.18);
    AddTap(s, 0.4, 0.005, 0.2, 9);
    AddMode(s, 0.001, 560, 1.0, 0.03);
    AddMode(s, 0.001, 1290, 0.3, 0.014);
    AddMode(s, 0.001, 280, 0.3, 0.04);
    return Finish(s, 0.6);
}

Samples HumanWin() {
    Samples s = Silence(0.92);
    const double notes[] = {523.25, 659.26, 783.99, 1046.5};
    // Notes start 0.11 s apart but last 0.3 s, so they overlap; the last starts at 0.33 s and its
    // 0.59 s end exactly with the 0.92 s buffer.
    for (int i = 0; i < 4; ++i) AddNote(s, 0.11 * i, notes[i], 1.0, i == 3 ? 0.59 : 0.3, 0.8);
    AddNote(s, 0.33, 1318.5, 0.35, 0.58, 0.5);
    return Finish(s, 0.8);
}

Samples HumanLost() {
    Samples s = Silence(0.95);
    const double notes[] = {392.0, 349.23, 311.13, 261.63};
    for (int i = 0; i < 4; ++i) AddNote(s, 0.16 * i, notes[i], 1.0, i == 3 ? 0.46 : 0.32, 0.45);
    AddNote(s, 0.48, 196.0, 0.4, 0.46, 0.3);
    return Finish(s, 0.75);
}

Samples Click() {
    Samples s = Silence(0.045);
    AddTap(s, 0.6, 0.002, 0.8, 3);
    AddMode(s, 0.0, 2400, 1.0, 0.004);
    AddMode(s, 0.0, 1200, 0.4, 0.006);
    return Finish(s, 0.55);
}

Samples Appear() { return Finish(Sweep(330, 1320, 0.42), 0.5); }
Samples Disappear() { return Finish(Sweep(1320, 330, 0.42), 0.5); }

// Low byte first, as WAV requires; a negative sample comes out in two's complement, so -2 is
// written as FE FF.
void Put16(std::FILE* f, int v) {
    std::fputc(v & 255, f);
    std::fputc((v >> 8) & 255, f);
}
void Put32(std::FILE* f, std::uint32_t v) {
    Put16(f, int(v & 0xffff));
    Put16(f, int(v >> 16));
}

bool WriteWav(const std::string& path, const Samples& s) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::uint32_t bytes = std::uint32_t(s.size() * 2);
    std::fputs("RIFF", f);
    // The RIFF size leaves out its own first 8 bytes, so it is the 44 byte header less 8, plus the
    // samples.
    Put32(f, 36 + bytes);
    std::fputs("WAVEfmt ", f);
    Put32(f, 16);
    Put16(f, 1);           // PCM
    Put16(f, 1);           // mono
    Put32(f, SampleRate);
    Put32(f, SampleRate * 2);   // bytes per second
    Put16(f, 2);           // bytes per frame
    Put16(f, 16);          // bits per sample
    std::fputs("data", f);
    Put32(f, bytes);
    // Scaling by 32767 keeps both ends in range: 1.0 gives 32767 and -1.0 gives -32767, where
    // 32768 would overflow at the top.
    for (double v : s) Put16(f, int(std::lround(std::clamp(v, -1.0, 1.0) * 32767)));
    return std::fclose(f) == 0;
}

}  // namespace

int Main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds FOLDER\n");
        return 2;
    }
    struct Effect {
        const char* file;
        Samples (*make)();
    };
    const Effect effects[] = {
        {"X.wav", KnockX},       {"O.wav", KnockO},   {"humanwin.wav", HumanWin}, {"humanlost.wav", HumanLost},
        {"click.wav", Click},     {"appear.wav", Appear}, {"disappear.wav", Disappear},
    };
    for (const auto& e : effects) {
        std::string path = std::string(argv[1]) + "/" + e.file;
        // The first failure ends the run and leaves the files already written in place. The folder
        // must exist, since fopen does not create it.
        if (!WriteWav(path, e.make())) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace tumik

int main(int argc, char** argv) { return tumik::Main(argc, argv); }
