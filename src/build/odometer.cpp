/*
 * Steps a lottery line through every combination like an odometer. The constructor fixes which
 * byte each wheel drives and each wheel's highest value, and Forward and Backward use only these
 * and the line they are given.
 */
#include "build/odometer.h"

namespace tessor {

Odometer::Odometer(int highest, int drawn) : m_highest(highest), m_drawn(drawn) {
    for (int i = 0; i < 6; ++i) m_pos[std::size_t(i)] = drawn - 1 - i;
    for (int i = 0; i < 5; ++i) m_limit[std::size_t(i)] = highest - 1 - i;
}

Line Odometer::FirstLine() const {
    Line line;
    for (int i = 0; i < m_drawn; ++i) line[i] = std::uint8_t(i + 1);
    return line;
}

Line Odometer::LastLine() const {
    Line line;
    for (int i = 0; i < m_drawn; ++i) line[i] = std::uint8_t(m_highest - m_drawn + 1 + i);
    return line;
}

Line Odometer::OddPassesStart() const {
    Line line;
    for (int i = 0; i < m_drawn; ++i) line[i] = std::uint8_t(m_highest - m_drawn - 1 + i);
    return line;
}

bool Odometer::Forward(Line& line) const {
    const int max = m_highest;
    std::uint8_t* b = line.bytes.data();
    if (b[m_pos[0]] < max) {
        ++b[m_pos[0]];
        return true;
    }
    // Here the last byte is at highest, so the next wheel that can still turn goes up and every
    // faster wheel restarts just above it. With highest 49 and k 6, 1 2 3 4 5 49 becomes 1 2 3 4 6
    // 7.
    for (int i = 1; i <= 4; ++i) {
        if (m_pos[std::size_t(i)] < 0) break;
        if (b[m_pos[std::size_t(i)]] < m_limit[std::size_t(i - 1)]) {
            ++b[m_pos[std::size_t(i)]];
            for (int w = i - 1; w >= 0; --w)
                b[m_pos[std::size_t(w)]] = std::uint8_t(b[m_pos[std::size_t(w + 1)]] + 1);
            return true;
        }
    }
    // Byte 0 of a 6-number lottery has no limit entry, so it is turned here, up to highest - 5; 44
    // 45 46 47 48 49 returns false.
    if (m_pos[5] == 0 && b[0] < max - 5) {
        ++b[0];
        for (int j = 1; j <= 5; ++j) b[j] = std::uint8_t(b[0] + j);
        return true;
    }
    return false;
}

bool Odometer::Backward(Line& line) const {
    std::uint8_t* b = line.bytes.data();
    const int top = m_drawn == 6 ? 5 : 4;
    for (int j = 0; j <= top; ++j) {
        if (b[j] > j + 1) {
            --b[j];
            // Each lower byte is set one below the byte after it, so 1 45 46 47 48 49 becomes 43
            // 44 46 47 48 49.
            for (int w = j - 1; w >= 0; --w) b[w] = std::uint8_t(b[w + 1] - 1);
            return true;
        }
    }
    return false;
}

}  // namespace tessor
