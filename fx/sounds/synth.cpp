#include "fx/sounds/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sk::synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr int kTableSize = 2048;
constexpr int kFilterUpdateSamples = 16;  // a swept cutoff is recomputed this often
constexpr double kLimiterKnee = 0.8;
constexpr double kMaxPeak = 0.95;
constexpr double kEndFadeSeconds = 0.008;
constexpr double kInaudible = 1e-4;  // -80 dB: a fading note stops being drawn here

// The helpers called for every sample below are forced inline: debug builds make the
// whole bank at start too, and call overhead would be a large share of that time.

// One cycle of each periodic wave, read with linear interpolation.
struct WaveTables {
    std::array<float, kTableSize + 1> sine{};
    std::array<float, kTableSize + 1> soft_square{};
    std::array<float, kTableSize + 1> buzz{};

    WaveTables() {
        constexpr double kSquareDrive = 4.0;
        constexpr int kBuzzHarmonics = 10;
        double buzz_peak = 0.0;
        std::array<double, kTableSize + 1> raw_buzz{};
        for (int i = 0; i <= kTableSize; ++i) {
            const double x = kTwoPi * i / kTableSize;
            sine[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(x));
            soft_square[static_cast<std::size_t>(i)] =
                static_cast<float>(std::tanh(kSquareDrive * std::sin(x)) / std::tanh(kSquareDrive));
            double b = 0.0;
            for (int k = 1; k <= kBuzzHarmonics; ++k) b += std::sin(k * x) / k;
            raw_buzz[static_cast<std::size_t>(i)] = b;
            buzz_peak = std::max(buzz_peak, std::abs(b));
        }
        for (std::size_t i = 0; i < raw_buzz.size(); ++i) buzz[i] = static_cast<float>(raw_buzz[i] / buzz_peak);
    }
};

const WaveTables& tables() {
    static const WaveTables t;
    return t;
}

[[gnu::always_inline]] inline float read(const std::array<float, kTableSize + 1>& table, double phase) {
    const double pos = phase * kTableSize;
    const auto i = static_cast<std::size_t>(pos);
    const auto frac = static_cast<float>(pos - static_cast<double>(i));
    const float* cell = table.data() + i;  // plain pointer: cheap even in unoptimised builds
    return cell[0] + (cell[1] - cell[0]) * frac;
}

// Stateless noise: sample n of stream `seed`. Being a function of the index lets a
// looping canvas repeat its noise exactly.
[[gnu::always_inline]] inline float noise_at(std::uint32_t seed, long n) {
    std::uint32_t x = static_cast<std::uint32_t>(n) * 0x9E3779B1u + seed * 0x85EBCA77u;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return static_cast<float>(x) / 2147483648.0f - 1.0f;
}

double wrap_phase(double p) { return p - std::floor(p); }

// Topology-preserving state-variable filter: stable under fast cutoff sweeps.
class StateVariableFilter {
public:
    StateVariableFilter(const Filter& f, int rate) : filter_(f), rate_(rate), k_(1.0 / std::max(f.resonance, 0.05)) {}

    void set_cutoff(double hz) {
        const double g = std::tan(std::numbers::pi * std::clamp(hz, 10.0, 0.45 * rate_) / rate_);
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }

    [[gnu::always_inline]] double process(double v0) {
        const double v3 = v0 - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        switch (filter_.mode) {
            case FilterMode::lowpass: return v2;
            case FilterMode::highpass: return v0 - k_ * v1 - v2;
            case FilterMode::bandpass: return k_ * v1;  // unit gain at the centre
            case FilterMode::none: break;
        }
        return v0;
    }

private:
    Filter filter_;
    int rate_;
    double k_;
    double a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

}  // namespace

double hz(const char* name) {
    static constexpr std::array<int, 7> kSemitoneOfLetter = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name == nullptr || name[0] < 'A' || name[0] > 'G') return 0.0;
    int semitone = kSemitoneOfLetter[static_cast<std::size_t>(name[0] - 'A')];
    const char* p = name + 1;
    if (*p == '#') {
        ++semitone;
        ++p;
    } else if (*p == 'b') {
        --semitone;
        ++p;
    }
    if (*p < '0' || *p > '8' || p[1] != '\0') return 0.0;
    const int midi = 12 * (*p - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

double Dice::uniform(double lo, double hi) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return lo + (hi - lo) * (static_cast<double>(state_) / 4294967296.0);
}

std::size_t SoundCanvas::samples_for(int sample_rate, double seconds) {
    return static_cast<std::size_t>(std::max(1L, std::lround(std::max(seconds, 0.0) * std::max(sample_rate, 1))));
}

SoundCanvas::SoundCanvas(int sample_rate, double seconds, bool looping)
    : rate_(std::max(sample_rate, 1)), looping_(looping), mix_(samples_for(sample_rate, seconds)) {}

void SoundCanvas::add(const Note& note) {
    const long first = std::lround(note.at * rate_);
    render(note, first, std::lround(note.length * rate_), 0);
}

void SoundCanvas::add_bed(Note note) {
    note.env = {.attack = 0.0, .decay = 1.0, .sustain = 1.0, .release = 0.0};
    const auto size = static_cast<long>(mix_.size());
    if (!looping_) {
        note.at = 0.0;
        render(note, 0, size, 0);
        return;
    }
    // The run-in is a quarter second or the whole loop, whichever is shorter: long enough
    // for any filter here to forget its empty start.
    const long run_in = std::min(size, static_cast<long>(rate_ / 4));
    render(note, -run_in, size + run_in, run_in);
}

