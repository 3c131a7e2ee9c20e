/*
 * Turns the manifest into a pack of images and property lists. generatePack sorts the entries into
 * sheets and standalone images, makes one job of each sheet and each standalone image, and lets
 * runJobs spread them over threads. The jobs share the renderer and the Problems collector and
 * otherwise write to their own files and slots. Once all have finished, the calling thread writes
 * the contact page of the standalone images, frees their pictures and prints the totals. A failed
 * write does not stop the other jobs, but makes the final result false.
 */
#include "tools/resgen/PackGenerator.h"

#include "tools/resgen/ContactSheet.h"
#include "tools/resgen/Manifest.h"
#include "tools/resgen/PictureRenderer.h"
#include "tools/resgen/PlistWriter.h"
#include "tools/resgen/PngWriter.h"
#include "tools/resgen/SheetPacker.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace resgen {
namespace {

namespace fs = std::filesystem;

constexpr const char* kManifestFile = "manifest.tsv";
constexpr const char* kStandaloneContact = "standalone";
// Caps the names printed in the closing report, not the count given with them.
constexpr size_t kUnpaintedListed = 40;

// Collects failures from worker threads.
class Problems {
public:
    void add(const std::string& message) {
        // The lock keeps messages from different workers from mixing. The flag is atomic because
        // failed() reads it without the lock.
        std::lock_guard lock(mutex_);
        std::fprintf(stderr, "resgen: %s\n", message.c_str());
        failed_ = true;
    }
    bool failed() const { return failed_; }

private:
    std::mutex mutex_;
    std::atomic<bool> failed_ = false;
};

bool makeParent(const fs::path& file, Problems& problems) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // create_directories also returns false for a directory that already exists, so only the error
    // code tells a failure.
    if (ec)
        problems.add("cannot create " + file.parent_path().string() + ": " + ec.message());
    return !ec;
}

void writePng(cairo_surface_t* surface, const fs::path& path, Problems& problems) {
    if (!makeParent(path, problems))
        return;
    std::string error;
    if (!writeFastLoadingPng(surface, path, error))
        problems.add("cannot write " + path.string() + ": " + error);
}

void writeText(const std::string& text, const fs::path& path, Problems& problems) {
    if (!makeParent(path, problems))
        return;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out)
        problems.add("cannot write " + path.string());
}

// File stem of a sheet's list: "res/comm.plist" -> "comm".
std::string sheetStem(const std::string& sheet) {
    return fs::path(sheet).stem().string();
}

void contact(const PackOptions& options, const std::string& stem, const std::string& title,
             const std::vector<ContactItem>& items, Problems& problems) {
    // Leaving out the contact pages is a choice and not a problem, so nothing is reported.
    if (options.contactDir.empty())
        return;
    fs::path path = options.contactDir / (stem + ".png");
    if (!makeParent(path, problems))
        return;
    if (!writeContactSheet(path, title, items))
        problems.add("cannot write " + path.string());
}

// Paints one sheet from start to end: packs the sizes, copies each picture to its place, then
// writes the image, its property list and its contact page. It runs on a worker thread, at the
// same time as other sheets.
void generateSheet(const PackOptions& options, const std::string& sheet,
                   const std::vector<const ManifestEntry*>& entries, PictureRenderer& renderer,
                   Problems& problems) {
    std::vector<PackedRect> sizes;
    for (const ManifestEntry* entry : entries)
        sizes.push_back({0, 0, entry->width, entry->height});
    PackedSheet packed = packSheet(sizes);

    cairo_surface_t* image =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, packed.width, packed.height);
    cairo_t* cr = cairo_create(image);
    std::vector<PlistFrame> frames;
    std::vector<cairo_surface_t*> pictures;
    std::vector<ContactItem> items;
    for (size_t i = 0; i < entries.size(); ++i) {
        const ManifestEntry& entry = *entries[i];
        const PackedRect& at = packed.rects[i];
        cairo_surface_t* picture = renderer.render(entry.name, entry.width, entry.height);
        // The source operator copies the pixels with their alpha instead of blending them, and the
        // rectangle limits the copy to the picture's own place on the sheet.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, picture, at.x, at.y);
        cairo_rectangle(cr, at.x, at.y, at.width, at.height);
        cairo_fill(cr);
        frames.push_back({entry.name, at.x, at.y, at.width, at.height});
        // The pictures have to live until the contact page is written, because the contact items
        // only borrow them.
        pictures.push_back(picture);
        items.push_back({entry.name, picture});
    }
    cairo_destroy(cr);

    std::string stem = sheetStem(sheet);
    // For "res/comm.plist" this gives res/comm.plist and res/comm.png in the pack directory. The
    // list names its image as plain "comm.png", since both lie in the same directory.
    fs::path plistPath = options.packDir / sheet;
    fs::path imagePath = plistPath;
    imagePath.replace_extension(".png");
    writePng(image, imagePath, problems);
    writeText(framePlist(stem + ".png", packed.width, packed.height, frames), plistPath, problems);
    contact(options, stem,
            sheet + "  (" + std::to_string(packed.width) + " x " + std::to_string(packed.height) +
                ", " + std::to_string(entries.size()) + " frames)",
            items, problems);
    for (cairo_surface_t* picture : pictures)
        cairo_surface_destroy(picture);
    cairo_surface_destroy(image);
}

