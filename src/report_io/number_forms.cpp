// Number forms of the report, the runtime message file and the plot file.
// Digits are rounded here (half away from zero) from digits of the double
// that are correct at the rounding place, so the result never depends on the
// rounding mode or the rounding rule of the C library.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "report_io/report_io.h"

namespace tavro {
namespace {

// A double has at most 767 significant decimal digits; 800 after the first
// digit makes the printed expansion exact.
constexpr int kExactDigits = 800;

// Significant digits asked for first: enough for every field of the system
// with guard digits to spare.
constexpr int kFirstDigits = 17;
// Digits beyond the rounding place asked for when the first ask is too short.
constexpr int kGuardDigits = 4;

// Magnitude as significant digits d[0..n-1] (d[0] non-zero) times
// 10^(exp10 - i) for digit i. n == 0 means zero.
struct Decimal {
  char d[kExactDigits + 2];
  int n = 0;
  int exp10 = 0;
};

// Parses "D.DDDDe+XXX" (or "De+XXX") into v, trailing zeros kept.
void Parse_Scientific(const char* p, const char* end, Decimal& v) {
  v.n = 0;
  v.d[v.n++] = *p++;
  if (p < end && *p == '.') ++p;
  while (p < end && *p >= '0' && *p <= '9') v.d[v.n++] = *p++;
  // p at 'e'
  ++p;
  const bool neg = p < end && *p == '-';
  if (p < end && (*p == '-' || *p == '+')) ++p;
  int e = 0;
  while (p < end && *p >= '0' && *p <= '9') e = e * 10 + (*p++ - '0');
  v.exp10 = neg ? -e : e;
}

// The exact decimal expansion of mag (> 0).
void Exact_Decimal(double mag, Decimal& out) {
  out.n = 0;
  out.exp10 = 0;
  if (mag == 0.0) return;
  char buf[kExactDigits + 16];
  const int len = std::snprintf(buf, sizeof buf, "%.*e", kExactDigits, mag);
  // buf: "D.DDDD...e+XXX"
  Parse_Scientific(buf, buf + len, out);
  while (out.n > 0 && out.d[out.n - 1] == '0') --out.n;
}

// mag (> 0) to `digits` significant digits, correctly rounded (to_chars works
// in integers, so no rounding mode enters); trailing zeros kept.
void Correct_Digits(double mag, int digits, Decimal& out) {
  char buf[kExactDigits + 16];
  const auto r = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::scientific, digits - 1);
  Parse_Scientific(buf, r.ptr, out);
}

// Keeps `keep` significant digits, rounding half away from zero. A carry out
// of the first digit raises exp10; rounding everything away gives zero.
void Round_To(Decimal& v, int keep) {
  if (v.n == 0 || keep >= v.n) return;
  if (keep < 0) {
    v.n = 0;
    return;
  }
  const bool up = v.d[keep] >= '5';
  v.n = keep;
  if (!up) {
    while (v.n > 0 && v.d[v.n - 1] == '0') --v.n;
    return;
  }
  int i = keep - 1;
  while (i >= 0 && v.d[i] == '9') v.d[i--] = '0';
  if (i >= 0) {
    ++v.d[i];
  } else {
    // All kept digits were 9 (or none were kept): the value becomes 10^(exp10+1).
    v.d[0] = '1';
    v.n = 1;
    ++v.exp10;
    return;
  }
  while (v.n > 0 && v.d[v.n - 1] == '0') --v.n;
}

// The digits of mag >= 0 rounded half away from zero, at the place 10^-d
// (fixed form) or to d + 1 significant digits (scientific form): the same
// result as rounding the exact expansion. The first dropped digit of the
// correctly rounded digits is that of the exact expansion unless rounding
// carried into it, which leaves only zeros after it; only a dropped tail of
// exactly 5000... can then hide a tie or a 4999... below, and only it takes
// the exact expansion. A carry that reaches the kept digits gives what
// rounding the exact digits up gives.
void Rounded_Decimal(double mag, bool fixed, int d, Decimal& v) {
  v.n = 0;
  v.exp10 = 0;
  if (mag == 0.0) return;
  auto keep_of = [&](const Decimal& x) { return fixed ? x.exp10 + d + 1 : d + 1; };
  Correct_Digits(mag, kFirstDigits, v);
  int keep = keep_of(v);
  if (keep + kGuardDigits > kExactDigits) {
    // More digits than any double has: the exact expansion holds them all.
    Exact_Decimal(mag, v);
    Round_To(v, keep_of(v));
    return;
  }
  if (keep + kGuardDigits > v.n) {
    Correct_Digits(mag, keep + kGuardDigits, v);
    keep = keep_of(v);
  }
  if (keep >= 0 && keep < v.n && v.d[keep] == '5') {
    int i = keep + 1;
    while (i < v.n && v.d[i] == '0') ++i;
    if (i == v.n) {
      Exact_Decimal(mag, v);
      keep = keep_of(v);
    }
  }
  while (v.n > 0 && v.d[v.n - 1] == '0') --v.n;
  Round_To(v, keep);
}

// Digit of place value 10^place.
char Digit_At(const Decimal& v, int place) {
  const int i = v.exp10 - place;
  return (v.n > 0 && i >= 0 && i < v.n) ? v.d[i] : '0';
}

// Right-justifies s in w columns; asterisks when it does not fit.
// w <= 0 returns s unchanged (minimal width).
std::string Justify(std::string s, int w) {
  if (w <= 0) return s;
  if (static_cast<int>(s.size()) > w) return std::string(w, '*');
  s.insert(0, w - s.size(), ' ');
  return s;
}

std::string_view Non_Finite_View(double x) {
  if (std::isnan(x)) return "NaN";
  return x < 0 ? "-Inf" : "Inf";
}

std::string Non_Finite_Text(double x) {
  return std::string(Non_Finite_View(x));
}

// `lead` blanks, then the text of len characters that fill(at) writes,
// right-justified in w columns: w asterisks when it does not fit, the text
// alone for w <= 0. One string is built, in place.
template <class Fill>
std::string Field_Text(int len, int w, int lead, Fill fill) {
  const int body = w > 0 ? w : len;
  std::string s(static_cast<std::size_t>(lead + body), ' ');
  if (w > 0 && len > w) {
    s.replace(lead, body, body, '*');
    return s;
  }
  fill(s.data() + lead + body - len);
  return s;
}

// The fixed-point text of x with d decimals in w columns, after lead blanks.
std::string Fixed_Text(double x, int w, int d, char sep, int lead = 0) {
  if (d < 0) d = 0;
  if (!std::isfinite(x)) return std::string(lead, ' ') + Justify(Non_Finite_Text(x), w);
  Decimal v;
  Rounded_Decimal(std::fabs(x), /*fixed=*/true, d, v);
  const bool neg = x < 0;
  const bool integer_digits = v.n > 0 && v.exp10 >= 0;
  const int before_zero = (neg ? 1 : 0) + (integer_digits ? v.exp10 + 1 : 0) + 1 + d;
  // The single 0 before the point when the value is below 1 and there is room.
  const bool zero = !integer_digits && (w <= 0 || before_zero < w);
  return Field_Text(before_zero + (zero ? 1 : 0), w, lead, [&](char* p) {
    if (neg) *p++ = '-';
    if (zero) *p++ = '0';
    if (integer_digits) {
      for (int place = v.exp10; place >= 0; --place) *p++ = Digit_At(v, place);
    }
    *p++ = sep;
    for (int place = -1; place >= -d; --place) *p++ = Digit_At(v, place);
  });
}

// The scientific text of x with d decimals in w columns, after lead blanks;
// lettered writes the E before a three-digit exponent too.
std::string Sci_Text(double x, int w, int d, char sep, int lead = 0, bool lettered = false) {
  if (d < 0) d = 0;
  if (!std::isfinite(x)) return std::string(lead, ' ') + Justify(Non_Finite_Text(x), w);
  Decimal v;
  Rounded_Decimal(std::fabs(x), /*fixed=*/false, d, v);
  const bool neg = x < 0;
  const int e = v.n > 0 ? v.exp10 : 0;
  const int ae = e < 0 ? -e : e;
  const bool letter = lettered || ae <= 99;
  const int len = (neg ? 1 : 0) + 2 + d + (letter ? 1 : 0) + 1 + (ae > 99 ? 3 : 2);
  return Field_Text(len, w, lead, [&](char* p) {
    if (neg) *p++ = '-';
    *p++ = v.n > 0 ? v.d[0] : '0';
    *p++ = sep;
    for (int i = 1; i <= d; ++i) *p++ = (i < v.n) ? v.d[i] : '0';
    if (letter) *p++ = 'E';
    *p++ = e < 0 ? '-' : '+';
    if (ae > 99) *p++ = static_cast<char>('0' + ae / 100);
    *p++ = static_cast<char>('0' + ae / 10 % 10);
    *p++ = static_cast<char>('0' + ae % 10);
  });
}

// 10^k as the compiler rounds the literal (independent of the run-time
// rounding mode); k is clamped to the table, far beyond any field width.
constexpr int kPow10Low = -40;
constexpr double kPow10[] = {
    1e-40, 1e-39, 1e-38, 1e-37, 1e-36, 1e-35, 1e-34, 1e-33, 1e-32, 1e-31, 1e-30, 1e-29,
    1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17,
    1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,
    1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,
    1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,
    1e20,  1e21,  1e22,  1e23,  1e24,  1e25,  1e26,  1e27,  1e28,  1e29,  1e30,  1e31,
    1e32,  1e33,  1e34,  1e35,  1e36,  1e37,  1e38,  1e39,  1e40};
constexpr int kPow10High = kPow10Low + static_cast<int>(sizeof kPow10 / sizeof kPow10[0]) - 1;

double Pow10(int k) {
  k = k < kPow10Low ? kPow10Low : (k > kPow10High ? kPow10High : k);
  return kPow10[k - kPow10Low];
}

// ---- The fast writers -------------------------------------------------------
// The same digits as the exact decimal path above, made in 64- and 128-bit
// integers from the bits of the double: mag = m * 2^e, so
// mag / 10^p = m * 2^(e - p) / 5^p, and its floor and the remainder against
// one half are exact integer results. Where these do not fit 128 bits (values
// beyond about 10^±20 from the rounding place), the exact decimal path writes
// the field.

__extension__ typedef unsigned __int128 Wide;

constexpr int kPow5Max = 55;  // 5^55 < 2^128

constexpr auto kPow5 = [] {
  struct {
    Wide v[kPow5Max + 1];
    int bits[kPow5Max + 1];  // bit length of v
  } t{};
  Wide r = 1;
  for (int k = 0; k <= kPow5Max; ++k) {
    t.v[k] = r;
    int n = 0;
    for (Wide x = r; x != 0; x >>= 1) ++n;
    t.bits[k] = n;
    r *= 5;
  }
  return t;
}();

constexpr std::uint64_t kPow10U[] = {1ULL,
                                     10ULL,
                                     100ULL,
                                     1000ULL,
                                     10000ULL,
                                     100000ULL,
                                     1000000ULL,
                                     10000000ULL,
                                     100000000ULL,
                                     1000000000ULL,
                                     10000000000ULL,
                                     100000000000ULL,
                                     1000000000000ULL,
                                     10000000000000ULL,
                                     100000000000000ULL,
                                     1000000000000000ULL,
                                     10000000000000000ULL,
                                     100000000000000000ULL,
                                     1000000000000000000ULL,
                                     10000000000000000000ULL};
constexpr int kMaxU64Digits = 19;  // integers below 10^19 are held

int Bit_Length(Wide x) {
  const auto hi = static_cast<std::uint64_t>(x >> 64), lo = static_cast<std::uint64_t>(x);
  if (hi != 0) return 128 - std::countl_zero(hi);
  return 64 - std::countl_zero(lo);
}

// Decimal digits of n > 0.
[[gnu::always_inline]] inline int Digit_Count(std::uint64_t n) {
  const int t = ((64 - std::countl_zero(n | 1)) * 1233) >> 12;
  return t + (t < kMaxU64Digits + 1 && n >= kPow10U[t] ? 1 : 0);
}

// floor(mag / 10^p) and whether the remainder is at least one half, for mag
// (> 0, finite) with m, e its odd integer and binary exponent. False when the
// numbers do not fit.
[[gnu::always_inline]] inline bool Scaled(std::uint64_t m, int e, int p, Wide& q, bool& half_up) {
  if (p <= 0) {
    // m * 5^k * 2^(e + k), k = -p
    const int k = -p;
    if (k > kPow5Max || 64 - std::countl_zero(m) + kPow5.bits[k] > 128) return false;
    const Wide t = Wide{m} * kPow5.v[k];
    const int sh = e + k;
    if (sh >= 0) {
      if (Bit_Length(t) + sh > 128) return false;
      q = t << sh;
      half_up = false;
    } else if (-sh >= 129) {
      q = 0;  // t < 2^128 <= 2^(-sh - 1): below one half
      half_up = false;
    } else {
      const int s = -sh;
      q = s == 128 ? 0 : t >> s;
      half_up = ((t >> (s - 1)) & 1) != 0;
    }
    return true;
  }
  // m * 2^(e - p) / 5^p
  if (p > kPow5Max) return false;
  const int sh = e - p;
  const int mbits = 64 - std::countl_zero(m);
  Wide num = m, den = kPow5.v[p];
  if (sh >= 0) {
    if (mbits + sh > 128) return false;
    num <<= sh;
  } else {
    if (kPow5.bits[p] - sh > 128) return false;
    den <<= -sh;
  }
  Wide rem;
  if ((num >> 64) == 0 && (den >> 64) == 0) {
    const auto n64 = static_cast<std::uint64_t>(num), d64 = static_cast<std::uint64_t>(den);
    q = n64 / d64;
    rem = n64 % d64;
  } else {
    q = num / den;
    rem = num % den;
  }
  half_up = rem >= den - rem;
  return true;
}

// The odd integer and binary exponent of mag > 0 (finite): mag = m * 2^e.
[[gnu::always_inline]] inline void Odd_Bits(double mag, std::uint64_t& m, int& e) {
  const auto bits = std::bit_cast<std::uint64_t>(mag);
  const int biased = static_cast<int>(bits >> 52);
  m = bits & ((std::uint64_t{1} << 52) - 1);
  e = -1074;
  if (biased != 0) {
    m |= std::uint64_t{1} << 52;
    e = biased - 1075;
  }
  const int tz = std::countr_zero(m);
  m >>= tz;
  e += tz;
}

// mag (> 0) rounded half away from zero at the place 10^p: n (< 10^19).
[[gnu::always_inline]] inline bool Fast_Rounded(double mag, int p, std::uint64_t& n) {
  std::uint64_t m;
  int e;
  Odd_Bits(mag, m, e);
  Wide q;
  bool half_up;
  if (!Scaled(m, e, p, q, half_up)) return false;
  if (q >= kPow10U[kMaxU64Digits] - 1) return false;
  n = static_cast<std::uint64_t>(q) + (half_up ? 1 : 0);
  return true;
}

// mag (> 0) to d + 1 significant digits (d <= 17), half away from zero:
// n in [10^d, 10^(d+1)) times 10^(e10 - d).
[[gnu::always_inline]] inline bool Fast_Significant(double mag, int d, std::uint64_t& n, int& e10) {
  std::uint64_t m;
  int e;
  Odd_Bits(mag, m, e);
  const int exp2 = 63 - std::countl_zero(m) + e;  // floor(log2(mag))
  e10 = (exp2 * 78913) >> 18;                     // floor(exp2 * log10(2)), at most one below
  Wide q;
  bool half_up;
  if (!Scaled(m, e, e10 - d, q, half_up)) return false;
  if (q >= kPow10U[d + 1]) {
    // One digit too many: floor(q / 10) is the floor at the next place, and
    // its remainder is at least one half exactly when q's last digit is 5 or more.
    half_up = static_cast<std::uint64_t>(q % 10) >= 5;
    q /= 10;
    ++e10;
  }
  if (q >= kPow10U[d + 1] || q < kPow10U[d]) return false;
  n = static_cast<std::uint64_t>(q) + (half_up ? 1 : 0);
  if (n == kPow10U[d + 1]) {
    n = kPow10U[d];
    ++e10;
  }
  return true;
}

constexpr int kPlotDecimals = 7;  // the plot's real field, 15 columns with 7 decimals

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the lowest `count` digits of n backwards, ending before p; n keeps
// the higher digits. Returns the new start. Two digits a step, in 32 bits
// once n fits them.
[[gnu::always_inline]] inline char* Digits_Back(char* p, std::uint64_t& n, int count) {
  std::uint64_t v = n;
  while (count >= 2 && (v >> 32) != 0) {
    const auto r = static_cast<unsigned>(v % 100);
    v /= 100;
    p -= 2;
    p[0] = kDigitPairs[2 * r];
    p[1] = kDigitPairs[2 * r + 1];
    count -= 2;
  }
  if ((v >> 32) != 0) {
    if (count == 1) {
      *--p = static_cast<char>('0' + v % 10);
      v /= 10;
    }
    n = v;
    return p;
  }
  auto u = static_cast<std::uint32_t>(v);
  while (count >= 2) {
    const std::uint32_t r = u % 100;
    u /= 100;
    p -= 2;
    p[0] = kDigitPairs[2 * r];
    p[1] = kDigitPairs[2 * r + 1];
    count -= 2;
  }
  if (count == 1) {
    *--p = static_cast<char>('0' + u % 10);
    u /= 10;
  }
  n = u;
  return p;
}

void Fill(char* out, int n, char c) {
  for (int i = 0; i < n; ++i) out[i] = c;
}

// Blanks in the first n of the w columns at out, before the text is written
// from the right end: the first 8 columns at once where the field has them.
[[gnu::always_inline]] inline void Blank_Lead(char* out, int w, int n) {
  int i = 0;
  if (w >= 8) {
    std::memcpy(out, "        ", 8);
    i = 8;
  }
  for (; i < n; ++i) out[i] = ' ';
}

// The text t right-justified in w columns, asterisks when it does not fit.
void Put_Justified(char* out, int w, std::string_view t) {
  const int len = static_cast<int>(t.size());
  if (len > w) {
    Fill(out, w, '*');
    return;
  }
  Fill(out, w - len, ' ');
  for (int i = 0; i < len; ++i) out[w - len + i] = t[i];
}

void Copy_Field(char* out, const std::string& s) {
  for (std::size_t i = 0; i < s.size(); ++i) out[i] = s[i];
}

// The magnitude band of the real field of w >= 1 columns: which form writes
// the value (x, with tiny values set to 0) in the w - 1 columns after the blank.
struct RealBand {
  enum Kind { NotANumber, Blank, Fixed, Sci } kind;
  double x;
  int d;
};

RealBand Real_Band(double x, int w) {
  if (std::isnan(x)) return {RealBand::NotANumber, x, 0};
  const double a = std::fabs(x);
  if (a < 1e-12) x = 0.0;
  if (w - 1 <= 0) return {RealBand::Blank, x, 0};
  if (x == 0.0 || a < 1e-25) return {RealBand::Fixed, 0.0, w - 8};
  if (a > Pow10(w - 3) - 1.0) return {RealBand::Sci, x, w - 8};
  if (a > 1000.0) return {RealBand::Fixed, x, 0};
  if (a > Pow10(9 - w)) return {RealBand::Fixed, x, w - 6};
  if (a >= Pow10(7 - w)) return {RealBand::Fixed, x, w - 5};
  return {RealBand::Sci, x, w - 8};
}

constexpr std::string_view kNotANumber = "  Not-a-Number";

// The not-a-number text of the real field in w columns.
void Put_Not_A_Number(char* out, int w) {
  const int n = static_cast<int>(kNotANumber.size());
  if (w <= n) {
    for (int i = 0; i < w; ++i) out[i] = kNotANumber[i];
    return;
  }
  Put_Justified(out, w, kNotANumber);
}

}  // namespace

