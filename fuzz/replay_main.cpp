// Feeds every file in the folders given on the command line through a fuzz target's entry point,
// as the fuzzer would: the suite's way of keeping found crashes fixed without libFuzzer.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[i], error)) {
            if (!entry.is_regular_file() || entry.path().filename() == ".gitkeep") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            ++replayed;
        }
        if (error) {
            std::fprintf(stderr, "fuzz replay: cannot read %s (%s)\n", argv[i], error.message().c_str());
            return 1;
        }
    }
    std::printf("fuzz replay: %zu inputs, no crash\n", replayed);
    return 0;
}
