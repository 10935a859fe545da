// Line forms shared by the descriptions of the pile sections.
#pragma once

#include "control/run_data/run_data.h"

namespace tavro {

// "Length of section" with the section length and the large length unit.
void Length_Line(const PileSection_t& s);
// "Shear capacity of section": the shear capacity when above zero, else 0.
void Shear_Line(const PileSection_t& s);
// The record of the section being described (i_Current_Section).
PileSection_t& Current_Pile_Section();

}  // namespace tavro
