// The run of one analysis, from the interface version check to the result code.
#pragma once

#include <cstdint>

namespace tavro {

inline constexpr std::int32_t kInterfaceVersion = 11009;
inline constexpr std::int32_t kResultVersionMismatch = 99;

// Runs one analysis; never throws: anything thrown inside ends the run as
// internal error 999 through the common end, with the files closed.
std::int32_t Tavro_Run(std::int32_t version, std::int32_t decimal_mode,
                       std::int32_t unused) noexcept;

}  // namespace tavro
