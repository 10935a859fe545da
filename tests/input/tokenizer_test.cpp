/*
 * Checks how text becomes numbers, words and keyword lines, and what a failed read records. The
 * NumberForms tests hand strings straight to the two parsers; the TokenizerTest ones put text in
 * place with Use_Input and read it back. Successive reads move on through the same input, so their
 * order within a test is part of what is tested. A failure is looked for in the returned bool, in
 * RunState.ErrorStatus and in the report or message text.
 */
#include "input/tokenizer.h"

#include <cmath>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "input_test_support.h"

namespace tavro {
namespace {

using test::InputTest;

TEST(NumberForms, AcceptsDecimalIntegersAndReals) {
  struct Case {
    const char* text;
    double value;
  };
  // The exponent letter may be e, E, d or D, the last two as in Fortran: 2d2 is 200 and -3.0D+1 is
  // -30. Digits on one side of the point are enough.
  const Case cases[] = {
      {"0", 0},          {"12", 12},       {"-3", -3},        {"+4", 4},
      {"2.5", 2.5},      {"-.5", -0.5},    {"7.", 7},         {"1e3", 1000},
      {"1.5E-2", 0.015}, {"2d2", 200},     {"-3.0D+1", -30},  {"1E+300", 1e300},
  };
  for (const Case& c : cases) {
    // No case expects -999, so a parser that returned true without storing a result would fail.
    double v = -999;
    EXPECT_TRUE(Parse_Real_Token(c.text, v)) << c.text;
    EXPECT_DOUBLE_EQ(v, c.value) << c.text;
  }
}

TEST(NumberForms, RefusesNonDecimalOrNonFiniteReals) {
  // The C function strtod takes nan, inf and 0x1p3; here they are refused. 1e400 is above the
  // largest double (about 1.8e308) and 1e-400 below the smallest (about 4.9e-324), and neither may
  // turn into infinity or 0.
  const char* bad[] = {"nan", "NaN", "inf", "-Infinity", "0x1p3", "1e", "1e+", ".", "-",
                       "1.2.3", "12a", "a12", "1e400", "--1", "1,5", "e5", "1e-400"};
  for (const char* t : bad) {
    double v = 42;
    EXPECT_FALSE(Parse_Real_Token(t, v)) << t;
    EXPECT_EQ(v, 42) << t;
  }
}

TEST(NumberForms, IntegersMustBeWholeAndWithin32Bits) {
  int v = 0;
  EXPECT_TRUE(Parse_Int_Token("2147483647", v));
  EXPECT_EQ(v, 2147483647);
  EXPECT_TRUE(Parse_Int_Token("-2147483648", v));
  // Written as a difference because 2147483648 does not fit an int literal.
  EXPECT_EQ(v, -2147483647 - 1);
  EXPECT_TRUE(Parse_Int_Token("+7", v));
  EXPECT_EQ(v, 7);
  // The first two lie one step outside the 32-bit range, and the third overflows 64 bits as well.
  // A refused token must leave v at 5.
  for (const char* t : {"2147483648", "-2147483649", "99999999999999999999", "1.0", "1e2", "",
                        "+", "3x", "0x10"}) {
    v = 5;
    EXPECT_FALSE(Parse_Int_Token(t, v)) << t;
    EXPECT_EQ(v, 5) << t;
  }
}

class TokenizerTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    Set_Input_Section("TEST SECTION");
  }
};

TEST_F(TokenizerTest, ValuesAreSeparatedByBlanksCommasAndTabs) {
  // The blank and two commas after 2.5 act as one separator, not as an empty value, so c gets 3.
  Use_Input("1, 2.5 ,,3\t4e1\n");
  int a = 0;
  double b = 0, c = 0, d = 0;
  ASSERT_TRUE(Read_Values(a, b, c, d));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2.5);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(d, 40);
}

TEST_F(TokenizerTest, EveryReadStartsOnANewLineAndLeftoversAreIgnored) {
  Use_Input("1 2 3 99 98\n4\n5 6\n");
  int a = 0, b = 0, c = 0, d = 0, e = 0;
  ASSERT_TRUE(Read_Values(a, b, c));
  ASSERT_TRUE(Read_Values(d));  // 99 and 98 are not taken
  ASSERT_TRUE(Read_Values(e));
  EXPECT_EQ(a + b + c, 6);
  EXPECT_EQ(d, 4);
  EXPECT_EQ(e, 5);
  EXPECT_FALSE(Failed());
}

TEST_F(TokenizerTest, AReadNeedingMoreValuesGoesOnToTheNextLines) {
  Use_Input("1 2\n\n   \n3\n4 5\n");
  int a = 0, b = 0, c = 0, d = 0;
  ASSERT_TRUE(Read_Values(a, b, c, d));
  EXPECT_EQ(c, 3);
  EXPECT_EQ(d, 4);
  int e = 0;
  EXPECT_FALSE(Read_Values(e));  // "5" was left over on the line of 4: the file has ended
  EXPECT_EQ(RunState.ErrorStatus, 191);
}

