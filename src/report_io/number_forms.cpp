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
#include <string>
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

// Unsigned 128-bit integers: a double times or over a power of ten, exactly.
__extension__ typedef unsigned __int128 Wide;

constexpr int kWidePow10Max = 38;  // 10^38 < 2^127

constexpr Wide Wide_Pow10(int k) {
  Wide r = 1;
  for (int i = 0; i < k; ++i) r *= 10;
  return r;
}

constexpr auto kWidePow10 = [] {
  struct {
    Wide v[kWidePow10Max + 1];
  } t{};
  for (int k = 0; k <= kWidePow10Max; ++k) t.v[k] = Wide_Pow10(k);
  return t;
}();

int Bit_Length(Wide x) {
  const auto hi = static_cast<std::uint64_t>(x >> 64), lo = static_cast<std::uint64_t>(x);
  if (hi != 0) return 128 - std::countl_zero(hi);
  return 64 - std::countl_zero(lo);
}

// floor(mag / 10^p) and whether the remainder is at least half of 10^p, in
// integers from the bits of mag (> 0, finite), so no rounding of any kind
// enters. False when the numbers do not fit 128 bits.
bool Scaled_Floor(double mag, int p, Wide& q, bool& half_up) {
  const auto bits = std::bit_cast<std::uint64_t>(mag);
  const int biased = static_cast<int>(bits >> 52);
  std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
  int e = -1074;
  if (biased != 0) {
    m |= std::uint64_t{1} << 52;
    e = biased - 1075;
  }
  // mag = m * 2^e, m odd.
  const int tz = std::countr_zero(m);
  m >>= tz;
  e += tz;
  half_up = false;
  if (p <= 0) {
    if (-p > kWidePow10Max) return false;
    const Wide t = Wide{m} * kWidePow10.v[-p];
    if (Bit_Length(Wide{m}) + Bit_Length(kWidePow10.v[-p]) > 127) return false;
    if (e >= 0) {
      if (Bit_Length(t) + e > 127) return false;
      q = t << e;
      return true;
    }
    const int s = -e;
    if (s >= 128) {
      q = 0;  // t < 2^127 <= 2^(s - 1): below one half
      return true;
    }
    q = t >> s;
    const Wide rem = t & ((Wide{1} << s) - 1);
    half_up = rem >= (Wide{1} << (s - 1));
    return true;
  }
  if (p > kWidePow10Max) return false;
  const Wide ten_p = kWidePow10.v[p];
  Wide num = m, den = ten_p;
  if (e >= 0) {
    if (Bit_Length(num) + e > 127) return false;
    num <<= e;
  } else {
    if (Bit_Length(den) - e > 127) return false;
    den <<= -e;
  }
  q = num / den;
  const Wide rem = num % den;
  half_up = rem >= den - rem;
  return true;
}

