// Number forms: exact rounding, field overflow, non-finite values and the
// magnitude bands of the real field.
#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "report_io/report_io.h"

namespace tavro {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

std::string WithComma(std::string s) {
  for (char& c : s) {
    if (c == '.') c = ',';
  }
  return s;
}

struct RealFieldCase {
  double x;
  int w;
  const char* expected;  // with the point; the comma form swaps it
};

TEST(FormatRealField, BandsInBothDecimalModes) {
  const RealFieldCase cases[] = {
      // The documented edge cases of width 12.
      {0.0, 12, "      0.0000"},
      {5e-13, 12, "      0.0000"},
      {1500.4, 12, "       1500."},
      {12.5, 12, "   12.500000"},
      {0.0005, 12, "   0.0005000"},
      {1.0e-6, 12, "  1.0000E-06"},
      {2.0e9, 12, "  2.0000E+09"},
      {kNaN, 12, "  Not-a-Numb"},
      {-1000.0, 12, " ***********"},
      // Band boundaries of width 12.
      {-0.0, 12, "      0.0000"},
      {9e-13, 12, "      0.0000"},
      {1e-12, 12, "  1.0000E-12"},
      {9.99e-6, 12, "  9.9900E-06"},
      {1e-5, 12, "   0.0000100"},
      {0.001, 12, "   0.0010000"},
      {0.0010001, 12, "    0.001000"},
      {-12.5, 12, "  -12.500000"},
      {1000.0, 12, " 1000.000000"},
      {1000.5, 12, "       1001."},
      {-1000.5, 12, "      -1001."},
      {999999999.0, 12, "  999999999."},
      {1e9, 12, "  1.0000E+09"},
      {-2.5e9, 12, " -2.5000E+09"},
      {1e150, 12, "  1.0000+150"},
      {-1e-150, 12, "      0.0000"},
      // Non-finite values: infinity takes the scientific band.
      {kInf, 12, "         Inf"},
      {-kInf, 12, "        -Inf"},
      {-kNaN, 12, "  Not-a-Numb"},
      // Other widths.
      {12.5, 10, "   12.5000"},
      {0.05, 10, "   0.05000"},
      {0.0005, 10, "  5.00E-04"},
      {1.0e-6, 20, "    0.00000100000000"},
      {123456.0, 10, "   123456."},
      {1e7, 10, "  1.00E+07"},
      {kNaN, 13, "  Not-a-Numbe"},
      {kNaN, 14, "  Not-a-Number"},
      {kNaN, 16, "    Not-a-Number"},
      {kInf, 10, "       Inf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "x=" << c.x << " w=" << c.w);
    EXPECT_EQ(Format_Real_Field(c.x, c.w, '.'), c.expected);
    EXPECT_EQ(Format_Real_Field(c.x, c.w, ','), WithComma(c.expected));
    EXPECT_EQ(static_cast<int>(Format_Real_Field(c.x, c.w).size()), c.w);
  }
}

struct FormCase {
  double x;
  int w;
  int d;
  const char* expected;
};

TEST(FormatFixed, RoundingWidthAndNonFinite) {
  const FormCase cases[] = {
      // Exact ties round away from zero.
      {0.125, 6, 2, "  0.13"},
      {-0.125, 6, 2, " -0.13"},
      {2.5, 4, 0, "  3."},
      {-2.5, 4, 0, " -3."},
      {0.5, 3, 0, " 1."},
      {1.5, 0, 0, "2."},
      // Digits come from the exact value of the double, not its shortest text.
      {1.005, 0, 2, "1.00"},  // 1.00499999999999989...
      {0.015, 0, 2, "0.01"},  // 0.01499999999999999944...
      {9.995, 0, 2, "9.99"},  // 9.99499999999999921...
      {0.045, 0, 2, "0.04"},  // 0.04499999999999999833...
      // Carries into a new digit.
      {9.9999, 6, 2, " 10.00"},
      {999.96, 0, 1, "1000.0"},
      // The leading 0 only when there is room.
      {0.5, 4, 2, "0.50"},
      {0.5, 3, 2, ".50"},
      {-0.5, 4, 2, "-.50"},
      {-0.5, 5, 2, "-0.50"},
      {0.004, 5, 2, " 0.00"},
      {0.0, 5, 2, " 0.00"},
      {-0.0, 5, 2, " 0.00"},
      {-0.001, 6, 2, " -0.00"},
      // Overflow fills the field.
      {-0.5, 3, 2, "***"},
      {99.5, 3, 0, "***"},
      {12345.678, 8, 3, "********"},
      // Minimal width and large values.
      {3.14159, 0, 3, "3.142"},
      {1e20, 0, 0, "100000000000000000000."},
      {-7.0, 0, 1, "-7.0"},
      // Non-finite values.
      {kNaN, 5, 2, "  NaN"},
      {kInf, 5, 2, "  Inf"},
      {-kInf, 5, 2, " -Inf"},
      {-kInf, 3, 2, "***"},
      {kNaN, 2, 1, "**"},
      {kInf, 0, 2, "Inf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "x=" << c.x << " w=" << c.w << " d=" << c.d);
    EXPECT_EQ(Format_Fixed(c.x, c.w, c.d), c.expected);
    EXPECT_EQ(Format_Fixed(c.x, c.w, c.d, ','), WithComma(c.expected));
  }
}

TEST(FormatSci, RoundingExponentAndNonFinite) {
  const FormCase cases[] = {
      // The plot-file real field (15 columns).
      {1234.5, 15, 7, "  1.2345000E+03"},
      {-0.5, 15, 7, " -5.0000000E-01"},
      {0.0, 15, 7, "  0.0000000E+00"},
      {-1.0e-5, 14, 7, "-1.0000000E-05"},
      // Ties away from zero and carries into the exponent.
      {0.125, 0, 1, "1.3E-01"},
      {2.5, 0, 0, "3.E+00"},
      {-2.5, 0, 0, "-3.E+00"},
      {9.99995, 0, 4, "1.0000E+01"},
      {9.9999e-1, 0, 3, "1.000E+00"},
      {1.005, 0, 2, "1.00E+00"},
      // Two-digit and three-digit exponents.
      {1e99, 0, 2, "1.00E+99"},
      {1e-99, 0, 2, "1.00E-99"},
      {1e100, 0, 2, "1.00+100"},
      {1e-100, 0, 2, "1.00-100"},
      {-1.5e-300, 0, 3, "-1.500-300"},
      {1.7976931348623157e308, 0, 4, "1.7977+308"},
      {5e-324, 0, 2, "4.94-324"},
      // Overflow.
      {1234.5, 12, 7, "************"},
      {-1.0, 13, 7, "*************"},
      // Non-finite values.
      {kNaN, 15, 7, "            NaN"},
      {kInf, 15, 7, "            Inf"},
      {-kInf, 15, 7, "           -Inf"},
      {-kInf, 3, 7, "***"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "x=" << c.x << " w=" << c.w << " d=" << c.d);
    EXPECT_EQ(Format_Sci(c.x, c.w, c.d), c.expected);
    EXPECT_EQ(Format_Sci(c.x, c.w, c.d, ','), WithComma(c.expected));
    // The lettered form: the same text wherever the exponent has two digits.
    const std::string_view text = c.expected;
    const bool two_digits = text.find('E') != std::string_view::npos ||
                            text.find_first_of("0123456789") == std::string_view::npos;
    if (two_digits) {
      EXPECT_EQ(Format_Sci_Lettered(c.x, c.w, c.d), c.expected);
    }
  }
  // Three-digit exponents keep their letter in the lettered form (a subnormal
  // among them), one column wider.
  const FormCase lettered[] = {
      {1e100, 0, 2, "1.00E+100"},
      {1e-100, 0, 2, "1.00E-100"},
      {-1.5e-300, 0, 3, "-1.500E-300"},
      {3.6857e-321, 0, 4, "3.6857E-321"},
      {5e-324, 12, 2, "   4.94E-324"},
      {-1.7976931348623157e308, 12, 4, "-1.7977E+308"},
      {1e100, 8, 2, "********"},
  };
  for (const auto& c : lettered) {
    SCOPED_TRACE(testing::Message() << "lettered x=" << c.x << " w=" << c.w << " d=" << c.d);
    EXPECT_EQ(Format_Sci_Lettered(c.x, c.w, c.d), c.expected);
    EXPECT_EQ(Format_Sci_Lettered(c.x, c.w, c.d, ','), WithComma(c.expected));
  }
}

TEST(FormatInt, WidthAndOverflow) {
  const struct {
    long long v;
    int w;
    const char* expected;
  } cases[] = {
      {0, 0, "0"},
      {-42, 0, "-42"},
      {42, 5, "   42"},
      {-42, 3, "-42"},
      {-42, 2, "**"},
      {123456, 5, "*****"},
      {LLONG_MIN, 0, "-9223372036854775808"},
      {LLONG_MAX, 20, " 9223372036854775807"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "v=" << c.v << " w=" << c.w);
    EXPECT_EQ(Format_Int(c.v, c.w), c.expected);
  }
}

// Ties exactly at the rounding digit, carries through runs of nines, exactly
// representable integers, subnormals and the largest finite values; the
// expected digits come from the exact decimal value of each double.
TEST(NumberForms, TiesCarriesAndExtremes) {
  const double kMax = std::numeric_limits<double>::max();
  const double kTrueMin = std::numeric_limits<double>::denorm_min();
  const std::string max_digits = "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368";
  const struct {
    double x;
    int w;
    int d;
    std::string fixed;  // empty: not checked
    std::string sci;    // empty: not checked
  } cases[] = {
      // Exact ties at the rounding digit go away from zero.
      {0.375, 0, 2, "0.38", "3.75E-01"},
      {1.25, 0, 1, "1.3", "1.3E+00"},
      {-1.25, 0, 1, "-1.3", "-1.3E+00"},
      {0.0009765625, 0, 9, "0.000976563", ""},
      {4503599627370495.5, 0, 0, "4503599627370496.", "5.E+15"},
      {4503599627370495.5, 0, 15, "", "4.503599627370496E+15"},
      {999950.0, 0, 3, "", "1.000E+06"},
      {0.5, 0, 0, "1.", "5.E-01"},
      // Carries through nines, and values just below a carry.
      {0.9995, 0, 3, "1.000", ""},  // 0.99950000000000005507...
      {0.9995, 0, 2, "1.00", "1.00E+00"},
      {9.9995, 0, 3, "9.999", "9.999E+00"},  // 9.99949999999999938893...
      {99.9995, 0, 3, "99.999", ""},
      {999.9995, 0, 3, "1000.000", ""},
      {0.09995, 0, 4, "0.0999", ""},
      {2.5e-8, 0, 8, "0.00000002", ""},  // 2.49999999999999990...e-8
      {2.5e-8, 0, 9, "0.000000025", ""},
      // Exactly representable integers, and one that is not.
      {9007199254740992.0, 0, 2, "9007199254740992.00", ""},
      {9223372036854775808.0, 0, 1, "9223372036854775808.0", ""},
      {123456789012345678.0, 0, 0, "123456789012345680.", ""},
      {1e23, 0, 0, "99999999999999991611392.", ""},
      {0.1, 0, 20, "0.10000000000000000555", ""},
      // Subnormals.
      {kTrueMin, 0, 0, "0.", ""},
      {kTrueMin, 0, 15, "", "4.940656458412465-324"},
      {2.2250738585072009e-308, 0, 3, "0.000", "2.225-308"},
      {2.2250738585072014e-308, 0, 2, "", "2.23-308"},
      // The largest finite values.
      {kMax, 0, 0, max_digits + ".", "2.+308"},
      {-kMax, 0, 2, "-" + max_digits + ".00", "-1.80+308"},
      {kMax, 0, 15, "", "1.797693134862316+308"},
      {kMax, 12, 2, std::string(12, '*'), "    1.80+308"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "x=" << c.x << " w=" << c.w << " d=" << c.d);
    if (!c.fixed.empty()) {
      EXPECT_EQ(Format_Fixed(c.x, c.w, c.d), c.fixed);
      EXPECT_EQ(Format_Fixed(c.x, c.w, c.d, ','), WithComma(c.fixed));
    }
    if (!c.sci.empty()) {
      EXPECT_EQ(Format_Sci(c.x, c.w, c.d), c.sci);
      EXPECT_EQ(Format_Sci(c.x, c.w, c.d, ','), WithComma(c.sci));
    }
  }
  // The real field at the extremes, in both modes.
  EXPECT_EQ(Format_Real_Field(kMax, 12), "  1.7977+308");
  EXPECT_EQ(Format_Real_Field(-kMax, 12, ','), " -1,7977+308");
  EXPECT_EQ(Format_Real_Field(kTrueMin, 12), "      0.0000");
  EXPECT_EQ(Format_Real_Field(999.9999995, 12), "  999.999999");  // 999.99999949999...
  EXPECT_EQ(Format_Real_Field(999.9999996, 12), " 1000.000000");
  EXPECT_EQ(Format_Real_Field(-0.0009999999995, 12, ','), "  -0,0010000");
}

// The digits of the exact expansion rounded half away from zero at place
// 10^-d (fixed) or to d + 1 significant digits (scientific), as sign, digits
// and the place value of the first digit: the slow, plainly right reference.
struct RefDigits {
  std::string digits;  // empty for zero
  int exp10 = 0;
};

RefDigits Reference_Rounding(double mag, bool fixed, int d) {
  RefDigits r;
  if (mag == 0.0) return r;
  char buf[900];
  std::snprintf(buf, sizeof buf, "%.800e", mag);
  std::string s(buf);
  const auto e = s.find('e');
  r.exp10 = std::atoi(s.c_str() + e + 1);
  r.digits = s.substr(0, 1) + s.substr(2, e - 2);
  const int keep = fixed ? r.exp10 + d + 1 : d + 1;
  if (keep < 0) return RefDigits{};
  const bool up = r.digits[keep] >= '5';
  r.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && r.digits[i] == '9') r.digits[i--] = '0';
    if (i >= 0) {
      ++r.digits[i];
    } else {
      r.digits.insert(0, 1, '1');
      ++r.exp10;
      if (!fixed) r.digits.pop_back();
    }
  }
  if (r.digits.find_first_not_of('0') == std::string::npos) return RefDigits{};
  return r;
}

// Fixed and scientific texts agree with the reference on ties, near-ties,
// carries and values of every size.
TEST(NumberForms, AgreeWithTheExactExpansion) {
  std::vector<double> values;
  for (int m = 1; m <= 20; ++m) {
    for (int k = 1; k < 64; k += 2) {
      const double tie = std::ldexp(k, -m);  // exact binary fractions: ties at some digit
      for (double scale : {1.0, 1000.0, 1e-3}) {
        const double x = tie * scale;
        values.push_back(x);
        values.push_back(std::nextafter(x, 0.0));
        values.push_back(std::nextafter(x, 1e300));
      }
    }
  }
  std::uint64_t seed = 12345;
  for (int i = 0; i < 1500; ++i) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    const double mantissa = static_cast<double>(seed >> 11) * 0x1p-53;
    values.push_back(std::ldexp(mantissa + 0.5, static_cast<int>(seed % 160) - 80));
  }
  for (double x : {0.9995, 9.9995, 0.099995, 999999.5, 0.5, 2.5e-8, 5e-324, 1e300}) values.push_back(x);
  // Short decimals whose shortest digits end in 5, or just beyond or below it,
  // at every rounding place: the double lies on either side of the tie.
  for (double x : {0.15, 0.35, 1.005, 2.675, 1.0005, 8.345, 1.2345, 1.23451, 1.23449, 0.000125,
                   123456.785, 9.995, 99.95, 0.45, 4.35e-7, 1.0000000000000005, 7.000000000000005}) {
    values.push_back(x);
    values.push_back(std::nextafter(x, 0.0));
    values.push_back(std::nextafter(x, 1e300));
  }
  // Where the integer rounding ends and the expansion takes over: 19 digits,
  // 2^64, tiny values whose binary places outnumber 128 bits, long mantissas.
  for (double x : {9.999999999999999e18, 1e19, 0x1p64, 9.5e18, 0x1p-126, 0x3p-127, 0x3p-128,
                   0x1.fffffffffffffp-130, 0x1.fffffffffffffp+70, 0x1.fffffffffffffp-1,
                   0x1.0000000000001p-60, 99999999.5, 0.99999995, 9.99999995e-6}) {
    values.push_back(x);
    values.push_back(std::nextafter(x, 0.0));
  }
  for (double x : values) {
    for (int d = 0; d <= 12; ++d) {
      SCOPED_TRACE(testing::Message() << std::hexfloat << x << " d=" << d);
      const RefDigits f = Reference_Rounding(x, true, d);
      std::string fixed;
      if (f.digits.empty() || f.exp10 < 0) {
        fixed = "0";
      } else {
        for (int i = 0; i <= f.exp10; ++i) fixed += i < static_cast<int>(f.digits.size()) ? f.digits[i] : '0';
      }
      fixed += '.';
      for (int p = -1; p >= -d; --p) {
        const int i = f.exp10 - p;
        fixed += (!f.digits.empty() && i >= 0 && i < static_cast<int>(f.digits.size())) ? f.digits[i] : '0';
      }
      ASSERT_EQ(Format_Fixed(x, 0, d), fixed);
      ASSERT_EQ(Format_Fixed(-x, 0, d), "-" + fixed);
      const RefDigits g = Reference_Rounding(x, false, d);
      std::string mant = g.digits;
      mant.resize(d + 1, '0');
      char exp[8];
      std::snprintf(exp, sizeof exp, std::abs(g.exp10) > 99 ? "%+04d" : "E%+03d", g.exp10);
      const std::string sci = mant.substr(0, 1) + "." + mant.substr(1) + exp;
      ASSERT_EQ(Format_Sci(x, 0, d), sci);
      ASSERT_EQ(Format_Sci(-x, 0, d), "-" + sci);
    }
  }
}

// The rounding of the forms must not follow the floating-point rounding mode.
TEST(NumberForms, IndependentOfRoundingMode) {
  const int saved = std::fegetround();
  for (int mode : {FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO, FE_TONEAREST}) {
    SCOPED_TRACE(testing::Message() << "mode=" << mode);
    ASSERT_EQ(std::fesetround(mode), 0);
    EXPECT_EQ(Format_Fixed(0.125, 6, 2), "  0.13");
    EXPECT_EQ(Format_Fixed(0.124, 6, 2), "  0.12");
    EXPECT_EQ(Format_Fixed(-2.5, 0, 0), "-3.");
    EXPECT_EQ(Format_Sci(1234.5, 15, 3), "      1.235E+03");
    EXPECT_EQ(Format_Sci(1.2341, 0, 2), "1.23E+00");
    EXPECT_EQ(Format_Real_Field(1.0 / 3.0, 12), "    0.333333");
  }
  std::fesetround(saved);
}

}  // namespace
}  // namespace tavro
