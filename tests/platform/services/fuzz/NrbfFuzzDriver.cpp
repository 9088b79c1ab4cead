// Fuzz driver for compilers without libFuzzer: mutates the valid test streams
// with a fixed-seed generator (bit flips, byte and word sets, truncations,
// insertions, chunk copies and erasures) for a bounded time. Inputs that still
// parse are kept in a small pool, so mutations can stack.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/platform/services/NrbfFixtures.hpp"
#include "tests/platform/services/fuzz/NrbfFuzzTarget.hpp"

namespace {

using Bytes = std::vector<uint8_t>;

// Applies one edit, picked by rng, to b in place. An edit that needs more bytes than b holds does
// nothing, so an empty buffer can grow only through the insertion case.
void Mutate(Bytes& b, std::mt19937& rng) {
    // Gives an index from 0 to n - 1; the test for 0 keeps the modulo from dividing by zero.
    auto pick = [&](size_t n) { return n == 0 ? size_t{0} : static_cast<size_t>(rng() % n); };
    static constexpr uint8_t kBytes[] = {0x00, 0x01, 0x02, 0x07, 0x0A, 0x0B, 0x0D, 0x0E, 0x10, 0x7F, 0x80, 0xFE, 0xFF};
    static constexpr int32_t kWords[] = {0, 1, 2, -1, -2, 255, 256, 0x7FFFFFFF, static_cast<int32_t>(0x80000000), 65536};
    switch (rng() % 7) {
    case 0:
        if (!b.empty()) b[pick(b.size())] ^= static_cast<uint8_t>(1u << (rng() % 8));
        break;
    case 1:
        if (!b.empty()) b[pick(b.size())] = rng() % 2 ? kBytes[pick(std::size(kBytes))] : static_cast<uint8_t>(rng());
        break;
    case 2:
        if (b.size() >= 4) {
            // A four-byte word fits at size - 3 offsets: in a 10-byte buffer, 0 to 6.
            const size_t at = pick(b.size() - 3);
            const int32_t w = kWords[pick(std::size(kWords))];
            // memcpy because the offset need not be aligned for an int32_t.
            std::memcpy(b.data() + at, &w, 4);
        }
        break;
    // The new length runs from 0 to the present size, so this cuts or leaves the buffer whole but
    // does not grow it.
    case 3: b.resize(pick(b.size() + 1)); break;
    case 4: {
        const size_t at = pick(b.size() + 1);
        Bytes extra(1 + pick(8));
        for (auto& x : extra) x = static_cast<uint8_t>(rng());
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), extra.begin(), extra.end());
        break;
    }
    case 5:
        // The size is tested before the copy, so the largest result of this case is 65535 + 64 =
        // 65599 bytes.
        if (!b.empty() && b.size() < 65536) {
            const size_t from = pick(b.size());
            // Keeps the chunk inside the buffer: with 100 bytes and from = 90, the minimum is 10
            // and len falls between 1 and 10.
            const size_t len = 1 + pick(std::min<size_t>(64, b.size() - from));
            // The chunk is copied out first because vector::insert must not be given a range of
            // the vector it changes.
            const Bytes chunk(b.begin() + static_cast<std::ptrdiff_t>(from),
                              b.begin() + static_cast<std::ptrdiff_t>(from + len));
            const size_t at = pick(b.size() + 1);
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), chunk.begin(), chunk.end());
        }
        break;
    default:
        if (!b.empty()) {
            const size_t from = pick(b.size());
            const size_t len = 1 + pick(std::min<size_t>(16, b.size() - from));
            b.erase(b.begin() + static_cast<std::ptrdiff_t>(from), b.begin() + static_cast<std::ptrdiff_t>(from + len));
        }
        break;
    }
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 25;
    uint32_t seed = 20240601;
    // Options are read in pairs, so a last option without a value is ignored, as is a pair with an
    // unknown name.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seed") == 0) seed = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
    }
    std::mt19937 rng(seed);
    const std::vector<Bytes> seeds = nrbf_fixtures::SeedStreams();
    std::vector<Bytes> pool;
    long counts[3] = {0, 0, 0};
    // The unchanged seeds must read as lists first; otherwise the mutations would start from input
    // that is already refused.
    for (const auto& s : seeds) {
        if (FuzzNrbfOnce(s.data(), s.size()) != services::NrbfListStatus::List) {
            std::fprintf(stderr, "a seed stream does not read as a list\n");
            return 1;
        }
    }

    const auto start = std::chrono::steady_clock::now();
    long iterations = 0;
    for (;; ++iterations) {
        // The clock is read once per 256 inputs to keep it cheap, so a run can pass the limit by
        // the rest of a batch. Iteration 0 is tested too: "--seconds 0" runs no input.
        if (iterations % 256 == 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds)
            break;
        // Once the pool has entries, about one input in three starts from it. The input is a copy,
        // so seeds and pool entries are not changed by Mutate.
        Bytes input = !pool.empty() && rng() % 3 == 0 ? pool[rng() % pool.size()] : seeds[rng() % seeds.size()];
        const int rounds = 1 + static_cast<int>(rng() % 4);
        for (int r = 0; r < rounds; ++r) Mutate(input, rng);
        const auto status = FuzzNrbfOnce(input.data(), input.size());
        // The status is the array index, so its values must stay within 0 to 2 and in the order
        // the summary prints them.
        ++counts[static_cast<int>(status)];
        // Whatever the reader does not call damaged is worth mutating again. At 256 entries a new
        // input replaces a random old one, which bounds the memory.
        if (status != services::NrbfListStatus::Damaged) {
            if (pool.size() < 256) pool.push_back(std::move(input));
            else pool[rng() % pool.size()] = std::move(input);
        }
    }
    std::printf("nrbf fuzz: %ld inputs in %.0f s (seed %u): %ld lists, %ld other objects, %ld damaged\n", iterations,
                seconds, seed, counts[0], counts[1], counts[2]);
    return 0;
}
