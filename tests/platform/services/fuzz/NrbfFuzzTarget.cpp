/*
 * Runs one input through the list reader and checks that the status agrees with the rest of the
 * result. A mismatch is printed and ends in abort, which a fuzzer reports as a crash. The
 * libFuzzer entry point and the standalone driver share this check.
 */
#include "tests/platform/services/fuzz/NrbfFuzzTarget.hpp"

#include <cstdio>
#include <cstdlib>
#include <span>

namespace {
[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "nrbf reader contract broken: %s\n", what);
    std::abort();
}
} // namespace

services::NrbfListStatus FuzzNrbfOnce(const uint8_t* data, size_t size) {
    const auto result = services::NrbfReader::ReadList(std::span<const uint8_t>(data, size));
    if (result.status == services::NrbfListStatus::List) {
        if (!result.reason.empty()) Broken("a list with a reason");
        if (result.nullElements < 0) Broken("negative null count");
        // A value whose kind is String must also hand out its text.
        for (const auto& e : result.elements)
            for (const auto& m : e.members)
                if (m.value.Kind() == services::NrbfValueKind::String && !m.value.AsText()) Broken("text without text");
    } else {
        if (result.reason.empty()) Broken("a refusal without a reason");
        if (!result.elements.empty()) Broken("a refusal with elements");
    }
    return result.status;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The status is dropped: a refused input is a normal outcome, and only an abort counts as a
    // finding.
    FuzzNrbfOnce(data, size);
    return 0;
}
