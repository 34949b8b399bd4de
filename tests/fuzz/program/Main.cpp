// fuzzer                            lists the targets
// fuzzer --target=NAME --seeds=DIR  writes the target's seeds into the folder
// fuzzer --target=NAME ...          runs libFuzzer, which passes over options with two dashes
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "platform/Failure.h"
#include "tests/fuzz/Targets.h"

namespace {

const fuzz::Target* target;

std::string Option(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix)) return std::string{argument.substr(prefix.size())};
    }
    return {};
}

void WriteSeeds(const std::string& folder) {
    for (int number = 0; const Bytes& seed : target->seeds()) {
        std::ofstream file{folder + "/seed-" + std::to_string(++number), std::ios::binary};
        file.write(reinterpret_cast<const char*>(seed.data()), std::ssize(seed));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** values) {
    const std::span arguments{*values, std::size_t(*count)};
    const std::string name = Option(arguments, "--target=");
    target = std::ranges::find(fuzz::kTargets, name, &fuzz::Target::name);
    if (target == fuzz::kTargets.end()) {
        for (const fuzz::Target& known : fuzz::kTargets) std::puts(known.name);
        std::exit(name.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    if (const std::string folder = Option(arguments, "--seeds="); !folder.empty()) {
        WriteSeeds(folder);
        std::exit(EXIT_SUCCESS);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        target->Run({data, size});
    } catch (const Failure& failure) {
        throw std::logic_error{failure.text};  // so that the report has the text
    }
    return 0;
}
