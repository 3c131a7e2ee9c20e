/*
 * Carries calls between the game and the page's script. The EM_JS blocks are JavaScript bodies
 * callable from C++, and the WebPage methods wrap them with standard strings and containers. Lists
 * cross the border as one string divided by control characters, which the receiving side splits
 * again.
 */
#include "WebPage.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// Entries as name, unit separator, value, record separator: no parameter holds those.
EM_JS(char*, pageParameters, (), {
    var text = "";
    new URLSearchParams(location.search).forEach(function(value, name) {
        text += name + String.fromCharCode(31) + value + String.fromCharCode(30);
    });
    var size = lengthBytesUTF8(text) + 1;
    var buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
});

// joined() ends each text with a separator, so split leaves an empty last piece; the filter drops
// it, along with any empty notice.
EM_JS(void, pageShowNotices, (const char* joined), {
    Module.page.showNotices(
        UTF8ToString(joined).split(String.fromCharCode(30)).filter(function(t) { return t; }));
});

EM_JS(void, pageShowExitDialog, (), { Module.page.showExitDialog(); });

EM_JS(void, pageShowError, (const char* text), { Module.page.showError(UTF8ToString(text)); });

EM_JS(void, pagePersistSaves, (), { Module.page.persistSaves(); });

EM_JS(void, pageSaveFailed, (const char* problem),
      { Module.page.saveFailed(UTF8ToString(problem)); });

// The picture must be read before its file is unlinked; unlinking keeps shots from piling up in
// the program's file system.
EM_JS(void, pageTakeShot, (const char* name, const char* path), {
    var file = UTF8ToString(path);
    Module.page.takeShot(UTF8ToString(name), FS.readFile(file));
    FS.unlink(file);
});

EM_JS(void, pageFrameDrawn, (int frames), { Module.page.frameDrawn(frames); });

EM_JS(void, pageRunFinished,
      (int missing, const char* names, double frameMs, int frames, const char* scene, int sound), {
          Module.page.runFinished({
              scene : UTF8ToString(scene),
              soundOpen : sound != 0,
              missingResources : missing,
              missingNames : UTF8ToString(names).split(String.fromCharCode(30)).filter(function(t) {
                  return t;
              }),
              averageFrameMs : frameMs,
              frames : frames
          });
      });

// These are character codes 31 and 30 in the scripts above; both sides have to change together.
constexpr char UNIT_SEPARATOR = '\x1f';
constexpr char RECORD_SEPARATOR = '\x1e';

std::string joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& text : texts) {
        all += text + RECORD_SEPARATOR;
    }
    return all;
}

} // namespace

namespace web {

// The script allocates the buffer with _malloc and hands over ownership, so the text is copied and
// the buffer freed here. For level=1:2 the entry's unit separator is at index 5 and its record
// separator at 9, which gives "level" and "1:2"; the next entry starts at 10.
std::map<std::string, std::string> WebPage::parameters() {
    char* raw = pageParameters();
    const std::string text = raw;
    std::free(raw);
    std::map<std::string, std::string> found;
    size_t start = 0;
    for (size_t end = text.find(RECORD_SEPARATOR); end != std::string::npos;
         start = end + 1, end = text.find(RECORD_SEPARATOR, start)) {
        const std::string entry = text.substr(start, end - start);
        const size_t split = entry.find(UNIT_SEPARATOR);
        if (split != std::string::npos) {
            // A name given twice in the address keeps its last value.
            found[entry.substr(0, split)] = entry.substr(split + 1);
        }
    }
    return found;
}

void WebPage::showNotices(const std::vector<std::string>& texts) {
    // The temporary string lives until the call returns, and the script makes its own copy with
    // UTF8ToString, so no pointer is kept.
    pageShowNotices(joined(texts).c_str());
}

void WebPage::showExitDialog() {
    pageShowExitDialog();
}

void WebPage::showError(const std::string& text) {
    pageShowError(text.c_str());
}

void WebPage::persistSaves() {
    pagePersistSaves();
}

void WebPage::showSaveFailed(const std::string& problem) {
    pageSaveFailed(problem.c_str());
}

void WebPage::takeShot(const std::string& name, const std::string& path) {
    pageTakeShot(name.c_str(), path.c_str());
}

void WebPage::frameDrawn(int frames) {
    pageFrameDrawn(frames);
}

void WebPage::runFinished(const RunReport& report) {
    pageRunFinished(report.missingResources, joined(report.missingNames).c_str(),
                    report.averageFrameMs, report.frames, report.scene.c_str(),
                    report.soundOpen ? 1 : 0);
}

} // namespace web
