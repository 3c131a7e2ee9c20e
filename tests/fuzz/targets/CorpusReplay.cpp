// Replays a fuzz target's committed corpus as an ordinary test: every file in the folders
// named on the command line goes through the target once, in name order. A broken promise
// aborts as it does under the fuzzer; an empty or missing corpus fails, so a corpus that
// went astray is noticed. A target may keep scratch files for the life of its process (as
// under the fuzzer), so the replay gives it a temporary folder of its own and removes it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        std::error_code problem;
        for (const auto& entry : std::filesystem::directory_iterator(argv[i], problem)) {
            if (entry.is_regular_file()) {
                inputs.push_back(entry.path());
            }
        }
        if (problem) {
            std::fprintf(stderr, "cannot read the corpus %s: %s\n", argv[i],
                         problem.message().c_str());
            return 1;
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "no corpus inputs found\n");
        return 1;
    }
    std::sort(inputs.begin(), inputs.end());
    std::string scratch = (std::filesystem::temp_directory_path() / "ravelstone-replay-XXXXXX");
    if (::mkdtemp(scratch.data()) == nullptr) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    ::setenv("TMPDIR", scratch.c_str(), 1);
    for (const std::filesystem::path& input : inputs) {
        std::ifstream in(input, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
        std::printf("%s (%zu bytes)\n", input.filename().c_str(), bytes.size());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return 0;
}
