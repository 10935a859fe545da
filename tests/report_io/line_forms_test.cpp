// The value line and its relatives: "= " in columns 56-57 whatever the label,
// the value from column 58, the unit after one blank without its trailing
// blanks, no blank after the value when there is no unit; the column tab.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "report_io/file_capture.h"
#include "report_io/line_forms.h"
#include "report_io/report_io.h"

namespace tavro {
namespace {

using testing_io::FileCapture;

// Needs n >= s.size(): the subtraction is unsigned, so a longer s would wrap to a huge count and
// std::string would throw.
std::string Pad(const std::string& s, std::size_t n) {
  return s + std::string(n - s.size(), ' ');
}

struct LineCase {
  const char* name;
  // Held as a callable so that the writing happens only once the loop has opened the report on its
  // temporary path.
  std::function<void()> write;
  std::string expected;
};

TEST(ValueLine, EveryFormPutsItsValueFromColumn58) {
  const std::string label55 = Pad("   Label", 55);
  // The default field is 12 wide: after "= ", 2.5 prints as four blanks and the eight characters
  // of 2.500000.
  const LineCase cases[] = {
      {"real field and a unit", [] { Value_Line("   Label", 2.5, "in  "); },
       label55 + "=     2.500000 in\n"},
      {"no unit: the line ends after the value", [] { Value_Line("   Label", 2.5); },
       label55 + "=     2.500000\n"},
      {"a blank unit counts as none", [] { Value_Line("   Label", 2.5, "   "); },
       label55 + "=     2.500000\n"},
      {"formatted value", [] { Value_Line("   Label", std::string_view("=text"), "m"); },
       label55 + "= =text m\n"},
      {"fixed with 3 decimals", [] { Value_Fixed("   Label", -1.23456, 3, "kN"); },
       label55 + "=       -1.235 kN\n"},
      {"integer in 12 and in 10", [] {
         Value_Int("   Label", 42);
         Value_Int("   Label", 42, 10, "bars");
       },
       label55 + "=           42\n" + label55 + "=         42 bars\n"},
      {"open line closed by the unit", [] {
         // The order matters: the label leaves the line open, Put appends the bare text, and the
         // last call adds the unit and the line end.
         Put_Value_Label("   Label");
         Report().Put("x");
         End_Value_Line("psi");
       },
       label55 + "= x psi\n"},
  };
  for (const LineCase& c : cases) {
    // Made anew for each case: its destructor closes and removes the file, so one name serves them
    // all.
    FileCapture out(Report(), "line_forms");
    c.write();
    EXPECT_EQ(out.Text(), c.expected) << c.name;
  }
}

TEST(ValueLine, LabelOfExactlyOrOverFiftyFiveKeepsItsText) {
  const std::string exact(55, 'a'), longer(60, 'b');
  EXPECT_EQ(Value_Label(exact), exact + "= ");
  // Nothing is cut: with 60 characters the value simply moves right, to column 63.
  EXPECT_EQ(Value_Label(longer), longer + "= ");
  EXPECT_EQ(Value_Label("").size(), 57u);
}

TEST(ValueLine, FollowsTheReportDecimalComma) {
  FileCapture out(Report(), "line_forms_comma");
  Report().SetComma(true);
  Value_Fixed("L", 0.5, 2, "m");
  // Report() is shared between tests, so the decimal point is restored here.
  Report().SetComma(false);
  EXPECT_EQ(out.Text(), Pad("L", 55) + "=         0,50 m\n");
}

TEST(Tab, PadsOrCutsSoTheNextTextStartsAtTheColumn) {
  // The result is one character shorter than the column: 5 for column 6, and empty for column 0.
  EXPECT_EQ(Tab("abc", 6), "abc  ");
  EXPECT_EQ(Tab("abcdefgh", 6), "abcde");
  EXPECT_EQ(Tab("abc", 0), "");
  EXPECT_EQ(Tab("Direction of movement", kValueLabelColumns + 1) + "=     Positive",
            Value_Label("Direction of movement") + "    Positive");
}

}  // namespace
}  // namespace tavro
