// The thrust-past-critical check of a solved case against the closed-form
// critical loads of a stiff pile on uniform linear springs.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tavro
