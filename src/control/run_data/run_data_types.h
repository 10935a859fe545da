// Building blocks of the run data: fixed-capacity 1-based arrays and
// blank-padded fixed-length texts. Every record of the run is made of these.
#pragma once

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tavro {

// Raised when an index leaves the capacity of a table. It is a program fault:
// the entry turns it into internal error 999, tests catch it directly.
class IndexFault : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

[[noreturn]] void Index_Fault(const char* what, long index, long low, long high);

// One-dimensional array indexed Lo..Hi (1-based unless stated), bounds-checked.
template <typename T, int Hi, int Lo = 1>
struct Array1 {
  static_assert(Hi >= Lo);
  static constexpr int kLow = Lo;
  static constexpr int kHigh = Hi;
  static constexpr int kSize = Hi - Lo + 1;
  T v[kSize]{};

  T& operator()(int i) {
    if (i < Lo || i > Hi) Index_Fault("Array1", i, Lo, Hi);
    return v[i - Lo];
  }
  const T& operator()(int i) const {
    if (i < Lo || i > Hi) Index_Fault("Array1", i, Lo, Hi);
    return v[i - Lo];
  }
  void Fill(const T& x) { std::fill(v, v + kSize, x); }
  // Sets entries a..b (inclusive) to x.
  void Fill(int a, int b, const T& x) {
    for (int i = a; i <= b; ++i) (*this)(i) = x;
  }
};

// Two-dimensional array (i = 1..N1, j = 1..N2 unless lower bounds are given).
template <typename T, int N1, int N2, int L1 = 1, int L2 = 1>
struct Array2 {
  static constexpr int kSize1 = N1 - L1 + 1;
  static constexpr int kSize2 = N2 - L2 + 1;
  T v[kSize1 * kSize2]{};

  T& operator()(int i, int j) {
    Check(i, j);
    return v[(i - L1) * kSize2 + (j - L2)];
  }
  const T& operator()(int i, int j) const {
    Check(i, j);
    return v[(i - L1) * kSize2 + (j - L2)];
  }
  void Fill(const T& x) { std::fill(v, v + kSize1 * kSize2, x); }

 private:
  static void Check(int i, int j) {
    if (i < L1 || i > N1) Index_Fault("Array2 first index", i, L1, N1);
    if (j < L2 || j > N2) Index_Fault("Array2 second index", j, L2, N2);
  }
};

// Two-dimensional array, 1-based, that keeps the largest indices reached
// through its writable accessor since it was last cleared. Everything outside
// 1..Used1() x 1..Used2() is still zero, so Clear_Used() costs only what a run
// touched and leaves the whole table zero.
template <typename T, int N1, int N2>
struct TrackedArray2 {
  static constexpr int kSize1 = N1;
  static constexpr int kSize2 = N2;
  T v[N1 * N2]{};

  T& operator()(int i, int j) {
    Check(i, j);
    if (i > used1_) used1_ = i;
    if (j > used2_) used2_ = j;
    return v[(i - 1) * N2 + (j - 1)];
  }
  const T& operator()(int i, int j) const {
    Check(i, j);
    return v[(i - 1) * N2 + (j - 1)];
  }
  // Zero over the extent used, and nothing used.
  void Clear_Used() {
    for (int i = 0; i < used1_; ++i) std::fill(v + i * N2, v + i * N2 + used2_, T{});
    used1_ = used2_ = 0;
  }
  // Every entry x; a fill with zero costs only the extent used.
  void Fill(const T& x) {
    const T zero{};
    if (std::memcmp(&x, &zero, sizeof(T)) == 0) {
      Clear_Used();
      return;
    }
    std::fill(v, v + N1 * N2, x);
    used1_ = N1;
    used2_ = N2;
  }
  int Used1() const { return used1_; }
  int Used2() const { return used2_; }

 private:
  static void Check(int i, int j) {
    if (i < 1 || i > N1) Index_Fault("Array2 first index", i, 1, N1);
    if (j < 1 || j > N2) Index_Fault("Array2 second index", j, 1, N2);
  }
  int used1_ = 0;
  int used2_ = 0;
};

// One-dimensional array, 1-based, that lists the entries reached through its
// writable accessor since it was last cleared (at most MaxListed of them;
// beyond that the next clear clears the whole table). Everything not listed
// is still zero, so Clear_Used() costs only what a run touched. Reads that
// must not list an entry go through a const view.
template <typename T, int Hi, int MaxListed>
struct ListedArray1 {
  static constexpr int kHigh = Hi;
  T v[Hi]{};

  T& operator()(int i) {
    Check(i);
    if (!listed_[i - 1]) {
      listed_[i - 1] = true;
      if (num_listed_ < MaxListed) list_[num_listed_] = i;
      ++num_listed_;
    }
    return v[i - 1];
  }
  const T& operator()(int i) const {
    Check(i);
    return v[i - 1];
  }
  // Zero over the entries listed, and nothing listed.
  void Clear_Used() {
    if (num_listed_ > MaxListed) {
      std::fill(v, v + Hi, T{});
      std::fill(listed_, listed_ + Hi, false);
    } else {
      for (int k = 0; k < num_listed_; ++k) {
        v[list_[k] - 1] = T{};
        listed_[list_[k] - 1] = false;
      }
    }
    num_listed_ = 0;
  }
  int Num_Listed() const { return num_listed_; }

 private:
  static void Check(int i) {
    if (i < 1 || i > Hi) Index_Fault("Array1", i, 1, Hi);
  }
  bool listed_[Hi]{};
  int list_[MaxListed]{};
  int num_listed_ = 0;  // entries listed since the last clear (may exceed MaxListed)
};

// Three-dimensional array, 1-based in every index.
template <typename T, int N1, int N2, int N3>
struct Array3 {
  T v[N1 * N2 * N3]{};

  T& operator()(int i, int j, int k) {
    Check(i, j, k);
    return v[((i - 1) * N2 + (j - 1)) * N3 + (k - 1)];
  }
  const T& operator()(int i, int j, int k) const {
    Check(i, j, k);
    return v[((i - 1) * N2 + (j - 1)) * N3 + (k - 1)];
  }
  void Fill(const T& x) { std::fill(v, v + N1 * N2 * N3, x); }

 private:
  static void Check(int i, int j, int k) {
    if (i < 1 || i > N1) Index_Fault("Array3 first index", i, 1, N1);
    if (j < 1 || j > N2) Index_Fault("Array3 second index", j, 1, N2);
    if (k < 1 || k > N3) Index_Fault("Array3 third index", k, 1, N3);
  }
};

// N blanks, what a text that was never set reads as.
template <int N>
struct BlankChars {
  char c[N];
  constexpr BlankChars() : c{} {
    for (char& ch : c) ch = ' ';
  }
};
template <int N>
inline constexpr BlankChars<N> kBlankChars{};

// Text of exactly N characters, padded with blanks. Comparisons ignore
// trailing blanks on both sides, as the input and the criterion names expect.
// A default-constructed text holds zeros and reads as all blanks, so a record
// of texts can start in zeroed storage; the first Set writes the blanks.
template <int N>
struct FixedText {
  static constexpr int kLength = N;
  char c[N];

  constexpr FixedText() : c{} {}
  FixedText(std::string_view s) : FixedText() { Set(s); }  // NOLINT: implicit by design

  void Set(std::string_view s) {
    const std::size_t n = std::min<std::size_t>(s.size(), N);
    std::memcpy(c, s.data(), n);
    std::memset(c + n, ' ', N - n);
  }
  void Clear() { std::memset(c, ' ', N); }
  // All N characters, trailing blanks included.
  std::string_view Full() const {
    if (Never_Set()) return std::string_view(kBlankChars<N>.c, N);
    return std::string_view(c, N);
  }
  // The text without trailing blanks.
  std::string_view Trimmed() const {
    if (Never_Set()) return {};
    int n = N;
    while (n > 0 && c[n - 1] == ' ') --n;
    return std::string_view(c, static_cast<std::size_t>(n));
  }
  bool IsBlank() const { return Trimmed().empty(); }
  std::string Str() const { return std::string(Trimmed()); }

  friend bool operator==(const FixedText& a, std::string_view b) {
    std::string_view t = b;
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return a.Trimmed() == t;
  }
  template <int M>
  friend bool operator==(const FixedText& a, const FixedText<M>& b) {
    return a.Trimmed() == b.Trimmed();
  }

 private:
  // All zeros: the state of zeroed storage (Set pads with blanks, so only a
  // text of N zero characters would look the same).
  bool Never_Set() const {
    for (int i = 0; i < N; ++i) {
      if (c[i] != '\0') return false;
    }
    return true;
  }
};

// Capacities of the run data (fixed; the input reader refuses counts beyond them).
inline constexpr int kMaxIncrements = 500;        // pile increments N
inline constexpr int kMaxNodes = kMaxIncrements + 1;
inline constexpr int kNodeSlots = 508;            // slots of each node array
inline constexpr int kNodeResultSlots = 505;      // nodes kept per load case
inline constexpr int kMaxLayers = 40;             // soil layers
inline constexpr int kMaxLayerPoints = 2 * kMaxLayers;  // two property points a layer
inline constexpr int kMaxSections = 20;           // pile sections
inline constexpr int kMaxThrusts = 100;           // axial thrusts per M-phi table
inline constexpr int kMaxCurvePoints = 150;       // curve points per thrust
inline constexpr int kMaxResultCases = 100;       // load cases kept in the result arrays
inline constexpr int kMaxLoadCaseInput = 204;     // entries of the load-case input tables
inline constexpr int kMaxWarningKinds = 10000;    // warning numbers 1..10000
inline constexpr int kMaxWarningCount = 10000;    // a count stops growing here
inline constexpr int kMaxSoilCriterionCodes = 20; // entries of the criterion name table
inline constexpr int kFileNameLength = 256;       // NAMES.DAT lines and keyword lines

}  // namespace tavro
