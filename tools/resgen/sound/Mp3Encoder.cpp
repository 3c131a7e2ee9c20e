#include "tools/resgen/sound/Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <vector>

namespace resgen {

namespace {

// 0 is the slowest, most careful search and 9 the quickest; 5 is LAME's balanced default
// for constant bit rate and keeps a 45-second loop well under a second.
constexpr int kEncoderQuality = 5;
// LAME's documented worst case for the output of one call: 1.25 bytes per sample plus 7200.
constexpr double kOutputPerSample = 1.25;
constexpr size_t kOutputSlack = 7200;
constexpr size_t kTagFrameMax = 2880; // the largest MPEG-1 layer III frame

struct LameCloser {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

} // namespace

bool Mp3Encoder::write(const std::filesystem::path& file, const SampleBuffer& music,
                       std::string& error) {
    std::unique_ptr<lame_global_flags, LameCloser> lame(lame_init());
    if (!lame) {
        error = "the MP3 encoder cannot start";
        return false;
    }
    lame_global_flags* gf = lame.get();
    lame_set_in_samplerate(gf, SampleBuffer::kSampleRate);
    lame_set_out_samplerate(gf, SampleBuffer::kSampleRate);
    lame_set_num_channels(gf, 1);
    lame_set_mode(gf, MONO);
    lame_set_VBR(gf, vbr_off);
    lame_set_brate(gf, kBitrateKbps);
    lame_set_quality(gf, kEncoderQuality);
    lame_set_bWriteVbrTag(gf, 1);
    if (lame_init_params(gf) < 0) {
        error = "the MP3 encoder rejects its settings";
        return false;
    }

    std::vector<int16_t> pcm = music.toPcm16();
    std::vector<unsigned char> mp3(
        static_cast<size_t>(kOutputPerSample * static_cast<double>(pcm.size())) + kOutputSlack);
    const int encoded = lame_encode_buffer(gf, pcm.data(), pcm.data(), static_cast<int>(pcm.size()),
                                           mp3.data(), static_cast<int>(mp3.size()));
    if (encoded < 0) {
        error = "the MP3 encoder failed on " + file.filename().string();
        return false;
    }
    const int flushed =
        lame_encode_flush(gf, mp3.data() + encoded, static_cast<int>(mp3.size()) - encoded);
    if (flushed < 0) {
        error = "the MP3 encoder failed to finish " + file.filename().string();
        return false;
    }
    mp3.resize(static_cast<size_t>(encoded + flushed));

    // The stream starts with a placeholder frame; the information frame replaces it.
    unsigned char tag[kTagFrameMax];
    const size_t tagSize = lame_get_lametag_frame(gf, tag, sizeof tag);
    if (tagSize == 0 || tagSize > mp3.size()) {
        error = "the MP3 encoder wrote no information frame";
        return false;
    }
    std::copy(tag, tag + tagSize, mp3.begin());

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(mp3.data()), static_cast<std::streamsize>(mp3.size()));
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

} // namespace resgen
