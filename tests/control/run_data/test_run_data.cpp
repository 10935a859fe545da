// The building blocks of the run data: checked 1-based tables, blank-padded
// texts, and the fresh-process reset of every registered record.
#include <gtest/gtest.h>

#include <string_view>

#include "control/run_data/run_data.h"

namespace tavro {
namespace {

// Checks the containers that hold a run's data, then the global records themselves. The table and
// text tests work on local objects alone, while the last two write to global records shared by the
// whole process. No fixture resets those records here, so each of these two calls
// Reset_To_Fresh_Process_State itself at the point where it needs known values. Layer codes set
// after the last reset stay in the records when the test ends.
TEST(RunDataTypes, TablesAreOneBasedAndRefuseIndicesOutsideTheirCapacity) {
  Array1<int, 3> a;
  a(1) = 10;
  a(3) = 30;
  EXPECT_EQ(a.v[0], 10);
  EXPECT_EQ(a.v[2], 30);
  EXPECT_THROW(a(0), IndexFault);
  EXPECT_THROW(a(4), IndexFault);
  Array1<double, 100, 0> profiles;  // a table indexed from 0
  EXPECT_NO_THROW(profiles(0));
  EXPECT_THROW(profiles(-1), IndexFault);
  Array2<int, 2, 3> b;
  b(2, 3) = 5;
  // The last index pair of a 2 x 3 table lands on the last of its six elements, offset 5.
  EXPECT_EQ(b.v[5], 5);
  EXPECT_THROW(b(3, 1), IndexFault);
  EXPECT_THROW(b(1, 0), IndexFault);
  Array3<int, 2, 2, 2> c;
  c(2, 1, 2) = 7;
  EXPECT_EQ(c.v[5], 7);
  // Each index is held to its own extent: offset (3 - 1) * 2 = 4 would still lie inside the eight
  // elements, yet the second index 3 exceeds 2 and must throw.
  EXPECT_THROW(c(1, 3, 1), IndexFault);
}

TEST(RunDataTypes, TextsArePaddedAndCompareWithoutTrailingBlanks) {
  FixedText<10> t("Sand");
  EXPECT_EQ(t.Full(), "Sand      ");
  EXPECT_TRUE(t == "Sand");
  EXPECT_TRUE(t == "Sand   ");
  EXPECT_FALSE(t == " Sand");
  EXPECT_FALSE(t == "SAND");
  // Texts of different capacities compare by content, so the padding to 10 and to 8 does not
  // matter.
  EXPECT_TRUE(t == FixedText<8>("Sand"));
  FixedText<3> cut("abcdef");
  // A text longer than the capacity is cut without an error.
  EXPECT_EQ(cut.Full(), "abc");
  EXPECT_TRUE(FixedText<4>().IsBlank());
}

// A text in zeroed storage (never set) reads as blanks everywhere a text is read.
TEST(RunDataTypes, ANeverSetTextReadsAsBlanks) {
  const FixedText<6> fresh;
  // The raw storage holds a zero byte; the blanks below come from the reading methods, not from
  // the stored characters.
  EXPECT_EQ(fresh.c[0], '\0');
  EXPECT_EQ(fresh.Full(), "      ");
  EXPECT_EQ(fresh.Trimmed(), "");
  EXPECT_EQ(fresh.Str(), "");
  EXPECT_TRUE(fresh == "");
  EXPECT_TRUE(fresh == FixedText<3>("   "));
  EXPECT_FALSE(fresh == "a");
  FixedText<6> t = fresh;
  t.Set("ab");
  EXPECT_EQ(t.Full(), "ab    ");
  t.Set("");
  EXPECT_EQ(t.Full(), "      ");
  // A text that holds a zero after its first character is not a fresh one.
  t.Set(std::string_view("a\0b", 3));
  // The length 3 is spelled out because a view built from the bare literal would end at the zero
  // and hold only "a".
  EXPECT_EQ(t.Trimmed(), std::string_view("a\0b", 3));
}

// Dirties one value in each of five records, covering a number, tables, a text and a flag, so that
// any of these the reset missed would still show its old value.
TEST(RunDataTypes, FreshProcessStateClearsEveryRecord) {
  RunState.ErrorStatus = 150;
  NodeArrays.Y_at_Node(7) = 3.0;
  RunFiles.c_Input_File_Name.Set("x.dat");
  OptionFlags.b_UseLRFD = true;
  MPhiTables.rd_MPhi_Moment(20, 100, 150) = 1.0;
  Reset_To_Fresh_Process_State();
  EXPECT_EQ(RunState.ErrorStatus, 0);
  EXPECT_EQ(NodeArrays.Y_at_Node(7), 0.0);
  EXPECT_TRUE(RunFiles.c_Input_File_Name.IsBlank());
  EXPECT_FALSE(OptionFlags.b_UseLRFD);
  EXPECT_EQ(MPhiTables.rd_MPhi_Moment(20, 100, 150), 0.0);
}

TEST(SoilCriterionCodes, EachNamedCodeIndexesItsNameAndALayerOutsideTheTablesHasNone) {
  namespace C = SoilCriterion;
  // The expected names are written to their full eight characters, trailing blanks included.
  const struct {
    int code;
    std::string_view name;
  } cases[] = {{C::kSoftClay, "SoftClay"},
               {C::kSoftClayWithJ, "SoftClyJ"},
               {C::kStiffClayFreeWater, "StfClyBW"},
               {C::kStiffClayNoFreeWater, "StfClyAW"},
               {C::kStiffClayWithK, "StfClyAK"},
               {C::kSand, "Sand    "},
               {C::kApiSand, "API Sand"},
               {C::kLiquefiedSand, "Liq Sand"},
               {C::kHybridLiquefiedSand, "HyLiqSnd"},
               {C::kWeakRock, "WeakRock"},
               {C::kVuggyLimestone, "Vuggy LS"},
               {C::kPiedmont, "Piedmont"},
               {C::kMassiveRock, "MassRock"},
               {C::kLoess, "KS Loess"},
               {C::kCementedSilt, "Cem Silt"},
               {C::kElasticSubgrade, "Elast SG"},
               {C::kUserPY, "User p-y"},
               {C::kFrozenSoil, "Frz Soil"}};
  for (const auto& c : cases) EXPECT_EQ(Soil_Criterion_Name(c.code), c.name) << c.code;

  Reset_To_Fresh_Process_State();
  SoilLayerIndex.i_SoilLayer_py_Type(1) = C::kMassiveRock;
  // Layers 2 and 3 exist but hold codes just above and below the valid range; they must give 0, as
  // must the layer numbers 0 and kMaxLayers + 1, which must not raise an IndexFault.
  SoilLayerIndex.i_SoilLayer_py_Type(2) = kMaxSoilCriterionCodes + 1;
  SoilLayerIndex.i_SoilLayer_py_Type(3) = -1;
  EXPECT_EQ(Layer_Criterion_Code(1), C::kMassiveRock);
  EXPECT_EQ(Layer_Criterion_Code(2), 0);
  EXPECT_EQ(Layer_Criterion_Code(3), 0);
  EXPECT_EQ(Layer_Criterion_Code(0), 0);
  EXPECT_EQ(Layer_Criterion_Code(kMaxLayers + 1), 0);
}

}  // namespace
}  // namespace tavro