void Put_Fixed(char* out, double x, int w, int d, char sep) {
  if (d < 0) d = 0;
  if (!std::isfinite(x)) return Put_Justified(out, w, Non_Finite_View(x));
  const double mag = std::fabs(x);
  std::uint64_t n = 0;
  if (mag != 0.0 && !Fast_Rounded(mag, -d, n)) return Copy_Field(out, Fixed_Text(x, w, d, sep));
  const bool neg = x < 0;
  const int digits = n == 0 ? 0 : Digit_Count(n);
  const int int_digits = digits > d ? digits - d : 0;
  const int before_zero = (neg ? 1 : 0) + int_digits + 1 + d;
  // The single 0 before the point when the value is below 1 and there is room.
  const bool zero = int_digits == 0 && before_zero < w;
  const int len = before_zero + (zero ? 1 : 0);
  if (len > w) return Fill(out, w, '*');
  Blank_Lead(out, w, w - len);
  char* p = Digits_Back(out + w, n, d);
  *--p = sep;
  if (int_digits > 0) p = Digits_Back(p, n, int_digits);
  if (zero) *--p = '0';
  if (neg) *--p = '-';
}

void Put_Sci(char* out, double x, int w, int d, char sep) {
  if (d < 0) d = 0;
  if (!std::isfinite(x)) return Put_Justified(out, w, Non_Finite_View(x));
  const double mag = std::fabs(x);
  std::uint64_t n = 0;
  int e = 0;
  if (mag != 0.0 && (d > 17 || !Fast_Significant(mag, d, n, e))) {
    return Copy_Field(out, Sci_Text(x, w, d, sep));
  }
  const bool neg = x < 0;
  const int ae = e < 0 ? -e : e;
  const int len = (neg ? 1 : 0) + 2 + d + (ae <= 99 ? 1 : 0) + 1 + (ae > 99 ? 3 : 2);
  if (len > w) return Fill(out, w, '*');
  Blank_Lead(out, w, w - len);
  char* p = out + w;
  if (ae > 99) {
    p -= 3;
    p[0] = static_cast<char>('0' + ae / 100);
    p[1] = kDigitPairs[2 * (ae % 100)];
    p[2] = kDigitPairs[2 * (ae % 100) + 1];
  } else {
    p -= 2;
    p[0] = kDigitPairs[2 * ae];
    p[1] = kDigitPairs[2 * ae + 1];
  }
  *--p = e < 0 ? '-' : '+';
  if (ae <= 99) *--p = 'E';
  if (d == kPlotDecimals) {
    // The plot's field: its 8 digits in 32 bits, in fixed steps.
    const auto u = static_cast<std::uint32_t>(n);
    const std::uint32_t hi = u / 10000, lo = u - hi * 10000;
    const std::uint32_t h1 = hi / 100, h2 = hi - h1 * 100;
    const std::uint32_t l1 = lo / 100, l2 = lo - l1 * 100;
    p -= 9;
    p[0] = static_cast<char>('0' + h1 / 10);
    p[1] = sep;
    p[2] = static_cast<char>('0' + h1 % 10);
    for (int i = 0; i < 2; ++i) {
      p[3 + i] = kDigitPairs[2 * h2 + i];
      p[5 + i] = kDigitPairs[2 * l1 + i];
      p[7 + i] = kDigitPairs[2 * l2 + i];
    }
  } else {
    p = Digits_Back(p, n, d);
    *--p = sep;
    *--p = static_cast<char>('0' + n);  // the one digit left (0 for zero)
  }
  if (neg) *--p = '-';
}

