// The field writers against the exact decimal path: every width and number of
// decimals the writers use, both separators, over ties and their neighbours,
// powers of ten and their neighbours, values that carry into the next power,
// signed zeros, non-finite values, subnormals, the extreme doubles and random
// values of every magnitude.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "report_io/report_io.h"

namespace tavro {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kRandomValues = 150;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kRandomValues = 150;
#else
constexpr int kRandomValues = 1500;
#endif
#else
constexpr int kRandomValues = 1500;
#endif

void Add_With_Neighbours(std::vector<double>& v, double x) {
  double lo = x, hi = x;
  for (int i = 0; i < 2; ++i) {
    lo = std::nextafter(lo, -std::numeric_limits<double>::infinity());
    hi = std::nextafter(hi, std::numeric_limits<double>::infinity());
    v.push_back(lo);
    v.push_back(hi);
  }
  v.push_back(x);
}

// Values where the digits are hardest to get right, both signs.
std::vector<double> Hard_Values() {
  std::vector<double> v;
  for (int k = -30; k <= 30; ++k) {
    const double p = std::pow(10.0, k);
    Add_With_Neighbours(v, p);
    // Ties at every rounding place up to 17 digits, and the 9s that carry.
    for (int d = 0; d <= 17; ++d) {
      const double unit = std::pow(10.0, k - d);
      Add_With_Neighbours(v, p + 0.5 * unit);
      Add_With_Neighbours(v, 10.0 * p - 0.5 * unit);
      if (d % 3 == 0) Add_With_Neighbours(v, 1.25 * p + 0.5 * unit);
    }
  }
  // Ties a double holds exactly (halves, quarters, eighths).
  for (int n = 0; n < 400; ++n) {
    v.push_back(n + 0.5);
    v.push_back(n * 0.125);
    v.push_back(n / 1024.0);
  }
  // The band limits of the real field and the zero threshold.
  for (double b : {1e-12, 1e-25, 1000.0, 1e-3, 1e-4, 1e-5, 1e-6, 1e9, 1e10, 1e8}) {
    Add_With_Neighbours(v, b);
  }
  const double max = std::numeric_limits<double>::max();
  const double tiny = std::numeric_limits<double>::denorm_min();
  const double min_normal = std::numeric_limits<double>::min();
  for (double x : {0.0, max, tiny, 2 * tiny, min_normal, 1e-310, 1e308, 1e-300, 1e100, 1e-100,
                   9.9999999e99, 9.99999995e99, 1e99, 1e-99, 9.99999995e-100, 2.5e-20, 5e18,
                   1.8446744073709552e19, 9.2233720368547758e18}) {
    Add_With_Neighbours(v, x);
  }
  const std::size_t n = v.size();
  for (std::size_t i = 0; i < n; ++i) v.push_back(-v[i]);
  v.push_back(std::numeric_limits<double>::quiet_NaN());
  v.push_back(std::numeric_limits<double>::infinity());
  v.push_back(-std::numeric_limits<double>::infinity());
  return v;
}

// Random doubles: any bit pattern, and log-uniform over the magnitudes of results.
std::vector<double> Random_Values() {
  std::mt19937_64 rng(20261217);
  std::vector<double> v;
  std::uniform_real_distribution<double> mag(-16.0, 16.0);
  for (int i = 0; i < kRandomValues; ++i) {
    std::uint64_t bits = rng();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    v.push_back(x);
    v.push_back((i % 2 ? -1.0 : 1.0) * std::pow(10.0, mag(rng)));
  }
  return v;
}

std::string Text(void (*put)(char*, double, int, int, char), double x, int w, int d, char sep) {
  char buf[kMaxFieldWidth];
  put(buf, x, w, d, sep);
  return std::string(buf, w);
}

std::string Real_Text(double x, int w, char sep) {
  char buf[kMaxFieldWidth];
  Put_Real_Field(buf, x, w, sep);
  return std::string(buf, w);
}

// Every width up to 24 with every number of decimals that fits, and the widest fields.
std::vector<std::pair<int, int>> Shapes() {
  std::vector<std::pair<int, int>> s;
  for (int w = 1; w <= 24; ++w) {
    for (int d = 0; d <= w; ++d) s.emplace_back(w, d);
  }
  for (int w : {30, 40, 64}) {
    for (int d : {0, 7, 17, 18, 20, 30, 40}) s.emplace_back(w, d);
  }
  return s;
}

// The shapes the writers use are tried on every value (the plot's 15 columns
// with 7 decimals, the report's 12-column forms, the banded cells of 10 to 20
// columns); the rest of the shapes in turn, a few per value, so that every
// shape meets thousands of values while the test stays short.
void Hold_To_Exact(const std::vector<double>& values, const std::vector<std::pair<int, int>>& shapes) {
  const std::vector<std::pair<int, int>> every_value = {{15, 7}, {12, 4}, {12, 2}, {12, 3}, {12, 0},
                                                        {10, 3}, {15, 3}, {8, 2}};
  constexpr std::size_t kInTurn = 6;
  int failures = 0;
  std::size_t turn = 0;
  auto fail = [&](double x, const char* form, int w, int d, char sep, const std::string& got,
                  const std::string& exact) {
    ADD_FAILURE() << "x = " << std::hexfloat << x << " " << form << " w " << w << " d " << d
                  << " sep " << sep << ": \"" << got << "\" / exact \"" << exact << "\"";
    return ++failures > 20;
  };
  for (double x : values) {
    for (char sep : {'.', ','}) {
      std::vector<std::pair<int, int>> tried = every_value;
      for (std::size_t i = 0; i < kInTurn; ++i) tried.push_back(shapes[turn++ % shapes.size()]);
      for (const auto& [w, d] : tried) {
        const std::string f = Text(Put_Fixed, x, w, d, sep), fe = Exact_Fixed(x, w, d, sep);
        if (f != fe && fail(x, "fixed", w, d, sep, f, fe)) return;
        const std::string s = Text(Put_Sci, x, w, d, sep), se = Exact_Sci(x, w, d, sep);
        if (s != se && fail(x, "sci", w, d, sep, s, se)) return;
      }
      for (int w : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, static_cast<int>(1 + turn % 64)}) {
        const std::string r = Real_Text(x, w, sep), re = Exact_Real_Field(x, w, sep);
        if (r != re && fail(x, "real field", w, 0, sep, r, re)) return;
      }
    }
  }
}

