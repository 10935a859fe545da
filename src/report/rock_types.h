// Hoek-Brown rock types of massive rock: codes 1-71 and their constant mi.
#pragma once

namespace tavro {

inline constexpr int kNamedRockTypes = 42;  // codes 1-42 name a rock
inline constexpr int kRockTypes = 71;       // codes 43-71 are unclassified, mi = code - 39

// mi of a rock type code, or 0 for a code outside 1-71.
int Rock_Type_mi(int code);

// Writes the rock type line of massive-rock layer L and stores its mi at both
// property points of the layer. A code outside 1-71 is input error 93: no
// layer carries an mi of its own.
void Store_Rock_Type_mi(int layer);

}  // namespace tavro
