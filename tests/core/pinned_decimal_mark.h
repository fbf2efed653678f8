#pragma once

#include "core/regional_settings.h"

namespace skarvel::test {

// Sets RegionalDecimalMark for one scope and puts the previous one back.
class PinnedDecimalMark {
  public:
    explicit PinnedDecimalMark(char mark) : saved_(RegionalDecimalMark()) { SetRegionalDecimalMark(mark); }
    ~PinnedDecimalMark() { SetRegionalDecimalMark(saved_); }
    PinnedDecimalMark(const PinnedDecimalMark&) = delete;
    PinnedDecimalMark& operator=(const PinnedDecimalMark&) = delete;

  private:
    char saved_;
};

} // namespace skarvel::test