TEST(FieldWriters, MatchTheExactPathOnTiesPowersOfTenAndCarries) {
  Hold_To_Exact(Hard_Values(), Shapes());
}

TEST(FieldWriters, MatchTheExactPathOnRandomValues) {
  Hold_To_Exact(Random_Values(), Shapes());
}

// The exact path itself on cases whose digits are known: a tie a double holds
// rounds away from zero, a value just below a tie rounds down, a carry moves
// the exponent, and exponents past 99 drop the E.
TEST(FieldWriters, KnownDigitsOfTiesCarriesAndExponents) {
  const struct {
    double x;
    int w, d;
    bool sci;
    const char* text;
  } cases[] = {
      {0.125, 6, 2, false, "  0.13"},
      {-0.125, 6, 2, false, " -0.13"},
      {2.5, 3, 0, false, " 3."},
      {0.15, 5, 1, false, "  0.1"},  // 0.1499999999999999944...
      {9.9999999e-1, 15, 7, true, "  9.9999999E-01"},
      {9.99999995, 15, 7, true, "  9.9999999E+00"},  // 9.99999994999999...
      {9.999999950000001, 15, 7, true, "  1.0000000E+01"},
      {1e100, 15, 7, true, "  1.0000000+100"},
      {-1e-120, 15, 7, true, " -1.0000000-120"},
      {-0.0, 15, 7, true, "  0.0000000E+00"},
      {-0.001, 6, 2, false, " -0.00"},
      {4.9406564584124654e-324, 15, 7, true, "  4.9406565-324"},
      {1.7976931348623157e308, 15, 7, true, "  1.7976931+308"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string exact = c.sci ? Exact_Sci(c.x, c.w, c.d) : Exact_Fixed(c.x, c.w, c.d);
    EXPECT_EQ(exact, c.text);
    EXPECT_EQ(Text(c.sci ? Put_Sci : Put_Fixed, c.x, c.w, c.d, '.'), c.text);
  }
}

// Integers: every width, extremes of the type, both signs.
TEST(FieldWriters, IntegersInEveryWidth) {
  for (long long v : {0LL, 7LL, -7LL, 99999LL, -9999LL, 100000LL, 1234567890123LL,
                      std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min()}) {
    const std::string digits = std::to_string(v);
    for (int w = 0; w <= 24; ++w) {
      const int len = static_cast<int>(digits.size());
      const std::string expected = w <= 0  ? digits
                                   : len > w ? std::string(w, '*')
                                             : std::string(w - len, ' ') + digits;
      char buf[kMaxFieldWidth];
      const int n = Put_Int(buf, v, w);
      EXPECT_EQ(std::string(buf, n), expected) << v << " in " << w;
    }
  }
}

}  // namespace
}  // namespace tavro