void Put_Real_Field(char* out, double x, int w, char sep) {
  const RealBand b = Real_Band(x, w);
  switch (b.kind) {
    case RealBand::NotANumber:
      return Put_Not_A_Number(out, w);
    case RealBand::Blank:
      out[0] = ' ';
      return;
    case RealBand::Fixed:
      out[0] = ' ';
      return Put_Fixed(out + 1, b.x, w - 1, b.d, sep);
    case RealBand::Sci:
      out[0] = ' ';
      return Put_Sci(out + 1, b.x, w - 1, b.d, sep);
  }
}

int Put_Int(char* out, long long v, int w) {
  const bool neg = v < 0;
  std::uint64_t m = neg ? 0ULL - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  const int len = (m == 0 ? 1 : Digit_Count(m)) + (neg ? 1 : 0);
  const int field = w > 0 ? w : len;
  if (len > field) {
    Fill(out, field, '*');
    return field;
  }
  Blank_Lead(out, field, field - len);
  char* p = out + field;
  if (m == 0) {
    *--p = '0';
  } else {
    p = Digits_Back(p, m, len - (neg ? 1 : 0));
  }
  if (neg) *--p = '-';
  return field;
}

std::string Format_Fixed(double x, int w, int d, char sep) {
  if (w < 1 || w > kMaxFieldWidth) return Fixed_Text(x, w, d, sep);
  char buf[kMaxFieldWidth];
  Put_Fixed(buf, x, w, d, sep);
  return std::string(buf, w);
}

