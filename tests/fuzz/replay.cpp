// A fuzz target without libFuzzer, as every build's tests run it:
//
//     replay_TARGET RUNS SEED [INPUT or DIRECTORY...]
//
// runs the target on each input given (a directory gives all of its files), and then on RUNS inputs drawn
// from SEED, so that a finding which comes back, or a target that no longer keeps up with the code, fails the
// tests. Every byte of an input is a choice of the target, so even inputs drawn blindly reach far.
//
// A broken promise ends the process. The input that broke it is then in TARGET.input of the current
// directory (build/.../tests/fuzz/ under CTest): with the mend, keep it in tests/fuzz/kept/TARGET/, under a
// name that says what it found.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

/// As tests/fuzz/run gives libFuzzer.
constexpr std::size_t LONGEST_INPUT = 512;

using Input = std::vector<std::uint8_t>;

Input read_input(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Each file that `path` names, a directory's in name order. A directory that does not exist holds none.
std::vector<fs::path> input_files(const fs::path& path) {
    if (!fs::is_directory(path)) {
        return fs::exists(path) ? std::vector{path} : std::vector<fs::path>{};
    }
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

class Replay {
public:
    explicit Replay(const std::string& target) : at_hand_(fs::absolute(target + ".input")) {}

    void run(const Input& input, const std::string& what) {
        // Before the target runs, for it may not come back.
        std::ofstream(at_hand_, std::ios::binary)
            .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
        std::cerr << what << '\n';
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++runs_;
    }

    int runs() const { return runs_; }

private:
    fs::path at_hand_;
    int runs_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "Usage: " << argv[0] << " RUNS SEED [INPUT or DIRECTORY...]\n";
        return EXIT_FAILURE;
    }
    const int drawn = std::stoi(argv[1]);
    std::mt19937 random(static_cast<std::mt19937::result_type>(std::stoul(argv[2])));
    Replay replay{fs::path(argv[0]).filename().string()};

    for (int argument = 3; argument < argc; ++argument) {
        for (const fs::path& file : input_files(argv[argument])) {
            replay.run(read_input(file), "kept " + file.string());
        }
    }
    std::uniform_int_distribution<std::size_t> length(0, LONGEST_INPUT);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int run = 1; run <= drawn; ++run) {
        Input input(length(random));
        std::ranges::generate(input, [&] { return static_cast<std::uint8_t>(byte(random)); });
        replay.run(input, "drawn " + std::to_string(run) + " of seed " + argv[2]);
    }
    std::cerr << replay.runs() << " inputs, nothing found\n";
    return EXIT_SUCCESS;
}
