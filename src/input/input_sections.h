// Reader of the SECTIONS block (pile sections and their materials).
#pragma once

namespace tavro {

// Reads the pile sections that follow the "SECTIONS" keyword line.
void Read_Sections();

}  // namespace tavro