std::string Format_Sci(double x, int w, int d, char sep) {
  if (w < 1 || w > kMaxFieldWidth) return Sci_Text(x, w, d, sep);
  char buf[kMaxFieldWidth];
  Put_Sci(buf, x, w, d, sep);
  return std::string(buf, w);
}

std::string Format_Sci_Lettered(double x, int w, int d, char sep) {
  return Sci_Text(x, w, d, sep, 0, true);
}

std::string Format_Int(long long v, int w) {
  if (w > kMaxFieldWidth) return std::string(w - kMaxFieldWidth, ' ') + Format_Int(v, kMaxFieldWidth);
  char buf[kMaxFieldWidth];
  return std::string(buf, Put_Int(buf, v, w));
}

std::string Format_Real_Field(double x, int w, char sep) {
  if (w <= 0) return std::string();
  if (w > kMaxFieldWidth) return Exact_Real_Field(x, w, sep);
  char buf[kMaxFieldWidth];
  Put_Real_Field(buf, x, w, sep);
  return std::string(buf, w);
}

std::string Exact_Fixed(double x, int w, int d, char sep) {
  return Fixed_Text(x, w, d, sep);
}

std::string Exact_Sci(double x, int w, int d, char sep) {
  return Sci_Text(x, w, d, sep);
}

std::string Exact_Real_Field(double x, int w, char sep) {
  if (w <= 0) return std::string();
  const RealBand b = Real_Band(x, w);
  switch (b.kind) {
    case RealBand::NotANumber:
      if (w <= static_cast<int>(kNotANumber.size())) return std::string(kNotANumber.substr(0, w));
      return std::string(w - kNotANumber.size(), ' ') + std::string(kNotANumber);
    case RealBand::Blank:
      return std::string(" ");
    case RealBand::Fixed:
      return Fixed_Text(b.x, w - 1, b.d, sep, 1);
    case RealBand::Sci:
      break;
  }
  return Sci_Text(b.x, w - 1, b.d, sep, 1);
}

}  // namespace tavro
