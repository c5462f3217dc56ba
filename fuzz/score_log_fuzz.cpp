// libFuzzer target: any bytes as a score log. `make fuzz` builds and runs it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "score_log_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string broken = quorvel::fuzzing::check_score_log_properties(
        std::string_view(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "%s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
