#include "platform/audio/pcm_convert.h"

#include <cstring>

namespace sk {

// SDL_AudioCVT rather than SDL_AudioStream: the stream's flush holds back the resampler's
// last few hundred frames, which would shorten every clip and put a gap in every loop.
std::vector<std::uint8_t> convert_mono_s16(std::span<const std::int16_t> samples, int sample_rate,
                                           const OutputFormat& out) {
    std::vector<std::uint8_t> bytes;
    if (samples.empty() || sample_rate <= 0 || out.frequency <= 0 || out.channels <= 0 || out.channels > 8)
        return bytes;
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, sample_rate, out.format,
                                         static_cast<Uint8>(out.channels), out.frequency);
    if (needed < 0) return bytes;
    const auto in_bytes = samples.size_bytes();
    bytes.resize(in_bytes * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(bytes.data(), samples.data(), in_bytes);
    std::size_t length = in_bytes;
    if (needed == 1) {
        cvt.buf = bytes.data();
        cvt.len = static_cast<int>(in_bytes);
        if (SDL_ConvertAudio(&cvt) != 0) return {};
        length = static_cast<std::size_t>(cvt.len_cvt);
    }
    const auto frame = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(out.format) / 8 * out.channels);
    bytes.resize(length - length % frame);
    bytes.shrink_to_fit();
    return bytes;
}

}  // namespace sk
