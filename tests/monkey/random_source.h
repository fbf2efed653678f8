#pragma once

#include <QString>

#include <cstdint>
#include <random>

namespace skarvel::test {

// The monkey's one source of chance. Built on mt19937_64, whose output the
// C++ standard fixes, and on our own reductions (not <random>'s
// distributions, which differ between libraries), so a seed replays the
// same actions everywhere.
class RandomSource {
  public:
    explicit RandomSource(std::uint64_t seed) : engine_(seed) {}

    // 0 .. count-1.
    std::uint64_t Below(std::uint64_t count) { return engine_() % count; }
    int Between(int low, int high) // both included
    {
        return low + static_cast<int>(Below(static_cast<std::uint64_t>(high - low) + 1));
    }
    bool Chance(int percent) { return Below(100) < static_cast<std::uint64_t>(percent); }
    bool PerMille(int perMille) { return Below(1000) < static_cast<std::uint64_t>(perMille); }

    // A text a person might type or paste: numbers in every shape the number
    // readers know or nearly know, and any characters at all (control
    // characters, non-ASCII, characters outside the basic plane). Lengths are
    // mostly short, rarely up to `maxLength`.
    QString Text(int maxLength);

  private:
    int SkewedLength(int maxLength);
    QString NumberLike();
    char32_t AnyCharacter();

    std::mt19937_64 engine_;
};

} // namespace skarvel::test
