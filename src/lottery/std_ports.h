#pragma once
// Plain implementations of the ports that need no platform services.

#include <cstdint>

#include "lottery/ports.h"

namespace tessor {

// The classic linear congruential generator, so a seeded run repeats on every platform.
class StdRandom final : public Random {
public:
    explicit StdRandom(std::uint32_t seed = 1) : m_state(seed) {}
    void Seed(std::uint32_t seed) override { m_state = seed; }
    int Next() override {
        m_state = m_state * 1103515245u + 12345u;
        return static_cast<int>((m_state / 65536u) % 32768u);
    }

private:
    std::uint32_t m_state;
};

class SystemClock final : public Clock {
public:
    LocalDateTime Now() const override;
    std::uint64_t TickMs() const override;
};

}  // namespace tessor
