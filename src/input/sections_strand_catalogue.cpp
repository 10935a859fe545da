// The built-in strand catalogue: diameter, area, ultimate strength and modulus
// of every strand type and size.
#include "control/run_data/run_data_pile_section.h"

namespace tavro {

namespace {

// Moduli of the seven-wire strands and of the bars, US customary (ksi) and SI (kPa).
constexpr double kStrandE_US = 28000.0;
constexpr double kStrandE_SI = 193053204.0;
constexpr double kBarE_US = 29000.0;
constexpr double kBarE_SI = 199947761.3;

// Catalogue of one strand type: the number of sizes and per size the US
// customary entry and the SI entry. Types 0-5 keep inches and psi in both
// columns (the look-up scales the dimensions for SI); only the modulus
// differs by unit system. CFCC has full SI columns.
struct StrandTypeTable {
  int NumSizes;
  StrandEntry US[kMaxStrandSizes];
  StrandEntry SI[kMaxStrandSizes];
};

constexpr StrandTypeTable kCatalogue[kNumStrandTypes] = {
    // 0 PCI 250
    {7,
     {{0.34, 0.058, 250000, kStrandE_US},
      {0.25, 0.036, 250000, kStrandE_US},
      {0.3125, 0.058, 250000, kStrandE_US},
      {0.375, 0.080, 250000, kStrandE_US},
      {0.4375, 0.108, 250000, kStrandE_US},
      {0.5, 0.144, 250000, kStrandE_US},
      {0.6, 0.216, 250000, kStrandE_US}},
     {{0.34, 0.058, 250000, kStrandE_SI},
      {0.25, 0.036, 250000, kStrandE_SI},
      {0.3125, 0.058, 250000, kStrandE_SI},
      {0.375, 0.080, 250000, kStrandE_SI},
      {0.4375, 0.108, 250000, kStrandE_SI},
      {0.5, 0.144, 250000, kStrandE_SI},
      {0.6, 0.216, 250000, kStrandE_SI}}},
    // 1 PCI 270
    {8,
     {{0.34, 0.058, 270000, kStrandE_US},
      {0.375, 0.085, 270000, kStrandE_US},
      {0.4375, 0.115, 270000, kStrandE_US},
      {0.5, 0.153, 270000, kStrandE_US},
      {0.5, 0.167, 270000, kStrandE_US},
      {0.5625, 0.192, 270000, kStrandE_US},
      {0.6, 0.217, 270000, kStrandE_US},
      {0.7, 0.294, 270000, kStrandE_US}},
     {{0.34, 0.058, 270000, kStrandE_SI},
      {0.375, 0.085, 270000, kStrandE_SI},
      {0.4375, 0.115, 270000, kStrandE_SI},
      {0.5, 0.153, 270000, kStrandE_SI},
      {0.5, 0.167, 270000, kStrandE_SI},
      {0.5625, 0.192, 270000, kStrandE_SI},
      {0.6, 0.217, 270000, kStrandE_SI},
      {0.7, 0.294, 270000, kStrandE_SI}}},
    // 2 PCI 300
    {5,
     {{0.375, 0.085, 300000, kStrandE_US},
      {0.438, 0.115, 300000, kStrandE_US},
      {0.5, 0.153, 300000, kStrandE_US},
      {0.5, 0.167, 300000, kStrandE_US},
      {0.6, 0.217, 300000, kStrandE_US}},
     {{0.375, 0.085, 300000, kStrandE_SI},
      {0.438, 0.115, 300000, kStrandE_SI},
      {0.5, 0.153, 300000, kStrandE_SI},
      {0.5, 0.167, 300000, kStrandE_SI},
      {0.6, 0.217, 300000, kStrandE_SI}}},
    // 3 smooth 145 ksi bars
    {6,
     {{0.75, 0.442, 145000, kBarE_US},
      {0.875, 0.601, 145000, kBarE_US},
      {1.0, 0.785, 145000, kBarE_US},
      {1.125, 0.994, 145000, kBarE_US},
      {1.25, 1.227, 145000, kBarE_US},
      {1.375, 1.485, 145000, kBarE_US}},
     {{0.75, 0.442, 145000, kBarE_SI},
      {0.875, 0.601, 145000, kBarE_SI},
      {1.0, 0.785, 145000, kBarE_SI},
      {1.125, 0.994, 145000, kBarE_SI},
      {1.25, 1.227, 145000, kBarE_SI},
      {1.375, 1.485, 145000, kBarE_SI}}},
    // 4 smooth 160 ksi bars
    {6,
     {{0.75, 0.442, 160000, kBarE_US},
      {0.875, 0.601, 160000, kBarE_US},
      {1.0, 0.785, 160000, kBarE_US},
      {1.125, 0.994, 160000, kBarE_US},
      {1.25, 1.227, 160000, kBarE_US},
      {1.375, 1.485, 160000, kBarE_US}},
     {{0.75, 0.442, 160000, kBarE_SI},
      {0.875, 0.601, 160000, kBarE_SI},
      {1.0, 0.785, 160000, kBarE_SI},
      {1.125, 0.994, 160000, kBarE_SI},
      {1.25, 1.227, 160000, kBarE_SI},
      {1.375, 1.485, 160000, kBarE_SI}}},
    // 5 deformed bars, strength by size
    {6,
     {{0.625, 0.28, 157000, kBarE_US},
      {1.0, 0.85, 150000, kBarE_US},
      {1.0, 0.85, 160000, kBarE_US},
      {1.25, 1.25, 150000, kBarE_US},
      {1.25, 1.25, 160000, kBarE_US},
      {1.375, 1.58, 150000, kBarE_US}},
     {{0.625, 0.28, 157000, kBarE_SI},
      {1.0, 0.85, 150000, kBarE_SI},
      {1.0, 0.85, 160000, kBarE_SI},
      {1.25, 1.25, 150000, kBarE_SI},
      {1.25, 1.25, 160000, kBarE_SI},
      {1.375, 1.58, 150000, kBarE_SI}}},
    // 6 CFCC: US (in, sq. in, psi, ksi) and SI (m, sq. m, kPa, kPa) columns
    {11,
     {{0.2, 0.0236, 362596, 24221.42},
      {0.3, 0.0482, 354435, 22480.96},
      {0.4, 0.0896, 353813, 22480.96},
      {0.5, 0.1178, 351146, 22480.96},
      {0.6, 0.1792, 338758, 22480.96},
      {0.7, 0.2342, 335959, 22480.96},
      {0.8, 0.3196, 222270, 19870.26},
      {1.0, 0.4723, 222294, 19870.26},
      {1.1, 0.6216, 214845, 19870.26},
      {1.4, 0.9164, 206322, 18419.88},
      {1.6, 1.238, 217912, 21030.57}},
     {{0.005, 0.0000152, 2500000, 167000000},
      {0.0075, 0.0000311, 2443730, 155000000},
      {0.0105, 0.0000578, 2439446, 155000000},
      {0.0125, 0.000076, 2421053, 155000000},
      {0.0152, 0.0001156, 2335640, 155000000},
      {0.0172, 0.0001511, 2316347, 155000000},
      {0.0205, 0.0002062, 1532493, 137000000},
      {0.0255, 0.0003047, 1532655, 137000000},
      {0.0285, 0.000401, 1481297, 137000000},
      {0.0355, 0.0005912, 1422530, 127000000},
      {0.04, 0.0007087, 1502441, 145000000}}},
};

}  // namespace

const StrandEntry* Strand_Catalogue_Entry(int strand_type, int size_index, bool b_SI) {
  if (strand_type < 0 || strand_type >= kNumStrandTypes) return nullptr;
  const StrandTypeTable& t = kCatalogue[strand_type];
  if (size_index < 0 || size_index >= t.NumSizes) return nullptr;
  return b_SI ? &t.SI[size_index] : &t.US[size_index];
}

}  // namespace tavro
