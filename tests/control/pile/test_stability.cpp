// The thrust-past-critical check of a solved case against the closed-form
// critical loads of a stiff pile on uniform linear springs, on ordinary grids
// and on short stiff piles whose bending terms exceed the springs' by 16
// orders and more.
#include <gtest/gtest.h>

#include <cmath>

#include "control/pile_fixture.h"

namespace tavro {
namespace {

using test::Set_Head;
using test::Set_Uniform_Pile;

// A pile much stiffer in bending than its springs buckles as a rigid bar: with
// spring modulus k over the length L, the thrust Q does the work Q L theta^2
// against the spring energy k theta^2 of the rotation about the pivot,
//   free head and tip:        rotation about the middle, Q_cr = k L^2 / 12;
//   head deflection held:     rotation about the head,   Q_cr = k L^2 / 3.
struct CriticalCase {
  const char* name;
  int type;
  double c1, c2;     // head values (shear and moment, or deflection and moment)
  double q_per_kL2;  // the closed-form critical load over k L^2
};
// Test listings and CTest name a case by this text, not by its bytes.
void PrintTo(const CriticalCase& c, std::ostream* os) {
  *os << c.name;
}

constexpr double kLength = 100.0, kEs = 10.0, kEI = 1.0e12;  // k L^4 / EI = 1e-3: rigid
constexpr int kIncrements = 100;

class CriticalLoadTest : public ::testing::TestWithParam<CriticalCase> {
 protected:
  void SetUp() override { Reset_To_Fresh_Process_State(); }
  // Solves the linear pile at thrust q and applies the check.
  bool Refused(double q) {
    const CriticalCase& c = GetParam();
    Set_Uniform_Pile(kIncrements, kLength, kEI, kEs, q);
    Set_Head(c.type, c.c1, c.c2);
    NodeArrays.Y_at_Node.Fill(0.0);
    Solve_Pile_Deflections(1);
    EXPECT_EQ(RunState.ErrorStatus, 0);
    return Thrust_Past_Critical_Load();
  }
};

TEST_P(CriticalLoadTest, PassesJustBelowAndRefusesJustAbove) {
  const double q_cr = GetParam().q_per_kL2 * kEs * kLength * kLength;
  EXPECT_FALSE(Refused(0.0));
  EXPECT_FALSE(Refused(0.5 * q_cr));
  EXPECT_FALSE(Refused(0.98 * q_cr));
  EXPECT_TRUE(Refused(1.02 * q_cr));
  EXPECT_TRUE(Refused(3.0 * q_cr));
  EXPECT_TRUE(Refused(1e6 * q_cr));  // far past: the head may move with the load, still refused
}

INSTANTIATE_TEST_SUITE_P(RigidBar, CriticalLoadTest,
                         ::testing::Values(CriticalCase{"FreeHead", 1, 1000.0, 0.0, 1.0 / 12},
                                           CriticalCase{"HeldHead", 4, 1.0, 0.0, 1.0 / 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Short stiff piles on 300 to 500 increments, whose rigid shapes decide:
//   a 6 in pile of a 48 in shaft, EI/h^3 = 6E17 against springs of Es h = 58
//   and thrusts of Q/h = 1E6 to 5E6;
//   a 24.4 in pile of a 36 in shaft on weak springs, EI/h^3 = 1E16 against
//   Es h = 0.18 and Q/h = 1E4;
//   a 12 in stub of a 36 in bar on springs of 1 lb/in2, EI/h^3 = 4E16
//   against Es h = 0.04 and thrusts of 12 to 72 lb.
// An LDL' of the energy matrix in doubles carries the rigid shapes' energy as a
// difference of pivots of the size of EI/h^3 and gets it wrong both ways (a
// last pivot of about -1E3 on the first pile where the energy is positive
// definite, about +1E3 on the stub where its exact value is -0.08 to -2.4); the
// verdict must follow the rigid bar's critical load, and for a slope held at
// the head (nothing for the thrust to turn but the bending) the cantilever's
// pi^2 EI / (2L)^2. The head deflections are set, not solved: the test is the
// energy's alone (a positive head shear and a head moving with it).
struct ShortPile {
  double length, ei, es;
  int increments;
};
constexpr ShortPile kShaft6in{6.0, 4.0e6 * 260576.2611, 4872.0, 500};
constexpr ShortPile kWeakSprings{24.44, 29.0e6 * 82447.9576, 2.9129, 400};
constexpr ShortPile kStub{12.0, 29.0e6 * 82447.9576, 1.0, 300};

constexpr double Rigid_Bar_Critical(const ShortPile& p, double per_kL2) {
  return per_kL2 * p.es * p.length * p.length;
}
// pi^2 EI / (2 L)^2 = 7.1E10 lb on the 6 in pile
constexpr double kCantileverCritical =
    9.8696044010893586 * kShaft6in.ei / (4 * kShaft6in.length * kShaft6in.length);

struct ShortStiffCase {
  const char* name;
  ShortPile pile;
  int type;
  double c1, c2;  // head values
  double q;       // the thrust
  bool refused;   // past the critical load
};
void PrintTo(const ShortStiffCase& c, std::ostream* os) {
  *os << c.name;
}

class ShortStiffPileTest : public ::testing::TestWithParam<ShortStiffCase> {};

TEST_P(ShortStiffPileTest, VerdictFollowsTheCriticalLoad) {
  const ShortStiffCase& c = GetParam();
  Reset_To_Fresh_Process_State();
  Set_Uniform_Pile(c.pile.increments, c.pile.length, c.pile.ei, c.pile.es, c.q);
  Set_Head(c.type, c.c1, c.c2);
  NodeArrays.Y_at_Node.Fill(1.0);
  EXPECT_EQ(Thrust_Past_Critical_Load(), c.refused);
}

constexpr double kFree = 1.0 / 12, kHeld = 1.0 / 3;  // rigid bar: critical load over k L^2
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortStiffPileTest,
    ::testing::Values(
        ShortStiffCase{"FreeHeadBelow", kShaft6in, 1, 1000.0, 0.0,
                       0.98 * Rigid_Bar_Critical(kShaft6in, kFree), false},
        ShortStiffCase{"FreeHeadAbove", kShaft6in, 1, 1000.0, 0.0,
                       1.02 * Rigid_Bar_Critical(kShaft6in, kFree), true},
        ShortStiffCase{"HeldHeadBelow", kShaft6in, 4, 1.0, 0.0,
                       0.98 * Rigid_Bar_Critical(kShaft6in, kHeld), false},
        ShortStiffCase{"HeldHeadAbove", kShaft6in, 4, 1.0, 0.0,
                       1.02 * Rigid_Bar_Critical(kShaft6in, kHeld), true},
        ShortStiffCase{"FixedSlopeLightThrust", kShaft6in, 2, 50000.0, 0.0, 1.0e5, false},
        ShortStiffCase{"FixedSlopeBelow", kShaft6in, 2, 50000.0, 0.0, 0.98 * kCantileverCritical,
                       false},
        ShortStiffCase{"FixedSlopeAbove", kShaft6in, 2, 50000.0, 0.0, 1.02 * kCantileverCritical,
                       true},
        ShortStiffCase{"HeldAndFixedBelow", kShaft6in, 5, 1.0, 0.0, 0.98 * kCantileverCritical,
                       false},
        ShortStiffCase{"HeldAndFixedAbove", kShaft6in, 5, 1.0, 0.0, 1.02 * kCantileverCritical,
                       true},
        ShortStiffCase{"WeakSpringsHeldBelow", kWeakSprings, 4, 0.9, 0.0,
                       0.98 * Rigid_Bar_Critical(kWeakSprings, kHeld), false},
        ShortStiffCase{"WeakSpringsHeldAbove", kWeakSprings, 4, 0.9, 0.0,
                       1.02 * Rigid_Bar_Critical(kWeakSprings, kHeld), true},
        ShortStiffCase{"WeakSpringsHeldAt1000lb", kWeakSprings, 4, 0.9, 0.0, 1000.0, true},
        ShortStiffCase{"StubFreeHeadBelow", kStub, 1, 10.0, 0.0,
                       0.98 * Rigid_Bar_Critical(kStub, kFree), false},
        ShortStiffCase{"StubFreeHeadAbove", kStub, 1, 10.0, 0.0,
                       1.02 * Rigid_Bar_Critical(kStub, kFree), true},
        ShortStiffCase{"StubFreeHeadFarAbove", kStub, 1, 10.0, 0.0,
                       1.5 * Rigid_Bar_Critical(kStub, kFree), true},
        ShortStiffCase{"StubHeldHeadBelow", kStub, 4, 0.1, 0.0,
                       0.98 * Rigid_Bar_Critical(kStub, kHeld), false},
        ShortStiffCase{"StubHeldHeadAbove", kStub, 4, 0.1, 0.0,
                       1.02 * Rigid_Bar_Critical(kStub, kHeld), true},
        ShortStiffCase{"StubHeldHeadFarAbove", kStub, 4, 0.1, 0.0,
                       1.5 * Rigid_Bar_Critical(kStub, kHeld), true}),
    [](const auto& info) { return std::string(info.param.name); });

// A plastic node carries its capacity as a known moment, so its rows give it
// no bending stiffness: two plastic nodes on stiff springs, 20 increments
// apart with no soil between them, leave a pinned strut, whose difference
// equations buckle at 4 EI sin^2(pi / 2m) / h^2 (m increments; pi^2 EI / L^2
// as m grows). The stiffness the moments show (EI_at_Node, Mc/|phi| at a
// plastic node) is not the one solved with: the verdict reads the rows', to
// 1E-12 of the critical load (the springs move it by 4E-17).
struct StrutCase {
  const char* name;
  bool hinged;            // nodes a and b plastic in the rows
  double q_per_critical;  // the thrust over the hinged strut's critical load
  bool refused;
};
void PrintTo(const StrutCase& c, std::ostream* os) {
  *os << c.name;
}

class HingedStrutTest : public ::testing::TestWithParam<StrutCase> {};

TEST_P(HingedStrutTest, VerdictFollowsTheStrutBetweenThePlasticNodes) {
  const StrutCase& c = GetParam();
  constexpr int kN = 40, kA = 11, kB = 31;
  constexpr double kStrutLength = 400.0, kStrutEI = 1.0e10, kHold = 1.0e10;
  const double h = kStrutLength / kN;
  const double s = std::sin(3.14159265358979323846 / (2 * (kB - kA)));
  const double q_cr = 4 * kStrutEI * s * s / (h * h);  // 2.4623E6 lb
  Reset_To_Fresh_Process_State();
  Set_Uniform_Pile(kN, kStrutLength, kStrutEI, kHold, c.q_per_critical * q_cr);
  for (int k = kA + 1; k < kB; ++k) NodeArrays.Es_at_Node(k) = 0;
  if (c.hinged) PileRows.E(kA) = PileRows.E(kB) = 0;
  Set_Head(1, 1000.0, 0.0);
  NodeArrays.Y_at_Node.Fill(1.0);
  EXPECT_EQ(Thrust_Past_Critical_Load(), c.refused);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HingedStrutTest,
    ::testing::Values(StrutCase{"HingedBelow", true, 0.98, false},
                      StrutCase{"HingedAbove", true, 1.02, true},
                      StrutCase{"HingedFarAbove", true, 3.0, true},
                      StrutCase{"HingedWithinE12Below", true, 1 - 1e-12, false},
                      StrutCase{"HingedWithinE12Above", true, 1 + 1e-12, true},
                      // elastic at a and b: a continuous beam, 3.6 times the strut's load
                      StrutCase{"ElasticAboveTheStrutsLoad", false, 1.5, false},
                      StrutCase{"ElasticFarAbove", false, 4.0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A rotational head stiffness R enters the head's rows as the moment
// EI kappa_1 = R (y_2 - y_0) / 2h, which holds the rotation between nodes 1
// and 2 with R / (1 + r), r = h R / 2EI: below -2EI/h a restraint stiffer than
// a fixed head, at -2EI/h exactly y_1 = y_2, just above it a negative one. On
// the rigid bar (h = 1 in, EI = 1E12) under three times its free-head critical
// load, only a restraining head holds it.
struct RotationalCase {
  const char* name;
  double r_per_2ei_over_h;  // R over 2EI/h
  bool refused;
};
void PrintTo(const RotationalCase& c, std::ostream* os) {
  *os << c.name;
}

class HeadRotationalStiffnessTest : public ::testing::TestWithParam<RotationalCase> {};

TEST_P(HeadRotationalStiffnessTest, VerdictKeepsTheRestraintOfTheRows) {
  const RotationalCase& c = GetParam();
  Reset_To_Fresh_Process_State();
  Set_Uniform_Pile(kIncrements, kLength, kEI, kEs, 3.0 * kEs * kLength * kLength / 12);
  const double h = kLength / kIncrements;
  Set_Head(3, 1000.0, c.r_per_2ei_over_h * 2 * kEI / h);
  NodeArrays.Y_at_Node.Fill(1.0);
  EXPECT_EQ(Thrust_Past_Critical_Load(), c.refused);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeadRotationalStiffnessTest,
    ::testing::Values(RotationalCase{"Free", 0.0, true}, RotationalCase{"Stiff", 10.0, false},
                      RotationalCase{"BelowMinus2EIOverH", -1.5, false},
                      RotationalCase{"JustBelowMinus2EIOverH", -(1 + 1e-6), false},
                      RotationalCase{"AtMinus2EIOverH", -1.0, false},
                      RotationalCase{"JustAboveMinus2EIOverH", -(1 - 1e-6), true},
                      RotationalCase{"SmallNegative", -0.05, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A head shear acting alone must move the head with it; a solution that moves
// it against the shear is refused even where the factorisation passes.
TEST(HeadResponse, AgainstTheShearIsRefused) {
  Reset_To_Fresh_Process_State();
  Set_Uniform_Pile(kIncrements, kLength, kEI, kEs, 1.0);
  Set_Head(1, 1000.0, 0.0);
  NodeArrays.Y_at_Node.Fill(0.0);
  Solve_Pile_Deflections(1);
  ASSERT_GT(NodeArrays.Y_at_Node(1), 0.0);
  EXPECT_FALSE(Thrust_Past_Critical_Load());
  for (int k = 1; k <= kIncrements + 1; ++k) NodeArrays.Y_at_Node(k) *= -1;
  EXPECT_TRUE(Thrust_Past_Critical_Load());
  // Under a head moment as well, the head may move either way.
  PileAnalysisState.BC_TopM = -1.0e6;
  EXPECT_FALSE(Thrust_Past_Critical_Load());
}

// A head that did not move (every deflection +0 or -0, as a pass too small to
// measure leaves it) shows no direction: the energy alone decides.
TEST(HeadResponse, AHeadThatDidNotMoveIsLeftToTheEnergy) {
  const double q_cr = kEs * kLength * kLength / 12;  // the rigid bar, free head
  for (const double zero : {0.0, -0.0}) {
    for (const double q : {0.5 * q_cr, 2.0 * q_cr}) {
      Reset_To_Fresh_Process_State();
      Set_Uniform_Pile(kIncrements, kLength, kEI, kEs, q);
      Set_Head(1, 1000.0, 0.0);
      NodeArrays.Y_at_Node.Fill(zero);
      EXPECT_EQ(Thrust_Past_Critical_Load(), q > q_cr) << "y = " << zero << ", Q = " << q;
    }
  }
}

}  // namespace
}  // namespace tavro
