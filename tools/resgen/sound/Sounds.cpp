/*
 * Creates the output folder, starts a worker for each tune to render and encode it, writes the
 * effects on the calling thread, then collects the workers' results. Once the folder exists, a
 * failed sound is reported and remembered in the return value, and the remaining ones are still
 * tried.
 */
#include "tools/resgen/sound/Sounds.h"

#include "tools/resgen/sound/Mp3Encoder.h"
#include "tools/resgen/sound/MusicRenderer.h"
#include "tools/resgen/sound/SoundEffects.h"
#include "tools/resgen/sound/Tunes.h"
#include "tools/resgen/sound/WavWriter.h"

#include <cstdio>
#include <future>
#include <string>
#include <system_error>
#include <vector>

namespace resgen {

namespace {

constexpr const char* kSoundFolder = "sounds";

void report(const std::string& message) {
    std::fprintf(stderr, "resgen: sounds: %s\n", message.c_str());
}

// Runs on a worker thread with its own buffer and error string; a failed render skips the
// encoding.
bool writeMusic(const Tune& tune, const std::filesystem::path& folder, std::string& error) {
    SampleBuffer loop;
    return MusicRenderer::render(tune, loop, error) &&
           Mp3Encoder::write(folder / tune.fileName, loop, error);
}

} // namespace

bool generateSounds(const std::filesystem::path& packDir) {
    const std::filesystem::path folder = packDir / kSoundFolder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        report("cannot create " + folder.string() + ": " + ec.message());
        return false;
    }

    // The music loops take the longest; they render on their own threads meanwhile.
    struct MusicJob {
        std::string error;
        std::future<bool> done;
    };
    // Sized once and never resized, because each worker keeps a reference to the error string of
    // its element.
    std::vector<MusicJob> music(Tunes::all().size());
    for (size_t i = 0; i < music.size(); ++i) {
        music[i].done = std::async(std::launch::async, writeMusic, std::cref(Tunes::all()[i]),
                                   std::cref(folder), std::ref(music[i].error));
    }

    bool ok = true;
    for (const EffectRecipe& effect : SoundEffects::all()) {
        std::string error;
        if (!WavWriter::write(folder / effect.fileName, effect.render(), error)) {
            report(error);
            ok = false;
        }
    }
    for (MusicJob& job : music) {
        // get() waits for the worker, so the error string is read only after the worker has
        // finished with it.
        if (!job.done.get()) {
            report(job.error);
            ok = false;
        }
    }
    return ok;
}

} // namespace resgen
