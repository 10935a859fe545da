// Counts the global allocations made while counting is on; the replacement
// allocation functions live in allocation_counter.cpp, apart from any code
// that allocates, so the compiler never pairs them up in one unit.
#pragma once

namespace tavro::test {

void Start_Counting_Allocations();
// Stops counting and gives the number of allocations since the start.
long Stop_Counting_Allocations();

}  // namespace tavro::test