void SoundCanvas::render(const Note& note_in, long first, long count, long skip) {
    if (count <= 0 || note_in.gain == 0.0) return;
    // Local copies keep the hot loop in registers: the compiler cannot prove that writes
    // to the mix leave the note and the canvas untouched.
    const Note note = note_in;
    float* const mix = mix_.data();
    const WaveTables& t = tables();
    const auto size = static_cast<long>(mix_.size());
    const bool looping = looping_;
    const std::uint32_t seed = note.seed != 0 ? note.seed : next_seed_++;
    const double dt = 1.0 / rate_;
    const double nyquist_guard = 0.45 * rate_;

    const double pitch_end = note.pitch_end > 0.0 ? note.pitch_end : note.pitch;
    const double pitch_step = note.pitch > 0.0 ? std::pow(pitch_end / note.pitch, 1.0 / count) : 1.0;
    const double cutoff_start = std::max(note.filter.cutoff, 10.0);
    const double cutoff_end = note.filter.cutoff_end > 0.0 ? note.filter.cutoff_end : cutoff_start;
    const double cutoff_step = std::pow(cutoff_end / cutoff_start, 1.0 / count);
    const double decay_step = std::exp(-dt / std::max(note.env.decay, 1e-4));
    const long attack_samples = std::lround(note.env.attack * rate_);
    const long release_samples = std::lround(note.env.release * rate_);

    const bool sweeping = cutoff_step != 1.0;
    const bool fades_out = note.env.sustain <= 0.0;
    StateVariableFilter filter(note.filter, rate_);
    filter.set_cutoff(cutoff_start);
    double cutoff = cutoff_start;
    double pitch = note.pitch;
    double phase = 0.0;
    double decay = 1.0;

    const double attack_step = attack_samples > 0 ? 1.0 / static_cast<double>(attack_samples) : 1.0;
    const double release_step = release_samples > 0 ? 1.0 / static_cast<double>(release_samples) : 1.0;
    long index = looping ? ((first % size) + size) % size : first;

    for (long i = 0; i < count; ++i, ++index) {
        if (index >= size) {
            if (!looping) break;
            index = 0;
        }
        // Time since the note's audible start; negative during a bed's run-in.
        const double time = static_cast<double>(i - skip) * dt;

        double inst = pitch;
        if (note.vibrato_depth != 0.0)
            inst *= 1.0 + note.vibrato_depth * read(t.sine, wrap_phase(note.vibrato_rate * time));
        double value = 0.0;
        if (note.wave == Wave::noise) {
            value = noise_at(seed, index);
        } else if (inst < nyquist_guard) {
            switch (note.wave) {
                case Wave::sine: value = read(t.sine, phase); break;
                case Wave::triangle: value = phase < 0.5 ? 1.0 - 4.0 * phase : 4.0 * phase - 3.0; break;
                case Wave::soft_square: value = read(t.soft_square, phase); break;
                case Wave::buzz: value = read(t.buzz, phase); break;
                case Wave::noise: break;
            }
        }
        phase += inst * dt;
        if (phase >= 1.0) phase -= std::floor(phase);
        pitch *= pitch_step;

        if (note.filter.mode != FilterMode::none) {
            if (sweeping && i % kFilterUpdateSamples == 0) filter.set_cutoff(cutoff);
            value = filter.process(value);
            cutoff *= cutoff_step;
        }

        double level = 1.0;
        if (i < attack_samples) {
            level = static_cast<double>(i + 1) * attack_step;
        } else {
            level = note.env.sustain + (1.0 - note.env.sustain) * decay;
            decay *= decay_step;
            if (fades_out && decay < kInaudible) break;
        }
        const long left = count - i;
        if (left < release_samples) level *= static_cast<double>(left) * release_step;
        if (note.tremolo_depth != 0.0)
            level *= 1.0 - note.tremolo_depth * (0.5 + 0.5 * read(t.sine, wrap_phase(note.tremolo_rate * time)));

        if (i >= skip && index >= 0) mix[index] += static_cast<float>(note.gain * level * value);
    }
}

std::vector<std::int16_t> SoundCanvas::finish(double peak) const {
    std::vector<std::int16_t> out(mix_.size(), 0);
    float loudest = 0.0f;
    for (float s : mix_) {
        if (s > loudest) loudest = s;
        if (-s > loudest) loudest = -s;
    }
    if (loudest == 0.0f) return out;
    const double scale = std::clamp(peak, 0.0, kMaxPeak) / loudest;
    // A one-shot always ends at silence, even when a ringing tail runs past its end; a loop
    // runs on into its own start instead.
    const std::size_t fade = looping_ ? 0 : std::min(mix_.size(), static_cast<std::size_t>(kEndFadeSeconds * rate_));
    const std::size_t fade_from = mix_.size() - fade;
    for (std::size_t i = 0; i < mix_.size(); ++i) {
        double y = mix_[i] * scale;
        if (i >= fade_from) y *= static_cast<double>(mix_.size() - i - 1) / static_cast<double>(fade);
        const double a = std::abs(y);
        if (a > kLimiterKnee) {
            // Above the knee, peaks bend smoothly towards full scale and never reach it.
            y = std::copysign(kLimiterKnee + (1.0 - kLimiterKnee) * std::tanh((a - kLimiterKnee) / (1.0 - kLimiterKnee)), y);
        }
        const double scaled = std::clamp(y * 32767.0, -32766.0, 32766.0);
        out[i] = static_cast<std::int16_t>(scaled < 0.0 ? scaled - 0.5 : scaled + 0.5);
    }
    return out;
}

}  // namespace sk::synth