TEST_F(TokenizerTest, WindowsLineEndsAreAccepted) {
  Use_Input("12\r\nEND\r\n");
  int a = 0;
  ASSERT_TRUE(Read_Values(a));
  EXPECT_EQ(a, 12);
  KeywordLine k;
  ASSERT_TRUE(Read_Keyword_Line(k));
  EXPECT_TRUE(k == "END");
}

TEST_F(TokenizerTest, KeywordLinesArePaddedOrCutTo256Characters) {
  const std::string longline = std::string(300, 'x') + "\n";
  Use_Input("  OPTIONS  \n" + longline + "last");
  KeywordLine k;
  ASSERT_TRUE(Read_Keyword_Line(k));
  // The input has two blanks after OPTIONS; the third one expected here is padding.
  EXPECT_EQ(k.Full().substr(0, 12), "  OPTIONS   ");
  EXPECT_EQ(k.Trimmed(), "  OPTIONS");
  ASSERT_TRUE(Read_Keyword_Line(k));
  // The 44 characters past 256 are dropped, not kept for the next read, which returns "last".
  EXPECT_EQ(k.Full(), std::string(256, 'x'));
  ASSERT_TRUE(Read_Keyword_Line(k));  // last line without a line end
  EXPECT_TRUE(k == "last");
  EXPECT_FALSE(Read_Keyword_Line(k));
  EXPECT_FALSE(Failed());  // a keyword read records nothing at the end of the file
}

TEST_F(TokenizerTest, WordsEndAtBlankOrCommaOrAreQuoted) {
  struct Case {
    const char* line;
    const char* word;
  };
  const Case cases[] = {
      {"AASHTO extra\n", "AASHTO"},
      {"ACI318,x\n", "ACI318"},
      {"'Euro code2' x\n", "Euro code2"},
      {"\"it''s\"\n", "it''s"},
      {"'it''s'\n", "it's"},
      {"\n  Eurocode2\n", "Eurocode2"},
      {"'unterminated\n", "unterminated"},
  };
  for (const Case& c : cases) {
    Use_Input(c.line);
    std::string w;
    ASSERT_TRUE(Read_Word_Text(w)) << c.line;
    EXPECT_EQ(w, c.word) << c.line;
  }
  Use_Input("ABCDEFGHIJKLMNOP\n");
  FixedText<11> word;
  ASSERT_TRUE(Read_Word(word));
  EXPECT_EQ(word.Full(), "ABCDEFGHIJK");
}

TEST_F(TokenizerTest, AnUnreadableNumberIsError91QuotingTheLine) {
  Use_Input("1 2 x3\n");
  int a = 0, b = 0, c = 0;
  EXPECT_FALSE(Read_Values(a, b, c));
  // The status is the error number plus 100: error 91 is stored as 191.
  EXPECT_EQ(RunState.ErrorStatus, 191);
  // Values ahead of the bad token are already stored, so a failed read can leave its arguments
  // partly filled.
  EXPECT_EQ(b, 2);
  const std::string rep = Report_Text();
  EXPECT_NE(rep.find("Input Data Error No. 91"), std::string::npos);
  EXPECT_NE(rep.find("TEST SECTION"), std::string::npos);
  EXPECT_NE(rep.find("1 2 x3"), std::string::npos);
}

TEST_F(TokenizerTest, ARealWhereAnIntegerBelongsIsError91) {
  Use_Input("2.5\n");
  int a = 0;
  EXPECT_FALSE(Read_Values(a));
  EXPECT_EQ(RunState.ErrorStatus, 191);
}

TEST_F(TokenizerTest, EndOfFileInsideAReadIsError91NamingTheSection) {
  Use_Input("1 2\n");
  double a = 0, b = 0, c = 0;
  EXPECT_FALSE(Read_Values(a, b, c));
  EXPECT_EQ(RunState.ErrorStatus, 191);
  const std::string msg = RunMsg_Text();
  EXPECT_NE(msg.find("TEST SECTION"), std::string::npos);
  EXPECT_NE(msg.find("end of file"), std::string::npos);
}

TEST_F(TokenizerTest, EndOfFileInATextLineIsError91) {
  // Read_Keyword_Line only returns false at the end of the file; Read_Text_Line also records an
  // error.
  Use_Input("");
  KeywordLine k;
  EXPECT_FALSE(Read_Text_Line(k));
  EXPECT_EQ(RunState.ErrorStatus, 191);
}

TEST_F(TokenizerTest, CountAndValueChecksRecord90And93) {
  // The limit itself is allowed: 40 of 40 passes and 41 fails.
  EXPECT_TRUE(Count_Within(40, 40, "soil layers"));
  EXPECT_FALSE(Failed());
  EXPECT_FALSE(Count_Within(41, 40, "soil layers"));
  EXPECT_EQ(RunState.ErrorStatus, 190);
  RunState.ErrorStatus = 0;
  EXPECT_TRUE(Value_Allowed(true, "load type", 3));
  EXPECT_FALSE(Value_Allowed(false, "load type", 7));
  EXPECT_EQ(RunState.ErrorStatus, 193);
  const std::string rep = Report_Text();
  EXPECT_NE(rep.find("41"), std::string::npos);
  EXPECT_NE(rep.find("load type"), std::string::npos);
}

}  // namespace
}  // namespace tavro
