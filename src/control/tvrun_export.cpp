// The one exported symbol of the shared library.
#include <cstdint>

#include "control/tvrun.h"

extern "C" __attribute__((visibility("default"))) std::int32_t TVRUN(std::int32_t version,
                                                                     std::int32_t decimal_mode,
                                                                     std::int32_t unused) noexcept {
  return tavro::Tavro_Run(version, decimal_mode, unused);
}