// Ownership of the picture passes to the caller through keepForContact, because the page that
// shows it is drawn only after all the jobs are done.
void generateStandalone(const PackOptions& options, const ManifestEntry& entry,
                        PictureRenderer& renderer, Problems& problems,
                        cairo_surface_t*& keepForContact) {
    keepForContact = renderer.render(entry.name, entry.width, entry.height);
    // The name is a path within the pack, so "imgs/menu_bg.png" lands in the imgs directory, which
    // writePng creates if needed.
    writePng(keepForContact, options.packDir / entry.name, problems);
}

// Runs the jobs on all cores; each job writes its own files, so the order does not matter.
void runJobs(const std::vector<std::function<void()>>& jobs) {
    // Each fetch and increment hands an index to exactly one worker, so no job runs twice, and a
    // worker that finishes early simply takes the next one.
    std::atomic<size_t> next = 0;
    auto worker = [&]() {
        for (size_t i = next++; i < jobs.size(); i = next++)
            jobs[i]();
    };
    // hardware_concurrency may return 0 when the number is unknown; one worker is then used.
    unsigned count = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    // Counting starts at 1 because the calling thread works too: with 8 cores, 7 threads are
    // started and the eighth worker is the call below.
    for (unsigned i = 1; i < count; ++i)
        threads.emplace_back(worker);
    worker();
    // The workers hold references to next and jobs, so all of them must be joined before this
    // function returns.
    for (std::thread& t : threads)
        t.join();
}

} // namespace

bool generatePack(const PackOptions& options) {
    auto started = std::chrono::steady_clock::now();
    Manifest manifest;
    std::string errors;
    if (!loadManifest(options.resourcesDir / kManifestFile, manifest, errors)) {
        // An empty error text means that there are no bad lines to list, so the file is reported
        // as unreadable.
        std::fprintf(stderr, "resgen: %s%s", (options.resourcesDir / kManifestFile).c_str(),
                     errors.empty() ? ": unreadable\n" : ":\n");
        std::fprintf(stderr, "%s", errors.c_str());
        return false;
    }
    Problems problems;
    std::error_code ec;
    fs::create_directories(options.packDir, ec);
    if (ec) {
        problems.add("cannot create " + options.packDir.string() + ": " + ec.message());
        return false;
    }

    // One renderer serves all the jobs, so its render is called from several threads at once.
    PictureRenderer renderer;
    std::vector<std::function<void()>> jobs;
    // sheetEntries[s] belongs to sheets[s]. The pointers lead into manifest.entries, which must
    // not change until the jobs are done.
    std::vector<std::vector<const ManifestEntry*>> sheetEntries;
    std::vector<std::string> sheets = manifest.sheets();
    sheetEntries.resize(sheets.size());
    std::vector<const ManifestEntry*> standalone;
    for (const ManifestEntry& entry : manifest.entries) {
        if (entry.standalone()) {
            standalone.push_back(&entry);
            continue;
        }
        for (size_t s = 0; s < sheets.size(); ++s)
            if (sheets[s] == entry.sheet)
                sheetEntries[s].push_back(&entry);
    }
    for (size_t s = 0; s < sheets.size(); ++s)
        jobs.push_back(
            [&, s]() { generateSheet(options, sheets[s], sheetEntries[s], renderer, problems); });
    // Sized in full before the jobs start, so that each one fills its own slot and the vector
    // never moves under them.
    std::vector<cairo_surface_t*> standalonePictures(standalone.size(), nullptr);
    for (size_t i = 0; i < standalone.size(); ++i)
        jobs.push_back([&, i]() {
            generateStandalone(options, *standalone[i], renderer, problems, standalonePictures[i]);
        });
    runJobs(jobs);

    std::vector<ContactItem> items;
    for (size_t i = 0; i < standalone.size(); ++i)
        items.push_back({standalone[i]->name, standalonePictures[i]});
    // This has to wait for runJobs, which fills the picture slots, and to come before the pictures
    // are destroyed, since the items borrow them.
    contact(options, kStandaloneContact, "standalone images", items, problems);
    for (cairo_surface_t* picture : standalonePictures)
        cairo_surface_destroy(picture);

    // Names without a painter are only reported; they do not make the result false.
    std::vector<std::string> unpainted = renderer.unpainted();
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("resgen: %zu pictures (%zu sheets, %zu standalone images) in %.2f s\n",
                manifest.entries.size(), sheets.size(), standalone.size(), seconds);
    if (!unpainted.empty()) {
        std::printf("resgen: %zu names have no painter and show the fallback picture:",
                    unpainted.size());
        // With 43 such names the first 40 are printed, followed by the dots.
        for (size_t i = 0; i < unpainted.size() && i < kUnpaintedListed; ++i)
            std::printf(" %s", unpainted[i].c_str());
        std::printf(unpainted.size() > kUnpaintedListed ? " ...\n" : "\n");
    }
    return !problems.failed();
}

} // namespace resgen
