// Number forms: exact rounding, field overflow, non-finite values and the
// magnitude bands of the real field.
#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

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
