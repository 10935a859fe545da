// Input snippets and helpers of the SECTIONS reader tests.
#pragma once

#include <initializer_list>
#include <string>

namespace tavro::test {

// Lines joined with line ends (every line ends with one).
inline std::string Lines(std::initializer_list<std::string> lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

inline std::string Concrete_Block(const std::string& fc = "4000", const std::string& agg = "0.75") {
  return Lines({fc, agg, "Use default concrete tensile strength",
                "Use internal stress-strain curve for concrete"});
}

inline const std::string kElastoPlasticOff = "Do not Compute ElastoPlastic Moment Curvature\n";
inline const std::string kSofteningOff = "Do not Adjust Softening of Moment Curvature\n";
inline const std::string kUnconfined = "Unconfined Section\n";

// A circle of single bars: bundles, bar diameter, area, cover and cage offset.
inline std::string Circle_Bars(int bundles, const std::string& d, const std::string& area,
                               const std::string& cover, const std::string& offset = "0") {
  return Lines({"Rebar Arrangement Not Same As Section Above", "Rebar in circle", "60000",
                "29000000", std::to_string(bundles), "1", "0", d, area, cover, offset});
}

}  // namespace tavro::test
