#pragma once

namespace sorvanta::cli {

// A program started with a standard stream closed (`>&-`) would hand that number to the next file
// or folder it opens, and its report would then be written there. Called first thing, this gives
// each closed one a stand-in on which every use fails, so writing the report fails like any other
// write error and is reported as one.
void stand_in_for_closed_streams();

}  // namespace sorvanta::cli
