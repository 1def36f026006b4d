#pragma once
// A small additive synthesiser for the game's sounds. A sound is drawn on a canvas as a set
// of notes (oscillator, pitch sweep, envelope, filter), then finished into 16-bit PCM.
// Everything is deterministic: the same recipe at the same rate gives the same samples.
#include <cstdint>
#include <vector>

namespace sk::synth {

enum class Wave {
    sine,
    triangle,
    soft_square,  // a square with rounded edges: hollow and warm, without the harsh buzz
    buzz,         // a bright harmonic stack, for voices and growls
    noise,        // white noise; shape it with the note's filter
};

struct Envelope {
    double attack = 0.003;  // seconds from silence to full level
    double decay = 0.1;     // time constant of the fall from full level to `sustain`
    double sustain = 0.0;   // level held after the decay, 0..1
    double release = 0.01;  // seconds of fade at the very end of the note
};

enum class FilterMode { none, lowpass, highpass, bandpass };

struct Filter {
    FilterMode mode = FilterMode::none;
    double cutoff = 1000.0;    // Hz at the start of the note
    double cutoff_end = 0.0;   // Hz at the end (0: no sweep)
    double resonance = 0.707;  // Q; higher rings more
};

struct Note {
    double at = 0.0;      // start, seconds into the sound
    double length = 0.1;  // seconds
    Wave wave = Wave::sine;
    double pitch = 440.0;     // Hz at the start
    double pitch_end = 0.0;   // Hz at the end, reached along an exponential glide (0: steady)
    double gain = 0.5;
    Envelope env{};
    double vibrato_rate = 0.0;   // Hz
    double vibrato_depth = 0.0;  // fraction of the pitch, e.g. 0.02
    double tremolo_rate = 0.0;   // Hz
    double tremolo_depth = 0.0;  // 0..1 of the level
    Filter filter{};
    std::uint32_t seed = 0;  // noise seed; 0 picks the canvas's next one
};

// Frequency of a note name such as "C4", "F#5" or "Bb3" (A4 = 440 Hz); 0 for a bad name.
double hz(const char* name);

// Small deterministic dice for placing crackles, bubbles and bites in a recipe.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    double uniform(double lo, double hi);

private:
    std::uint32_t state_;
};

class SoundCanvas {
public:
    // A looping canvas wraps every note around its end, so tails that run past the end ring
    // on at the start and the loop has no seam.
    SoundCanvas(int sample_rate, double seconds, bool looping = false);
    // How many samples a canvas of `seconds` holds at `sample_rate`.
    static std::size_t samples_for(int sample_rate, double seconds);

    int sample_rate() const { return rate_; }
    double seconds() const { return static_cast<double>(mix_.size()) / rate_; }
    bool looping() const { return looping_; }

    void add(const Note& note);
    // A steady background layer that covers the whole canvas. On a looping canvas its noise
    // and filter are run in before the start, so the layer flows across the loop point.
    void add_bed(Note note);

    // Scales the sound so its loudest sample sits at `peak` (0..1), then soft-limits so no
    // sample can reach full scale.
    std::vector<std::int16_t> finish(double peak) const;

private:
    void render(const Note& note, long first, long count, long skip);

    int rate_;
    bool looping_;
    std::vector<float> mix_;
    std::uint32_t next_seed_ = 1;
};

}  // namespace sk::synth
