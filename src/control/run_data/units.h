// Unit systems: the unit texts beside report values and the one-time
// conversion of US customary input given in ft, psf and pcf.
#pragma once

namespace tavro {

// Writes the unit texts of system 1 (US customary), 2 (SI) or 3 (generic);
// any other code leaves the unit texts as they are.
void Set_Unit_Labels(int& unit_system);
// Converts the US customary input quantities to in, psi and pci once per call.
void Convert_Input_Units_USCS();
// SI input is used as read; only marks the conversion done.
void Convert_Input_Units_SI();
// Puts back the values the last conversion changed, so quantities that persist
// to the next call persist in the units they were read in.
void Restore_As_Read_Units();
// Gives an input value another value for the rest of the call (a default the
// run takes in place of a value it refuses); the next call finds it as read.
void Replace_For_This_Call(double& x, double value);

}  // namespace tavro
