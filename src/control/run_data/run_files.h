// The input data file of the run, opened by the entry and read by the reader.
#pragma once

#include <cstdio>

namespace tavro {

// The open input data file, positioned after its first line once the
// signature has been read; null outside a run.
std::FILE*& Input_File();

}  // namespace tavro