// The integer n (< 10^19) times 10^p as digits, trailing zeros dropped.
void From_Integer(std::uint64_t n, int p, Decimal& v) {
  v.n = 0;
  v.exp10 = 0;
  if (n == 0) return;
  char tmp[20];
  int len = 0;
  while (n != 0) {
    tmp[len++] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  for (int i = 0; i < len; ++i) v.d[i] = tmp[len - 1 - i];
  v.n = len;
  v.exp10 = len - 1 + p;
  while (v.n > 0 && v.d[v.n - 1] == '0') --v.n;
}

constexpr std::uint64_t kMaxIntegerDigits = 10'000'000'000'000'000'000ULL;  // 10^19

// mag rounded half away from zero at the place 10^p, when the integers fit.
bool Integer_Rounding(double mag, int p, Decimal& v) {
  Wide q = 0;
  bool half_up = false;
  if (!Scaled_Floor(mag, p, q, half_up)) return false;
  const Wide n = q + (half_up ? 1 : 0);
  if (n >= kMaxIntegerDigits) return false;
  From_Integer(static_cast<std::uint64_t>(n), p, v);
  return true;
}

// mag to d + 1 significant digits, half away from zero: the place of the first
// digit E is guessed from the binary exponent and corrected until
// floor(mag / 10^(E - d)) has d + 1 digits.
bool Integer_Significant(double mag, int d, Decimal& v) {
  if (d + 1 > kWidePow10Max) return false;
  int exp2 = std::ilogb(mag);
  int e10 = (exp2 * 78913) >> 18;  // floor(exp2 * log10(2)), at most one below
  for (int tries = 0; tries < 3; ++tries) {
    Wide q = 0;
    bool half_up = false;
    if (!Scaled_Floor(mag, e10 - d, q, half_up)) return false;
    if (q >= kWidePow10.v[d + 1]) {
      ++e10;
    } else if (q < kWidePow10.v[d]) {
      --e10;
    } else {
      const Wide n = q + (half_up ? 1 : 0);
      if (n >= kMaxIntegerDigits) return false;
      From_Integer(static_cast<std::uint64_t>(n), e10 - d, v);
      return true;
    }
  }
  return false;
}

// The digits of mag >= 0 rounded half away from zero, at the place 10^-d
// (fixed form) or to d + 1 significant digits (scientific form): the same
// result as rounding the exact expansion. Where the integers fit, the rounding
// is done in integers from the bits of the double (every field of the
// system). Otherwise the first dropped digit of the
// correctly rounded digits is that of the exact expansion unless rounding
// carried into it, which leaves only zeros after it; only a dropped tail of
// exactly 5000... can then hide a tie or a 4999... below, and only it takes
// the exact expansion. A carry that reaches the kept digits gives what
// rounding the exact digits up gives.
void Rounded_Decimal(double mag, bool fixed, int d, Decimal& v) {
  v.n = 0;
  v.exp10 = 0;
  if (mag == 0.0) return;
  if (fixed ? Integer_Rounding(mag, -d, v) : Integer_Significant(mag, d, v)) return;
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

std::string Non_Finite_Text(double x) {
  if (std::isnan(x)) return "NaN";
  return x < 0 ? "-Inf" : "Inf";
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

// The scientific text of x with d decimals in w columns, after lead blanks.
std::string Sci_Text(double x, int w, int d, char sep, int lead = 0) {
  if (d < 0) d = 0;
  if (!std::isfinite(x)) return std::string(lead, ' ') + Justify(Non_Finite_Text(x), w);
  Decimal v;
  Rounded_Decimal(std::fabs(x), /*fixed=*/false, d, v);
  const bool neg = x < 0;
  const int e = v.n > 0 ? v.exp10 : 0;
  const int ae = e < 0 ? -e : e;
  const int len = (neg ? 1 : 0) + 2 + d + (ae <= 99 ? 1 : 0) + 1 + (ae > 99 ? 3 : 2);
  return Field_Text(len, w, lead, [&](char* p) {
    if (neg) *p++ = '-';
    *p++ = v.n > 0 ? v.d[0] : '0';
    *p++ = sep;
    for (int i = 1; i <= d; ++i) *p++ = (i < v.n) ? v.d[i] : '0';
    if (ae <= 99) *p++ = 'E';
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

}  // namespace

std::string Format_Fixed(double x, int w, int d, char sep) {
  return Fixed_Text(x, w, d, sep);
}

std::string Format_Sci(double x, int w, int d, char sep) {
  return Sci_Text(x, w, d, sep);
}

std::string Format_Int(long long v, int w) {
  const bool neg = v < 0;
  unsigned long long m = neg ? 0ULL - static_cast<unsigned long long>(v) : v;
  char buf[24];
  int i = sizeof buf;
  buf[--i] = '\0';
  do {
    buf[--i] = static_cast<char>('0' + m % 10);
    m /= 10;
  } while (m != 0);
  if (neg) buf[--i] = '-';
  return Justify(std::string(buf + i), w);
}

std::string Format_Real_Field(double x, int w, char sep) {
  if (w <= 0) return std::string();
  const int iw = w - 1;
  if (std::isnan(x)) {
    const std::string nan_text = "  Not-a-Number";
    const int n = static_cast<int>(nan_text.size());
    if (w <= n) return nan_text.substr(0, w);
    return std::string(w - n, ' ') + nan_text;
  }
  const double a = std::fabs(x);
  if (a < 1e-12) x = 0.0;
  // A field of exactly w columns: a blank, then the form in w - 1 columns
  // (nothing more when w is 1).
  if (iw <= 0) return std::string(" ");
  if (x == 0.0 || a < 1e-25) return Fixed_Text(0.0, iw, w - 8, sep, 1);
  if (a > Pow10(w - 3) - 1.0) return Sci_Text(x, iw, w - 8, sep, 1);
  if (a > 1000.0) return Fixed_Text(x, iw, 0, sep, 1);
  if (a > Pow10(9 - w)) return Fixed_Text(x, iw, w - 6, sep, 1);
  if (a >= Pow10(7 - w)) return Fixed_Text(x, iw, w - 5, sep, 1);
  return Sci_Text(x, iw, w - 8, sep, 1);
}

}  // namespace tavro
