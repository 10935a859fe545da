// The ends that the iteration's rules for a pass's rounding decide, each held
// by a deck (rule_ends/) whose end moves where the rule's share is halved or
// doubled: the figure of the series row or the head, or the iterations a
// case takes. Which answer a pass keeps (the solve's own, or the one its
// measure corrected onto the rows' solution), which pass is measured before
// its change meets the tolerance, and how near the rows' solution a kept
// answer must lie, all show in the eighth printed digit of a row or in the
// passes of a case at tight tolerances.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host_deck.h"

namespace {

namespace fs = std::filesystem;
using tavro::e2e::HostFolder;
using tavro::e2e::Read_Text;
using tavro::e2e::Record_Numbers;
using tavro::e2e::Report_Figure;

// A printed figure the end holds: field `field` of the `nth` plot record
// labelled `label` (0 from the first), as the plot file prints it.
struct Held {
  const char* label;
  int nth;
  int field;
  const char* printed;
};

struct RuleDeck {
  const char* deck;  // rule_ends/DECK.inp
  int iterations;    // the load case's
  int rows;          // of the length-trial series
  std::vector<Held> held;
};

// The text of the fixture deck rule_ends/DECK.inp.
std::string Rule_Deck_Text(const std::string& deck) {
  return Read_Text(fs::path(TAVRO_SOURCE_DIR) / "tests" / "e2e" / "rule_ends" / (deck + ".inp"));
}

// The message file ends its iterations at `last_line`: no pass `next` follows.
void Expect_Last_Pass(const std::string& msg, const std::string& last_line, int next) {
  EXPECT_NE(msg.find(last_line), std::string::npos) << msg;
  EXPECT_EQ(msg.find("\nIteration " + std::to_string(next) + ","), std::string::npos) << msg;
}

void Expect_Ends(const RuleDeck& d) {
  SCOPED_TRACE(d.deck);
  HostFolder folder("tavro-rule-ends");
  const std::string text = Rule_Deck_Text(d.deck);
  ASSERT_FALSE(text.empty());
  const tavro::e2e::DeckRun run = folder.Run("deck", text);
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_EQ(Report_Figure(run.report, "Number of iterations"), d.iterations);
  EXPECT_EQ(Record_Numbers(run.plot, "Line 12").size(), static_cast<std::size_t>(d.rows));
  for (const Held& h : d.held) {
    const auto records = Record_Numbers(run.plot, h.label);
    ASSERT_LT(static_cast<std::size_t>(h.nth), records.size()) << h.label;
    ASSERT_LT(static_cast<std::size_t>(h.field), records[h.nth].size()) << h.label;
    EXPECT_EQ(records[h.nth][h.field], std::strtod(h.printed, nullptr))
        << h.label << " record " << h.nth << " field " << h.field;
  }
}

// The message file of a fixture deck run by the host.
std::string Messages_Of(const char* deck) {
  HostFolder folder("tavro-rule-ends");
  const std::string text = Rule_Deck_Text(deck);
  if (text.empty()) return {};
  folder.Run("deck", text);
  return Read_Text(folder.Path() / "deck.msg");
}

// A pass that meets the tolerance keeps the solve's answer only where the
// correction its measure found is a small share of the tolerance: up to one
// and a half tolerances without hinges, 0.7 of one with hinges in the
// equations (their acceptance needs two passes in a row, so a kept rounding
// near a tolerance can hold a trial in a cycle). Above it the pass is taken
// corrected and the case goes on from the rows' solution. Each deck's series
// prints a row that moves where the share is halved or doubled.
TEST(IterationRuleEnds, APassThatMeetsTheToleranceKeepsItsAnswerWithinAShareOfIt) {
  const RuleDeck decks[] = {
      // An elastic pile's trials at 1E-8 in: the 5th trial's largest moment
      // comes from a kept pass whose correction lies between 1.5 and 3
      // tolerances: taken corrected.
      {"elastic_trials_soft_clay_1e-8", 47, 10, {{"Line 12", 4, 2, "6.1326699E+06"}}},
      // At 1E-7 in the 17th trial accepts a pass whose correction lies
      // between 0.75 and 1.5 tolerances as it stands.
      {"elastic_trials_clay_1e-7", 30, 19, {{"Line 12", 16, 1, "6.0328865E-01"}}},
      // Elastic-plastic piles: a correction between 0.35 and 0.7 tolerances
      // is kept (the 19th trial at 1E-8 in), one between 0.7 and 1.4 is
      // corrected (the 12 ft trial at 1E-7 in).
      {"hinged_trials_clay_1e-8", 54, 19, {{"Line 12", 18, 2, "-3.6456792E+05"}}},
      {"hinged_trials_soft_clay_1e-7", 46, 19, {{"Line 12", 16, 2, "2.9957603E+05"}}},
  };
  for (const RuleDeck& d : decks) Expect_Ends(d);
}

// Before a case's change meets the tolerance, the first pass from the first
// iteration that may be accepted whose change lies within a thousand
// tolerances and falls by less than a fifth a pass is measured; where its
// correction exceeds a quarter of the tolerance, it and every later pass are
// taken corrected. A reach of 500 or 2,000 tolerances, a stall of 0.4 or 1.6,
// or a share of 0.125 or 0.5 measures another pass or takes another answer:
// the heads, the passes and the trial rows below move.
TEST(IterationRuleEnds, APassWhoseRoundingMayDecideTheChangesIsMeasured) {
  const RuleDeck decks[] = {
      // A 14 ft pile whose head moves 22.55 in at 1E-5 in: its head and the
      // deflection of node 4.
      {"case_of_22.55in_at_the_limit",
       60,
       0,
       {{"Line 10(  1)", 0, 1, "2.2546149E+01"}, {"Line 10(  4)", 0, 1, "2.2363757E+01"}}},
      // The 12 ft trial of an elastic-plastic pile at 1E-7 in, as a load case.
      {"hinged_12ft_trial_1e-7", 52, 0, {{"Line 10(  1)", 0, 1, "9.7228525E+00"}}},
      // The 9 ft trial of a series at 1E-6 in, and an elastic-plastic pile's
      // 18 ft trial at 1E-6 in.
      {"trials_with_a_9ft_trial", 31, 18, {{"Line 12", 17, 1, "3.4775848E+00"}}},
      {"hinged_trials_1e-6", 29, 18, {{"Line 12", 16, 1, "1.7268984E+00"}}},
  };
  for (const RuleDeck& d : decks) Expect_Ends(d);
}

// An answer is kept as the solve gave it only within the printed digits
// (2E-7 of its largest deflection) less the report's own rounding of a
// printed value (5E-8): a kept answer then prints the rows' solution. With
// half or twice that rounding allowed, or the printed digits halved or
// doubled, these trials keep another answer and their rows print other
// digits. The 9 ft trial of an elastic-plastic pile at 1E-7 in prints the
// head shear of its equations (1985.93986 lb) only so: a kept answer within
// half the share prints 1985.9388 lb.
TEST(IterationRuleEnds, AKeptAnswerPrintsItsRowsSolution) {
  const RuleDeck decks[] = {
      {"hinged_9ft_trial_1e-7", 36, 0, {{"Line 10(  1)", 0, 4, "1.9859399E+03"}}},
      {"trials_under_thrust",
       25,
       14,
       {{"Line 12", 12, 1, "1.1971939E+00"}, {"Line 12", 12, 2, "3.6237360E+06"}}},
      {"trials_in_two_clays",
       24,
       15,
       {{"Line 12", 13, 1, "2.9814140E+00"}, {"Line 12", 13, 2, "5.9672581E+05"}}},
  };
  for (const RuleDeck& d : decks) Expect_Ends(d);
}

// A hinged pile under thrust whose accepted answer kinks past small slopes
// (0.5 rad) is solved again from its thrust-free solution: under 190.9 kips,
// pushed 2.9 in with 971 kip-in at its head, the answer kinks by between 0.5
// and 1 rad, and the pile bends 0.031 rad at its head from the thrust-free
// start. Taken as it stands, the kinked answer reads as beyond the buckling
// load.
TEST(IterationRuleEnds, AKinkedAnswerPastSmallSlopesIsSolvedAgain) {
  Expect_Ends(
      {"hinged_pile_under_thrust_pushed_2.9in",
       17,
       0,
       {{"Line 10(  1)", 0, 2, "-3.0622176E-02"}, {"Line 10(  1)", 0, 3, "9.7131200E+05"}}});
}

// A case that reaches its iterations limit with soft clay near its
// small-deflection limit is solved once more from its start where its last
// change lies within ten times the largest limit deflection of its nodes
// (a cycle at the limit; a change far above it is a collapse). An
// elastic-plastic pile in soft clay allowed 30 iterations ends its first
// attempt 5 to 10 times that deflection apart: it is solved once more, then
// every pass refined with its own second attempt, four attempts of 30
// passes, and it has no solution. A shaft in two soft clays at 1E-8 in ends
// its first attempt 10 to 20 times that deflection apart: it is solved once
// more with every pass refined only, two attempts of 1,000 passes.
TEST(IterationRuleEnds, ACaseAtItsLimitNearSoftClaysLimitIsSolvedOnceMore) {
  const struct {
    const char* deck;
    int passes;
    int again;  // attempts solved once more from the start
  } cases[] = {
      {"hinged_soft_clay_30_iterations", 120, 2},
      {"shaft_in_two_soft_clays_at_the_limit_1e-8", 2000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deck);
    const std::string msg = Messages_Of(c.deck);
    ASSERT_FALSE(msg.empty());
    int passes = 0, again = 0;
    for (const std::string& l : tavro::e2e::Lines_Of(msg)) {
      if (l.rfind("Iteration ", 0) == 0) ++passes;
      if (l.rfind(
              "The iterations limit was reached with soft clay near its small-deflection limit:",
              0) == 0) {
        ++again;
      }
    }
    EXPECT_EQ(passes, c.passes) << msg;
    EXPECT_EQ(again, c.again) << msg;
  }
}

// A plastic set standing unsettled ends the case after three passes in a row
// within the tolerance or ten passes whatever their change: an
// elastic-plastic pile under 91.7 kips ends so at iteration 106 (at 53 with
// five passes, at 116 with twenty), naming the largest violation, at node 30.
TEST(IterationRuleEnds, APlasticSetStandingUnsettledEndsTheCase) {
  HostFolder folder("tavro-rule-ends");
  const std::string text = Rule_Deck_Text("hinged_plastic_set_unsettled");
  ASSERT_FALSE(text.empty());
  const tavro::e2e::DeckRun run = folder.Run("deck", text);
  EXPECT_NE(run.report.find("The plastic set of the elastic-plastic nodes did not settle: up to "
                            "iteration 106\n"),
            std::string::npos)
      << run.report;
  EXPECT_NE(run.report.find("At node 30 the elastic moment of 3.8894E+05 in-lb passes the\n"),
            std::string::npos);
}

// A case whose smallest change has not fallen for 25 passes is measured for
// its rounding; where that rounding is a tenth of the smallest change or
// more, every later pass is refined, and the message file names the pass.
// The 6 ft trial of an elastic pile at 1E-7 in is refined from iteration 57
// (from 44 with 12 passes, from 82 with 50); the 10th trial of a shaft in
// two soft clays at 1E-8 in from 62 (from 61 with 12), its rounding between
// a tenth and a fifth of its smallest change (none where a fifth is needed).
// An elastic pile in soft clay at 1E-9 in, whose rounding lies between a
// twentieth and a tenth of its smallest change, goes on unrefined (with a
// twentieth, it is refined from iteration 517).
TEST(IterationRuleEnds, ACaseWhoseSmallestChangeStandsIsRefinedWhereItsRoundingDecides) {
  const struct {
    const char* deck;
    const char* line;  // the pass named, nullptr where none is refined
  } cases[] = {
      {"elastic_trials_clay_1e-7",
       "The rounding of the solve decides the changes of load case number 1, trial length 19, "
       "from iteration 57: every later pass is refined."},
      {"soft_clay_trials_stalled_1e-8",
       "The rounding of the solve decides the changes of load case number 1, trial length 10, "
       "from iteration 62: every later pass is refined."},
      {"elastic_pile_soft_clay_1e-9", nullptr},
      // Its 17th trial, solved again from its start for the soft clay's
      // limit, is refined from the same pass in both attempts: said once.
      {"prestressed_trials_switching_in_two_attempts_1e-8",
       "The rounding of the solve decides the changes of load case number 1, trial length 17, "
       "from iteration 567: every later pass is refined."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deck);
    const std::string msg = Messages_Of(c.deck);
    ASSERT_FALSE(msg.empty());
    int refined = 0;
    bool named = false;
    for (const std::string& l : tavro::e2e::Lines_Of(msg)) {
      if (l.rfind("The rounding of the solve decides the changes", 0) == 0) ++refined;
      if (c.line != nullptr && l == c.line) named = true;
    }
    EXPECT_EQ(named, c.line != nullptr) << msg;
    EXPECT_EQ(refined, c.line != nullptr ? 1 : 0) << msg;
  }
}

// The band's solve of each row's rounding, 2^-102 of its largest term (four
// times what a term formed in twice double precision carries), is held to
// the printed digits. Two overloaded 12 in prestressed piles, every pass
// refined: in soft clay the refined answer of iteration 8 lies within that
// share of its rows' rounding no longer, so the pass goes on past the limit
// as solved and the case ends at the deflection limit at iteration 11 (with
// half the share the answer is kept, and the answer of iteration 9 ends
// beyond the buckling load); in very stiff clay iteration 10 holds its
// digits and 11 ends at the limit (with twice the share the digits of 10
// are lost past the limit and the end comes a pass early).
TEST(IterationRuleEnds, APassHoldsItsDigitsWithinTheRoundingOfItsTerms) {
  struct Case {
    const char* deck;
    const char* last_line;
    const char* head;
  };
  const Case cases[] = {
      {"prestressed_12in_overloaded_soft_clay",
       "\nIteration 11,   Y(top) =  6.4924E+31, dYmax =  6.5406E+31 at node 47",
       "The computed deflection of the pile head is   6.4924E+31 in"},
      {"prestressed_12in_overloaded_very_stiff_clay",
       "\nIteration 11,   Y(top) = -2.4055E+03, dYmax =  4.7958E+15 at node 2",
       "The computed deflection of the pile head is  -2.4055E+03 in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    HostFolder folder("tavro-rule-ends");
    const std::string text = Rule_Deck_Text(c.deck);
    ASSERT_FALSE(text.empty());
    const tavro::e2e::DeckRun run = folder.Run("deck", text);
    EXPECT_NE(run.report.find("**** Runtime Error No. 9 ****"), std::string::npos) << run.report;
    EXPECT_NE(run.report.find(c.head), std::string::npos) << run.report;
    const std::string msg = Read_Text(folder.Path() / "deck.msg");
    Expect_Last_Pass(msg, c.last_line, 12);
  }
}

// A head moment past its section's capacity takes every pass refined: the
// refinement goes on while each correction is at most half the one before,
// until one falls to 1E-15 of the largest deflection; where they stop
// shrinking, the minimal-residual corrections (each solved to 1E-10 of the
// factors' correction) go on only where what they leave lies above 1E-7 of
// it. A 12 in pile pulled in soft clay loses its digits at iteration 9 with
// 8.3804E-05 in still to come (held to a quarter a step, the refinement takes
// that pass and the case runs on to a head of -2.1129E+10 in at 10). A 16 in
// pile pulled loses them at 22 by the rounding of its rows, 2.5859E-04 in
// (with half the share the minimal-residual corrections go on and leave
// 5.0654E-06 in; held to a quarter, the change of iteration 22 is
// 1.9187E-04 in). A 24 in pile pulled loses them at 8 (with twice the share
// the pass is taken and the case ends at the deflection limit at 11). A 36 in
// shaft under thrust at 1E-6 in ends beyond the buckling load at iteration 57
// (refined to 5E-16, its changes stay above the tolerance to 71). Two 12 in
// piles under thrust run away to the deflection limit at iteration 11, their
// heads those of the minimal-residual corrections: -4.6066E+35 in (solved to
// 2E-10, -4.6004E+35 in) and 4.4489E+37 in (solved to 5E-11, -1.7837E+40 in).
TEST(IterationRuleEnds, AnOverloadedHeadEndsWhereTheRefinementOfItsPassesStops) {
  struct Case {
    const char* deck;
    const char* end;        // the report's
    const char* last_line;  // the case's last iteration line
    int next;               // the iteration that follows it
  };
  const Case cases[] = {
      {"prestressed_12in_overloaded_pulled_soft_clay",
       "still moves by 8.3804E-05 in at node 1 against its largest deflection of\n1.6751E+01 in.",
       "\nIteration 9,    Y(top) =  1.6732E+01, dYmax =  4.0990E-02 at node 8, Delta dYmax =  "
       "2.0169E-02\n",
       10},
      {"prestressed_16in_overloaded_pulled_soft_clay",
       "still moves by 2.5859E-04 in at node 1 against its largest deflection of\n7.7224E+01 in.",
       "\nIteration 22,   Y(top) =  7.7224E+01, dYmax =  1.9191E-04 at node 2, Delta dYmax =  "
       "8.3761E-06\n",
       23},
      {"shaft_36in_overloaded_under_thrust_1e-6",
       "The solution of load case 1 lies beyond the buckling load of the pile.",
       "\nIteration 57,   Y(top) = -1.7249E+01, dYmax =  8.7918E-07 at node 75, Delta dYmax =  "
       "1.0768E-06\n",
       58},
      {"prestressed_24in_overloaded_pulled_soft_clay",
       "still moves by 2.9151E-02 in at node 1 against its largest deflection of\n8.5054E+01 in.",
       "\nIteration 8,    Y(top) =  8.5057E+01, dYmax =  3.0266E-02 at node 5, Delta dYmax =  "
       "7.2339E-02\n",
       9},
      {"prestressed_12in_head_moment_1.132e6_under_thrust_1e-6",
       "The computed deflection of the pile head is  -4.6066E+35 in",
       "\nIteration 11,   Y(top) = -4.6066E+35, dYmax =  4.6204E+35 at node 2, Delta dYmax =  "
       "4.6066E+35\n",
       12},
      {"prestressed_12in_head_moment_3.987e6_under_thrust",
       "The computed deflection of the pile head is   4.4489E+37 in",
       "\nIteration 11,   Y(top) =  4.4489E+37, dYmax =  8.3490E+40 at node 2, Delta dYmax =  "
       "8.3490E+40\n",
       12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    HostFolder folder("tavro-rule-ends");
    const std::string text = Rule_Deck_Text(c.deck);
    ASSERT_FALSE(text.empty());
    const tavro::e2e::DeckRun run = folder.Run("deck", text);
    EXPECT_NE(run.report.find(c.end), std::string::npos) << run.report;
    const std::string msg = Read_Text(folder.Path() / "deck.msg");
    Expect_Last_Pass(msg, c.last_line, c.next);
  }
}

}  // namespace
